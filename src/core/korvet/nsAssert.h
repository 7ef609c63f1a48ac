#pragma once
// The last errors and user notes, and the assertion window opened for assertions and exceptions.
// The window holds messages and stack traces, so it opens only with the debug tools on (DebugTools), and
// Register hooks the handler into the engine log only then. Main thread only.

#include <string>
#include <string_view>

#include "core/korvet/nsAssertWindow.h"
#include "core/korvet/nsRingBuffer.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace Korvet {

class nsAssert {
 public:
  // The window opened last; absent once its scene object is destroyed.
  static inline eng::Ref<nsAssertWindow> s_assertWindow_;
  static inline nsRingBuffer<std::string> errors{10};
  static inline nsRingBuffer<std::string> user_logs{10};

  static void Check(const eng::Object* /*object*/, std::string_view /*message*/) {}
  static void Check(bool /*isComparison*/, std::string_view /*message*/) {}

  static void AddUserLog(const std::string& log) { user_logs.Add(log); }
  // Error: kept in errors. Assert and Exception: opens a window with condition + "\n" + stackTrace unless one
  // is shown (debug tools only). Warning and Log: nothing.
  static void LogMessageCallBack(const std::string& condition, const std::string& stackTrace, eng::LogType type);
  // True when a window is open and not being destroyed.
  static bool IsWindowShown();

  // Adds LogMessageCallBack as a listener of the engine log when the debug tools are on (false otherwise).
  static bool Register();
  static void Unregister();

 private:
  static inline int s_listenerId_ = 0;
  static inline bool s_registered_ = false;
};

}  // namespace Korvet
