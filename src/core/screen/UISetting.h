#pragma once
// A screen type's display settings: the coarse setting types authored per screen in the settings asset,
// and the resolved flags (how the shared bars and the background behave while the screen is in front).

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor {

// The setting types as authored in "Settings/UISettings".
enum class UISettingType : int32_t { Default = 0, Screen = 1, Fallback = 999 };
enum class UIHeaderFooterSettingType : int32_t { Default = 0, Ignore = 1, Hide = 2, Disable = 3, Fallback = 999 };
enum class BackGroundSettingType : int32_t { Default = 0, Ignore = 1, Blur = 2, Fallback = 999 };
KORVET_ENUM_NAMES(UISettingType, {UISettingType::Default, "Default"}, {UISettingType::Screen, "Screen"},
                  {UISettingType::Fallback, "Fallback"})
KORVET_ENUM_NAMES(UIHeaderFooterSettingType, {UIHeaderFooterSettingType::Default, "Default"},
                  {UIHeaderFooterSettingType::Ignore, "Ignore"}, {UIHeaderFooterSettingType::Hide, "Hide"},
                  {UIHeaderFooterSettingType::Disable, "Disable"}, {UIHeaderFooterSettingType::Fallback, "Fallback"})
KORVET_ENUM_NAMES(BackGroundSettingType, {BackGroundSettingType::Default, "Default"},
                  {BackGroundSettingType::Ignore, "Ignore"}, {BackGroundSettingType::Blur, "Blur"},
                  {BackGroundSettingType::Fallback, "Fallback"})

// The screen's own flag (distinct from the presenter's UIPresenterFlag). No flag set has a member for 0.
enum class UIFlag : uint32_t { FullScreen = 1 };
enum class HeaderFlag : uint32_t {
  Ignore = 1,
  IgnoreAnimation = 2,
  Disable = 4,
  Immediate = 8,
  IgnoreSibling = 16,
  Back = 32,
};
enum class FooterFlag : uint32_t {
  Ignore = 1,
  IgnoreAnimation = 2,
  Disable = 4,
  Immediate = 8,
  IgnoreSibling = 16,
  Back = 32,
};
enum class BackGroundFlag : uint32_t { Ignore = 1, Blur = 2 };
KORVET_ENUM_NAMES(UIFlag, {UIFlag::FullScreen, "FullScreen"})
KORVET_ENUM_NAMES(HeaderFlag, {HeaderFlag::Ignore, "Ignore"}, {HeaderFlag::IgnoreAnimation, "IgnoreAnimation"},
                  {HeaderFlag::Disable, "Disable"}, {HeaderFlag::Immediate, "Immediate"},
                  {HeaderFlag::IgnoreSibling, "IgnoreSibling"}, {HeaderFlag::Back, "Back"})
KORVET_ENUM_NAMES(FooterFlag, {FooterFlag::Ignore, "Ignore"}, {FooterFlag::IgnoreAnimation, "IgnoreAnimation"},
                  {FooterFlag::Disable, "Disable"}, {FooterFlag::Immediate, "Immediate"},
                  {FooterFlag::IgnoreSibling, "IgnoreSibling"}, {FooterFlag::Back, "Back"})
KORVET_ENUM_NAMES(BackGroundFlag, {BackGroundFlag::Ignore, "Ignore"}, {BackGroundFlag::Blur, "Blur"})

// Whether `value` carries every bit of `bit`.
template <class F>
constexpr bool HasFlag(F value, F bit) {
  return (static_cast<uint32_t>(value) & static_cast<uint32_t>(bit)) == static_cast<uint32_t>(bit);
}

// A flag set as text: the member names of its bits joined with ", " ("Ignore, IgnoreSibling"), "0" for no
// bit, the decimal value when a bit has no member.
template <Korvet::NamedEnum F>
std::string FlagText(F value) {
  uint32_t bits = static_cast<uint32_t>(value);
  if (bits == 0) return "0";
  std::string out;
  uint32_t covered = 0;
  for (const auto& entry : NameTable(value)) {
    uint32_t bit = static_cast<uint32_t>(entry.value);
    if ((bits & bit) != bit) continue;
    if (!out.empty()) out += ", ";
    out += entry.name;
    covered |= bit;
  }
  return covered == bits ? out : std::to_string(bits);
}

struct UISetting {
  HeaderFlag headerFlag{};
  FooterFlag footerFlag{};
  HeaderFlag headerItemFlag{};
  UIFlag uiFlag{};
  BackGroundFlag backGroundFlag{};

  UISetting() = default;
  UISetting(const UISetting&) = default;
  UISetting& operator=(const UISetting&) = default;

  // "Header:{0} Footer:{1} HeaderItem:{2} UI:{3} BackGround:{4}".
  std::string ToString() const;
};

// The resolution of the authored setting types into flags.
struct UITypeData {
  static constexpr UIFlag defaultUISettings{0};
  static constexpr UIFlag screenUISettings{1};
  static constexpr UIFlag fallbackUISettings{0};
  static constexpr uint32_t defaultHeaderSettings = 0;
  static constexpr uint32_t ignoreHeaderSettings = 17;
  static constexpr uint32_t hideHeaderSettings = 36;
  static constexpr uint32_t disableHeaderSettings = 12;
  static constexpr uint32_t fallbackHeaderSettings = 17;
  static constexpr uint32_t defaultFooterSettings = 0;
  static constexpr uint32_t ignoreFooterSettings = 17;
  static constexpr uint32_t hideFooterSettings = 36;
  static constexpr uint32_t disableFooterSettings = 12;
  static constexpr uint32_t fallbackFooterSettings = 17;
  static constexpr BackGroundFlag defaultBackGroundSettings{0};
  static constexpr BackGroundFlag ignoreBackGroundSettings{1};
  static constexpr BackGroundFlag blurBackGroundSettings{2};
  static constexpr BackGroundFlag fallbackBackGroundSettings{1};

  // A value missing from a table resolves to that table's fallback.
  static UIFlag uiSettingDict(UISettingType type);
  static HeaderFlag headerSettingDict(UIHeaderFooterSettingType type);
  static FooterFlag footerSettingDict(UIHeaderFooterSettingType type);
  static BackGroundFlag backGroundSettingDict(BackGroundSettingType type);

  static UISetting GetUISettings(UISettingType type, UIHeaderFooterSettingType headerFooterType,
                                 UIHeaderFooterSettingType headerItemType, BackGroundSettingType backGroundType);
};

struct UISettingTypeExtension {
  // The member's name, or the value's decimal digits when it is not a member.
  static std::string GetName(UISettingType type);
};
struct UIHeaderFooterSettingTypeExtension {
  static std::string GetName(UIHeaderFooterSettingType type);
};

}  // namespace Vantor
