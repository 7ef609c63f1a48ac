#pragma once
// The battle state machine as the controller and the field's units ask it. This form runs no states: it is
// never playable and never in its main state unless told so.

namespace Vantor {

class BattleController;
class IBehaviour;

class BattleStateController {
 public:
  BattleStateController() = default;
  BattleStateController(IBehaviour* parent, BattleController* controller) : parent(parent), controller(controller) {}
  virtual ~BattleStateController() = default;

  virtual void Setup() {}
  // Whether the player may act now.
  virtual bool IsPlayable() const { return false; }
  virtual bool IsMain() const { return m_IsMain; }
  // True while the machine is in its main state and its play state plays a direction.
  virtual bool IsMainPlayingAction() const { return m_IsMain && m_PlayingAction; }

  IBehaviour* parent = nullptr;
  BattleController* controller = nullptr;
  bool m_IsMain = false;
  bool m_PlayingAction = false;
};

}  // namespace Vantor
