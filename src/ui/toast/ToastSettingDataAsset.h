#pragma once
// "Settings/ToastSettings": the icon and colour of each toast type.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Settings.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

struct ToastSetting {
  std::string toastTypeStr;
  // Stored as a number; recomputed from the string at set-up when that names a type.
  ToastType toastType = ToastType::None;
  ToastIconType toastIconType = ToastIconType::Exclamation;
  ToastColorType toastColorType = ToastColorType::Default;

  friend void EngReadSettings(const nlohmann::json& j, ToastSetting& v, eng::SettingsContext& ctx);
};

struct ToastSettingDataAsset {
  static constexpr std::string_view resourcePath = "Settings/ToastSettings";

  std::vector<ToastSetting> settings;
  std::map<int32_t, ToastSetting> cache;

  void Setup();
  // The row of the type; for a type without one, a row of that type with Exclamation and Default.
  ToastSetting GetData(ToastType type) const;

  // The built-in asset, set up; an empty one with an error line when it cannot be read.
  static std::shared_ptr<ToastSettingDataAsset> Load();

  ENG_SETTINGS_FIELDS(ToastSettingDataAsset, settings)
};

}  // namespace Vantor
