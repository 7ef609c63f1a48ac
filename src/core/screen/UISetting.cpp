/*
 * Turns the setting types authored for a screen into the flags the bars and background work with.
 * GetUISettings runs each type through its own lookup and gathers the results in one UISetting,
 * with one type driving both header and footer. The lookups are pure switches over constants and
 * share no state, so calls may come in any order. ToString and the GetName methods only produce
 * text from the values.
 */
#include "core/screen/UISetting.h"

namespace Vantor {

std::string UISetting::ToString() const {
  return Korvet::Format("Header:{0} Footer:{1} HeaderItem:{2} UI:{3} BackGround:{4}", FlagText(headerFlag),
                        FlagText(footerFlag), FlagText(headerItemFlag), FlagText(uiFlag), FlagText(backGroundFlag));
}

UIFlag UITypeData::uiSettingDict(UISettingType type) {
  switch (type) {
    case UISettingType::Default: return defaultUISettings;
    case UISettingType::Screen: return screenUISettings;
    // Fallback (999) and numbers outside the enumeration both end here, so the lookup has a result
    // for whatever the asset holds.
    default: return fallbackUISettings;
  }
}

namespace {
// Works on raw bits because HeaderFlag and FooterFlag are separate types; each caller passes its
// own constants and casts the result back. Hide gives 36, which is 4 + 32, Disable and Back.
uint32_t BarBits(UIHeaderFooterSettingType type, uint32_t def, uint32_t ignore, uint32_t hide, uint32_t disable,
                 uint32_t fallback) {
  switch (type) {
    case UIHeaderFooterSettingType::Default: return def;
    case UIHeaderFooterSettingType::Ignore: return ignore;
    case UIHeaderFooterSettingType::Hide: return hide;
    case UIHeaderFooterSettingType::Disable: return disable;
    // For both bars this is 17 (Ignore and IgnoreSibling), the same as Ignore and not the 0 of
    // Default.
    default: return fallback;
  }
}
}  // namespace

HeaderFlag UITypeData::headerSettingDict(UIHeaderFooterSettingType type) {
  return static_cast<HeaderFlag>(BarBits(type, defaultHeaderSettings, ignoreHeaderSettings, hideHeaderSettings,
                                         disableHeaderSettings, fallbackHeaderSettings));
}

FooterFlag UITypeData::footerSettingDict(UIHeaderFooterSettingType type) {
  return static_cast<FooterFlag>(BarBits(type, defaultFooterSettings, ignoreFooterSettings, hideFooterSettings,
                                         disableFooterSettings, fallbackFooterSettings));
}

BackGroundFlag UITypeData::backGroundSettingDict(BackGroundSettingType type) {
  switch (type) {
    case BackGroundSettingType::Default: return defaultBackGroundSettings;
    case BackGroundSettingType::Ignore: return ignoreBackGroundSettings;
    case BackGroundSettingType::Blur: return blurBackGroundSettings;
    default: return fallbackBackGroundSettings;
  }
}

UISetting UITypeData::GetUISettings(UISettingType type, UIHeaderFooterSettingType headerFooterType,
                                    UIHeaderFooterSettingType headerItemType, BackGroundSettingType backGroundType) {
  UISetting setting;
  setting.uiFlag = uiSettingDict(type);
  setting.headerFlag = headerSettingDict(headerFooterType);
  setting.footerFlag = footerSettingDict(headerFooterType);
  // Header items use the header table with their own type, so Default for the bars and Hide for
  // the items gives a headerFlag of 0 and a headerItemFlag of 36.
  setting.headerItemFlag = headerSettingDict(headerItemType);
  setting.backGroundFlag = backGroundSettingDict(backGroundType);
  return setting;
}

namespace {
template <class E>
std::string NameOrDigits(E value) {
  std::string_view name = Korvet::EnumMemberName(value);
  // An empty name marks a value that is no member: 999 gives "Fallback", 7 gives "7".
  return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}
}  // namespace

std::string UISettingTypeExtension::GetName(UISettingType type) { return NameOrDigits(type); }
std::string UIHeaderFooterSettingTypeExtension::GetName(UIHeaderFooterSettingType type) { return NameOrDigits(type); }

}  // namespace Vantor
