/*
 * Turns the authored list of screen settings into a lookup by screen type. Reading fills the
 * entries one by one, Load wraps them in a new object, and Setup then reconciles each entry's name
 * with its number and files copies in the cache that GetData searches. Setup has to run after Load
 * and again after a change to the list, since lookups never consult the list itself.
 */
#include "ui/screens/UISettingDataAsset.h"

#include <stdexcept>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(UISettingDataAsset)

UISetting UISettingData::Resolve() const {
  return UITypeData::GetUISettings(uiSettingType, uiHeaderFooterSettingType, uiHeaderItemSettingType,
                                   backGroundSettingType);
}

void EngReadSettings(const nlohmann::json& j, UISettingData& out, eng::SettingsContext& ctx) {
  using eng::settings_detail::ReadField;
  ReadField(j, "uiTypeStr", out.uiTypeStr, ctx);
  // The number goes through a plain integer that starts at the current type, so a read that leaves
  // it alone also leaves the type alone.
  int32_t stored = static_cast<int32_t>(out.uiType);
  ReadField(j, "uiType", stored, ctx);
  out.uiType = static_cast<UIType>(stored);
  ReadField(j, "uiSettingType", out.uiSettingType, ctx);
  ReadField(j, "uiHeaderFooterSettingType", out.uiHeaderFooterSettingType, ctx);
  ReadField(j, "uiHeaderItemSettingType", out.uiHeaderItemSettingType, ctx);
  ReadField(j, "backGroundSettingType", out.backGroundSettingType, ctx);
}

std::shared_ptr<UISettingDataAsset> UISettingDataAsset::Load() {
  auto loaded = eng::Resources::Load<eng::Settings<UISettingDataAsset>>(resourcePath);
  if (!loaded) return nullptr;
  return std::make_shared<UISettingDataAsset>(loaded->value());
}

void UISettingDataAsset::Setup() {
  for (UISettingData& entry : uiSettings) {
    UIType parsed{};
    if (UITypeExtension::TryParse(entry.uiTypeStr, parsed)) {
      entry.uiType = parsed;
    } else {
      Debug::Assert(false, Korvet::Format("UISettingsの値が変更されています 確認してください UIType:{0} str:{1}",
                                          entry.uiType, entry.uiTypeStr));
    }
  }
  // Filed into a local map first, so a throw on a duplicate leaves the previous cache in place. A
  // clash can also come from an unparsed name: if its stored number is 12 and another entry's name
  // parses to type 12, the second of them throws.
  std::map<int32_t, std::shared_ptr<const UISettingData>> filed;
  for (const UISettingData& entry : uiSettings) {
    int32_t key = static_cast<int32_t>(entry.uiType);
    if (!filed.emplace(key, std::make_shared<const UISettingData>(entry)).second)
      throw std::invalid_argument("Settings/UISettings: two entries for the screen type " +
                                  UITypeExtension::GetName(entry.uiType));
  }
  cache = std::move(filed);
}

std::shared_ptr<const UISettingData> UISettingDataAsset::GetData(UIType uiType) const {
  if (auto it = cache.find(static_cast<int32_t>(uiType)); it != cache.end()) return it->second;
  // Made anew on each call and not cached, so two lookups of an unfiled type return different
  // objects.
  auto fallback = std::make_shared<UISettingData>();
  fallback->uiType = uiType;
  fallback->uiSettingType = UISettingType::Fallback;
  fallback->uiHeaderFooterSettingType = UIHeaderFooterSettingType::Fallback;
  fallback->uiHeaderItemSettingType = UIHeaderFooterSettingType::Fallback;
  fallback->backGroundSettingType = BackGroundSettingType::Fallback;
  return fallback;
}

}  // namespace Vantor
