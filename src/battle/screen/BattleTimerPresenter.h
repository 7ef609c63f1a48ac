#pragma once
// The turn timer of the battle screen as the battle flow drives it: where it stands, its end time, the
// seconds it last showed, shown or hidden, paused. This form has no view yet: it keeps what it was told and
// answers the countdown's questions (seconds left, whether a new number is due).

#include <cstdint>

namespace Vantor {

class BattleController;

class BattleTimerPresenter {
 public:
  // Where the timer stands on the screen.
  enum class PosType : int32_t { None = 0, Turn = 1, Mulligan = 2 };
  // The look of the number shown.
  enum class CountType : int32_t { None = 0, Normal = 1, Attention = 2, Warning = 3 };

  static constexpr float delayHideSecond = 1.0f;
  static constexpr int32_t NormalLimitTime = 30;
  static constexpr int32_t AttentionLimitTime = 15;
  static constexpr int32_t WarningLimitTime = 5;

  virtual ~BattleTimerPresenter() = default;

  virtual void Setup(BattleController* battleController) { controller = battleController; }
  // The end time as the server's timestamp; below 1 removes it (shown seconds kept). A forced call also
  // sets the shown seconds; an unforced one only ever lowers them.
  virtual void SetTimer(int64_t timestamp, bool force);
  virtual void ShowTimer(bool isShow, bool fast) {
    shown = isShow;
    shownFast = fast;
  }
  virtual void PauseTimer(bool pause) { paused = pause; }
  virtual void SetPosType(PosType type) { posType = type; }

  // Whole seconds from the server clock to the end timestamp, never below 0; 0 without an end (0).
  static int32_t GetTimer(int64_t end);
  // Whether `timer` seconds left ask for a new number after `dispTime` was shown: from 15 on each drop of
  // a second, between 16 and 30 only the one 30 notice, above 30 never.
  static bool IsOpenCountType(int32_t timer, int32_t dispTime);

  BattleController* controller = nullptr;
  // The end timestamp, 0 for none.
  int64_t endTime = 0;
  int32_t dispTime = 0;
  CountType countType = CountType::None;
  bool forced = false;
  bool shown = false;
  bool shownFast = false;
  bool paused = false;
  PosType posType = PosType::None;
};

}  // namespace Vantor
