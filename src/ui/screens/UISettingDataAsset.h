#pragma once
// "Settings/UISettings": the display settings authored per screen type, looked up by type once `Setup`
// has filed them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen/UISetting.h"
#include "core/screen/UIType.h"
#include "platform/engine/assets/Settings.h"

namespace Vantor {

ENG_SETTINGS_ENUM(UISettingType, {UISettingType::Default, "Default"}, {UISettingType::Screen, "Screen"},
                  {UISettingType::Fallback, "Fallback"})
ENG_SETTINGS_ENUM(UIHeaderFooterSettingType, {UIHeaderFooterSettingType::Default, "Default"},
                  {UIHeaderFooterSettingType::Ignore, "Ignore"}, {UIHeaderFooterSettingType::Hide, "Hide"},
                  {UIHeaderFooterSettingType::Disable, "Disable"}, {UIHeaderFooterSettingType::Fallback, "Fallback"})
ENG_SETTINGS_ENUM(BackGroundSettingType, {BackGroundSettingType::Default, "Default"},
                  {BackGroundSettingType::Ignore, "Ignore"}, {BackGroundSettingType::Blur, "Blur"},
                  {BackGroundSettingType::Fallback, "Fallback"})

struct UISettingData {
  // The type's member name; the stored number below is replaced by it at `Setup`.
  std::string uiTypeStr;
  UIType uiType = UIType::NONE;
  UISettingType uiSettingType = UISettingType::Default;
  UIHeaderFooterSettingType uiHeaderFooterSettingType = UIHeaderFooterSettingType::Default;
  UIHeaderFooterSettingType uiHeaderItemSettingType = UIHeaderFooterSettingType::Default;
  BackGroundSettingType backGroundSettingType = BackGroundSettingType::Default;

  // The entry's flags resolved through UITypeData.
  UISetting Resolve() const;
};

// The stored type is written as its number.
void EngReadSettings(const nlohmann::json& j, UISettingData& out, eng::SettingsContext& ctx);

class UISettingDataAsset {
 public:
  static constexpr std::string_view resourcePath = "Settings/UISettings";

  // The built-in asset (a fresh copy, not yet set up); null when it cannot be read.
  static std::shared_ptr<UISettingDataAsset> Load();

  // Files every entry under the type its name parses to (an unknown name keeps the stored number).
  // Throws std::invalid_argument when two entries land on the same type.
  void Setup();
  // The filed entry of the type, or a fallback entry with `Fallback` in all four setting types.
  std::shared_ptr<const UISettingData> GetData(UIType uiType) const;

  std::vector<UISettingData> uiSettings;
  std::map<int32_t, std::shared_ptr<const UISettingData>> cache;

  ENG_SETTINGS_FIELDS(UISettingDataAsset, uiSettings)
};

}  // namespace Vantor
