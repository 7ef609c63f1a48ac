#include "battle/direction/DirectionSettings.h"

#include "core/korvet/SettingsCache.h"

namespace Vantor {

DirectionSettings DirectionSettings::Current() {
  return Korvet::SettingsCache<DirectionSettings>::Current("DirectionSettings");
}
void DirectionSettings::Override(DirectionSettings settings) {
  Korvet::SettingsCache<DirectionSettings>::Override(settings);
}
void DirectionSettings::ResetOverride() { Korvet::SettingsCache<DirectionSettings>::ResetOverride(); }

}  // namespace Vantor
