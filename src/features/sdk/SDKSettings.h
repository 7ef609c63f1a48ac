#pragma once
// "Settings/SDKSettings": which channel adapter this build installs.

#include <memory>
#include <string_view>

#include "features/sdk/SDKType.h"
#include "platform/engine/assets/Settings.h"

namespace Vantor {

ENG_SETTINGS_ENUM(SDKType, {SDKType::None, "None"}, {SDKType::Bridge, "Bridge"}, {SDKType::TapTapSDK, "TapTapSDK"},
                  {SDKType::TallowSDK, "TallowSDK"}, {SDKType::QuillonSDK, "QuillonSDK"},
                  {SDKType::MRWSDK, "MRWSDK"})

struct SDKSettings {
  static constexpr std::string_view resourcePath = "Settings/SDKSettings";

  // The shipped build; used when the file is missing or unreadable.
  SDKType sdkType = SDKType::Bridge;

  static std::shared_ptr<eng::Settings<SDKSettings>> Load();
  // The setting's value, or the default.
  static SDKType BuildType();

  ENG_SETTINGS_FIELDS(SDKSettings, sdkType)
};

}  // namespace Vantor
