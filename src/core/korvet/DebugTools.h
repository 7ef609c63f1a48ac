#pragma once
// The debug-tools switch: whether this build offers the debug aids (the assertion window and the debug
// menus). Off unless the build defines VANTOR_DEBUG_TOOLS=1; start-up (or a test) may set it from a setting.

#include <atomic>

namespace Korvet {

class DebugTools {
 public:
  static bool Enabled() { return flag().load(std::memory_order_relaxed); }
  static void SetEnabled(bool enabled) { flag().store(enabled, std::memory_order_relaxed); }

 private:
#if defined(VANTOR_DEBUG_TOOLS) && VANTOR_DEBUG_TOOLS
  static constexpr bool kBuildDefault = true;
#else
  static constexpr bool kBuildDefault = false;
#endif
  static std::atomic<bool>& flag() {
    static std::atomic<bool> value{kBuildDefault};
    return value;
  }
};

}  // namespace Korvet
