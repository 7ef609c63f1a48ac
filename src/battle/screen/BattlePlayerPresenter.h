#pragma once
// One side's player panel as the field reaches it: the side's reactive numbers and its hand.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/PlayerParam.h"
#include "battle/screen/BattlePlayerModel.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

class BattleController;
class BattleData;
class BattleHandPresenter;
class BattlePlayerAutoAttack;

// The opponent's turn timer gauge on the panel.
class BattlePlayerOpponentTimer {
 public:
  virtual ~BattlePlayerOpponentTimer() = default;
  virtual void SetShow(bool show) { shown = show; }
  // The end of the opponent's turn as the server's timestamp.
  virtual void SetTimer(int64_t timestamp) { endTime = timestamp; }
  bool shown = false;
  int64_t endTime = 0;
};

class BattlePlayerPresenter {
 public:
  virtual ~BattlePlayerPresenter() = default;

  // Keeps the controller and the side's opening numbers.
  virtual void Setup(BattleController* battleController, const PlayerParam& param) {
    controller = battleController;
    playerParam = param;
  }
  // Whether the panel's view has loaded (this form has none).
  virtual bool IsLoadingDone() const { return false; }
  // The side's special gauge changed.
  virtual void OnSpecialChanged(const BattleData& /*side*/) {}
  // This form has no view: the calls it takes are written down in `calls`.
  virtual void SetTurnEndButton(bool on) { calls.push_back(on ? "SetTurnEndButton:on" : "SetTurnEndButton:off"); }
  virtual void UpdateSpecialGauge() { calls.emplace_back("UpdateSpecialGauge"); }
  virtual void SetSpecialUsed(bool used) { calls.push_back(used ? "SetSpecialUsed:on" : "SetSpecialUsed:off"); }
  // The opponent's timer gauge, shown or hidden, with its end time as the server's timestamp.
  virtual void SetOpponentTimer(bool show, int64_t timestamp) {
    calls.push_back(std::string("SetOpponentTimer:") + (show ? "show:" : "hide:") + std::to_string(timestamp));
  }

  // The turn-end press: tells the battle, then lets the adjacent units attack first when the auto-attack
  // setting is on, else sends the turn end and locks the button for kTurnEndLock seconds.
  virtual void DoTurnEndStuff();

  static constexpr float kTurnEndLock = 3.0f;

  BattleController* controller = nullptr;
  PlayerParam playerParam;
  std::shared_ptr<BattlePlayerModel> playerModel;
  BattlePlayerOpponentTimer opponentTimerGuage;
  // Seconds the turn-end button stays locked after a press.
  float turnEndLock = 0.0f;
  // The side's hand, a screen of its own; absent once it is gone.
  NodeRef<BattleHandPresenter> handPresenter;
  std::vector<std::string> calls;

 private:
  NodeRef<BattlePlayerAutoAttack> m_AutoAttack;
};

}  // namespace Vantor
