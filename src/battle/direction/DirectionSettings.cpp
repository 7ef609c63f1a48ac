/*
 * Gives access to the bounds of a direction run: Current reads them, Override replaces them and
 * ResetOverride ends the replacement, all three through one cache for this settings type.
 */
#include "battle/direction/DirectionSettings.h"

#include "core/korvet/SettingsCache.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(DirectionSettings)

DirectionSettings DirectionSettings::Current() {
  return Korvet::SettingsCache<DirectionSettings>::Current("DirectionSettings");
}
void DirectionSettings::Override(DirectionSettings settings) {
  Korvet::SettingsCache<DirectionSettings>::Override(settings);
}
void DirectionSettings::ResetOverride() { Korvet::SettingsCache<DirectionSettings>::ResetOverride(); }

}  // namespace Vantor
