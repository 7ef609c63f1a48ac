#pragma once
// A screen type's resolved display settings: how the shared bars and the background behave while the
// screen is in front. The resolution from the settings asset comes with the screen factory.

#include <cstdint>

namespace Vantor {

// The screen's own flag (distinct from the presenter's UIPresenterFlag).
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

struct UISetting {
  HeaderFlag headerFlag{};
  FooterFlag footerFlag{};
  HeaderFlag headerItemFlag{};
  UIFlag uiFlag{};
  BackGroundFlag backGroundFlag{};

  UISetting() = default;
  UISetting(const UISetting&) = default;
  UISetting& operator=(const UISetting&) = default;
};

}  // namespace Vantor
