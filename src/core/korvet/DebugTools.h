#pragma once
// The debug-tools switch: whether this build offers the debug aids (the assertion window and the debug
// menus). Off unless the game library is built with VANTOR_DEBUG_TOOLS=1; start-up (or a test) may set it
// from a setting. The flag lives in the game library, so that every library of a build reads one value.

namespace Korvet {

class DebugTools {
 public:
  static bool Enabled();
  static void SetEnabled(bool enabled);
};

}  // namespace Korvet
