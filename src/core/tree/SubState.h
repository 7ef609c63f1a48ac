#pragma once

#include <memory>
#include <string>

#include "core/tree/StateInfo.h"

namespace Vantor {

// A per-frame state machine level; a node's OnUpdateState switches on its state number.
class SubState {
 public:
  static constexpr int unusedState = 99999;  // the terminal state

  SubState() = default;
  SubState(const SubState&) = delete;
  SubState& operator=(const SubState&) = delete;
  virtual ~SubState() = default;

  // The left state becomes the previous one; raises OnEnter, restarts the time, and resets the child chain.
  // A false loop leaves an earlier loop request standing.
  void SetState(int state, bool loop = false);
  void Next(bool loop = false) { SetState(m_State + 1, loop); }
  void Prev(bool loop = false) { SetState(m_State - 1, loop); }
  void Term() { SetState(unusedState, false); }

  bool IsTerm() const { return m_State == unusedState; }
  bool IsState(int state) const { return m_State == state; }
  int GetState() const { return m_State; }

  // True once per entry.
  bool IsOnEnter() { return m_StateInfo.OneTimeFlag(StateInfo::Flag::OnEnter); }
  // A request in the child chain is consumed before this level's.
  bool IsLoop() {
    if (m_ChildState && m_ChildState->IsLoop()) return true;
    return m_StateInfo.OneTimeFlag(StateInfo::Flag::Loop);
  }
  // Run after each pass of the owner's OnUpdateState. The pass in which a state was set neither clears
  // its flags nor adds time.
  void Update(float addTime) {
    if (m_PrevState == m_State) {
      m_StateInfo.Update(addTime);
      if (m_ChildState) m_ChildState->Update(addTime);
    }
    m_PrevState = m_State;
  }
  // Strictly more than `duration` seconds spent in the current state.
  bool WaitTime(float duration) const { return m_StateInfo.time > duration; }

  SubState& GetChild();
  bool HasChild() const { return m_ChildState != nullptr; }
  StateInfo& info() { return m_StateInfo; }
  const StateInfo& info() const { return m_StateInfo; }

  // State 0, previous 0, OnEnter and time 0 on this level and every level below (the Loop bit stays).
  void Reset();

  virtual std::string ToString() const;

 private:
  StateInfo m_StateInfo;
  std::unique_ptr<SubState> m_ChildState;
  int m_PrevState = 0;
  int m_State = 0;
};

}  // namespace Vantor
