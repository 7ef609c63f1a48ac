/*
 * Holds the debug-tools flag and sorts engine log entries: errors go to a ring buffer, while
 * assertions and exceptions may open a window. Register attaches the handler only while the flag
 * is on, and the handler tests the flag again because it can be switched off afterwards.
 */
#include "core/korvet/nsAssert.h"

#include <atomic>

#include "core/korvet/DebugTools.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"

namespace Korvet {

// The debug-tools switch, defined here with the game library's build setting (one value per build).
namespace debug_tools_switch {

#if defined(VANTOR_DEBUG_TOOLS) && VANTOR_DEBUG_TOOLS
constexpr bool kBuildDefault = true;
#else
constexpr bool kBuildDefault = false;
#endif

std::atomic<bool>& Flag() {
  // A function-local static is initialised on first use, so callers running during static
  // initialisation also get a constructed flag.
  static std::atomic<bool> value{kBuildDefault};
  return value;
}

}  // namespace debug_tools_switch

bool DebugTools::Enabled() { return debug_tools_switch::Flag().load(std::memory_order_relaxed); }
void DebugTools::SetEnabled(bool enabled) { debug_tools_switch::Flag().store(enabled, std::memory_order_relaxed); }

bool nsAssert::IsWindowShown() {
  nsAssertWindow* window = s_assertWindow_.get();
  // Pending destruction of the component or its object counts as closed, letting the next
  // assertion open a new window.
  return window && !window->destroyPending() && !window->sceneObject().destroyPending();
}

void nsAssert::LogMessageCallBack(const std::string& condition, const std::string& stackTrace, eng::LogType type) {
  switch (type) {
    case eng::LogType::Error:
      errors.Add(condition);
      break;
    case eng::LogType::Assert:
    case eng::LogType::Exception:
      if (!DebugTools::Enabled() || !eng::Engine::HasCurrent() || IsWindowShown()) break;
      s_assertWindow_ = &nsAssertWindow::Create(condition + "\n" + stackTrace);
      break;
    case eng::LogType::Warning:
    case eng::LogType::Log:
      break;
  }
}

bool nsAssert::Register() {
  if (!DebugTools::Enabled()) return false;
  // Repeated calls return true without adding a second listener.
  if (!s_registered_) {
    s_listenerId_ = eng::Log::AddListener(&nsAssert::LogMessageCallBack);
    s_registered_ = true;
  }
  return true;
}

void nsAssert::Unregister() {
  if (!s_registered_) return;
  eng::Log::RemoveListener(s_listenerId_);
  s_registered_ = false;
}

}  // namespace Korvet
