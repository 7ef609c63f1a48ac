/*
 * Reads the build's channel through Load; when that gives null, the initializer in a fresh
 * SDKSettings decides, so the default stands in one place.
 */
#include "features/sdk/SDKSettings.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(SDKSettings)

std::shared_ptr<eng::Settings<SDKSettings>> SDKSettings::Load() {
  return eng::Resources::Load<eng::Settings<SDKSettings>>(resourcePath);
}

SDKType SDKSettings::BuildType() {
  auto settings = Load();
  return settings ? settings->value().sdkType : SDKSettings{}.sdkType;
}

}  // namespace Vantor
