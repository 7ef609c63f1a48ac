#pragma once
// The turn timer of the battle screen as the battle flow drives it: where it stands, its end time, shown or
// hidden, paused. This form has no view: it keeps what it was last told.

#include <cstdint>

namespace Vantor {

class BattleController;

class BattleTimerPresenter {
 public:
  // Where the timer stands on the screen.
  enum class PosType : int32_t { None = 0, Turn = 1, Mulligan = 2 };

  virtual ~BattleTimerPresenter() = default;

  virtual void Setup(BattleController* battleController) { controller = battleController; }
  // The end time as the server's timestamp; 0 clears it.
  virtual void SetTimer(int64_t timestamp, bool force) {
    endTime = timestamp;
    forced = force;
  }
  virtual void ShowTimer(bool isShow, bool fast) {
    shown = isShow;
    shownFast = fast;
  }
  virtual void PauseTimer(bool pause) { paused = pause; }
  virtual void SetPosType(PosType type) { posType = type; }

  BattleController* controller = nullptr;
  int64_t endTime = 0;
  bool forced = false;
  bool shown = false;
  bool shownFast = false;
  bool paused = false;
  PosType posType = PosType::None;
};

}  // namespace Vantor
