#pragma once
// The battle state machine as the field's units ask it: whether the main state is busy playing a
// direction.

namespace Vantor {

class BattleStateController {
 public:
  virtual ~BattleStateController() = default;

  // True while the machine is in its main state and its play state plays a direction.
  virtual bool IsMainPlayingAction() const { return m_IsMain && m_PlayingAction; }

  bool m_IsMain = false;
  bool m_PlayingAction = false;
};

}  // namespace Vantor
