/*
 * Moves one level of a nested state machine between numbered states and restarts the levels below
 * it.
 */
#include "core/tree/SubState.h"

namespace Vantor {

void SubState::SetState(int state, bool loop) {
  m_PrevState = m_State;
  m_State = state;
  m_StateInfo.AddFlag(StateInfo::Flag::OnEnter);
  m_StateInfo.time = 0.0f;
  if (loop) m_StateInfo.AddFlag(StateInfo::Flag::Loop);
  // The new state finds its child level at 0 with OnEnter raised, whatever the last state left
  // there.
  if (m_ChildState) m_ChildState->Reset();
}

SubState& SubState::GetChild() {
  if (!m_ChildState) m_ChildState = std::make_unique<SubState>();
  return *m_ChildState;
}

void SubState::Reset() {
  for (SubState* level = this; level; level = level->m_ChildState.get()) {
    level->m_State = 0;
    level->m_PrevState = 0;
    level->m_StateInfo.Reset();
  }
}

std::string SubState::ToString() const {
  return "State" + std::to_string(m_State) + " Pre" + std::to_string(m_PrevState);
}

}  // namespace Vantor
