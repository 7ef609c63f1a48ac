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

// The opponent's remaining-time gauge on the panel: the share of the opponent's turn still left, shown once
// the opponent has had `displayWaitTime` seconds with nothing playing on the field. This form has no slider
// yet: `visible` and `value` stand for the slider's object and value.
class BattlePlayerOpponentTimer {
 public:
  enum class State : int32_t { Hide = 0, Show = 1 };
  static constexpr float displayWaitTime = 7.0f;

  virtual ~BattlePlayerOpponentTimer() = default;
  // Every call re-enters the state: hiding resets the wait.
  virtual void SetShow(bool show);
  // The end of the opponent's turn as the server's timestamp.
  virtual void SetEndTime(int64_t timestamp) { endTime = timestamp; }
  // The length of the opponent's turn in seconds, the gauge's divisor.
  virtual void SetTime(int64_t seconds) { timerSec = seconds; }
  // Whole seconds left over the turn's length, within 0..1; 0 without an end time or a length.
  double GetValue(int64_t end) const;
  // One frame of dt seconds; `allowed` is whether the field lets the gauge show (nothing playing, the
  // opponent thinking).
  void Update(float dt, bool allowed);

  State state = State::Hide;
  bool shown = false;
  int64_t endTime = 0;
  int64_t timerSec = 0;
  float timeCount = 0.0f;
  bool visible = false;
  double value = 0.0;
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
    opponentTimerGuage.SetShow(show);
    opponentTimerGuage.SetEndTime(timestamp);
    calls.push_back(std::string("SetOpponentTimer:") + (show ? "show:" : "hide:") + std::to_string(timestamp));
  }

  // The lock of the turn-end button after a press.
  struct TurnEndWaitTime {
    static constexpr float turnEndSplitTime = 3.0f;
    void SetSplitTime() {
      turnEndWaitTime = turnEndSplitTime;
      enable = true;
    }
    void SubTime(float t) { turnEndWaitTime -= t; }
    bool IsEnd() const { return turnEndWaitTime <= 0.0f; }
    void Reset() {
      turnEndWaitTime = 0.0f;
      enable = false;
    }
    bool enable = false;
    float turnEndWaitTime = 0.0f;
  };

  // The turn-end press: tells the battle, then lets the adjacent units attack first when the auto-attack
  // setting is on, else sends the turn end, hides the button and starts the lock.
  virtual void DoTurnEndStuff();
  // One frame of the lock by the engine's fixed step: it runs down only while the local player is active in
  // the main state (the button comes back at its end) and is dropped otherwise, the button left hidden.
  void UpdateTurnEndLock(float fixedStep);

  BattleController* controller = nullptr;
  PlayerParam playerParam;
  std::shared_ptr<BattlePlayerModel> playerModel;
  BattlePlayerOpponentTimer opponentTimerGuage;
  TurnEndWaitTime turnEndWaitTime;
  // The side's hand, a screen of its own; absent once it is gone.
  NodeRef<BattleHandPresenter> handPresenter;
  std::vector<std::string> calls;

 private:
  NodeRef<BattlePlayerAutoAttack> m_AutoAttack;

 public:
  // The last automatic attack started from this panel, or none.
  BattlePlayerAutoAttack* autoAttack() const { return m_AutoAttack.get(); }
};

}  // namespace Vantor
