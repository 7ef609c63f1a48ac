#pragma once
// "Settings/TapTapSettings": the store build's client id, client token and store server URL. They are
// configuration, never logged; a build without them cannot start the store SDK.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Settings.h"

namespace Vantor {

struct TapTapSettings {
  static constexpr std::string_view resourcePath = "Settings/TapTapSettings";

  std::string clientId;
  std::string clientToken;
  std::string serverUrl;

  static std::shared_ptr<eng::Settings<TapTapSettings>> Load();
  // The names of the fields that are empty (all three when the file is missing).
  std::vector<std::string> Missing() const;

  ENG_SETTINGS_FIELDS(TapTapSettings, clientId, clientToken, serverUrl)
};

}  // namespace Vantor
