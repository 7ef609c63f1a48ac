#pragma once
// The canvas sorting order of each UI layer, lowest drawn first.

namespace Vantor {

struct UISortingOrderList {
  static constexpr int BACKGROUND = 0;
  static constexpr int BASE = 100;
  static constexpr int HEADER = 200;
  static constexpr int TOP_MODAL = 300;
  static constexpr int HALF_MODAL = 400;
  static constexpr int FOOTER = 500;
  static constexpr int FULLSCREEN = 600;
  static constexpr int TOAST = 700;
  static constexpr int NOWLOADING = 800;
  static constexpr int SYSTEM = 900;
  static constexpr int DEBUG = 999;
};

}  // namespace Vantor
