/*
 * Waits in state 0 until the duration has passed, runs the action, then enters state 1, which
 * kills the node.
 */
#include "ui/widgets/DelayExecuter.h"

#include <utility>

namespace Vantor {

DelayExecuter::DelayExecuter(IBehaviour* behaviour, std::function<void()> action, int32_t duration)
    : NUIBehaviour(behaviour, nullptr), m_DelayAction(std::move(action)), m_Duration(duration) {}

void DelayExecuter::OnUpdateState() {
  SubState& s = state();
  switch (s.GetState()) {
    case 0:
      if (s.WaitTime(static_cast<float>(m_Duration))) {
        if (m_DelayAction) m_DelayAction();
        // Looping on: the node goes in this frame's late pass.
        s.SetState(1, true);
      }
      break;
    case 1:
      if (s.IsOnEnter()) {
        Kill();
        s.Term();
      }
      break;
    default:
      break;
  }
}

void DelayExecuter::OnKill() {
  // Releases whatever the callback captured, without waiting for the node itself to be destroyed.
  m_DelayAction = nullptr;
  NUIBehaviour::OnKill();
}

}  // namespace Vantor
