/*
 * Loads the store build's settings from resourcePath and finds which ones are empty. Missing
 * returns field names, never values, so its result can be written to a log.
 */
#include "features/sdk/TapTapSettings.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(TapTapSettings)

std::shared_ptr<eng::Settings<TapTapSettings>> TapTapSettings::Load() {
  return eng::Resources::Load<eng::Settings<TapTapSettings>>(resourcePath);
}

std::vector<std::string> TapTapSettings::Missing() const {
  std::vector<std::string> out;
  if (clientId.empty()) out.emplace_back("clientId");
  if (clientToken.empty()) out.emplace_back("clientToken");
  if (serverUrl.empty()) out.emplace_back("serverUrl");
  return out;
}

}  // namespace Vantor
