#pragma once
// The turn timer (Battle_Timer): counts down to the end time the battle server sends, invisible above 30
// seconds, the 30 notice once, then every second from 15 on with a stronger look from 5. Requests from the
// battle flow are raised in `flag` and taken by the per-frame state machine.

#include <cstdint>

#include "battle/screen/BattleTimerCountItem.h"
#include "battle/screen/BattleTimerView.h"
#include "core/korvet/MaskFlag.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class BattleController;

enum class BattleTimerPresenterFlag : uint32_t {
  None = 0,
  Open = 1,
  Close = 2,
  Pause = 4,
  CountOpen = 8,
  CountClose = 16,
  Delay = 32,
};

class BattleTimerPresenter : public UIPresenter<BattleTimerView> {
 public:
  static constexpr const char* kViewAsset = "battle_uitimer";

  // The select sub-state; Hide has a child: 0 waiting to close, 1 closed.
  enum class State : int32_t { Hide = 0, Wait = 1, CountOpen = 2, CountClose = 3 };
  using Flag = BattleTimerPresenterFlag;
  using PosType = BattleTimerView::PosType;
  using CountType = BattleTimerCountItem::CountType;

  static constexpr float delayHideSecond = 1.0f;
  static constexpr int32_t NormalLimitTime = 30;
  static constexpr int32_t AttentionLimitTime = 15;
  static constexpr int32_t WarningLimitTime = 5;

  using UIPresenter::UIPresenter;

  virtual void Setup(BattleController* battleController);
  void OnLoaded(BattleTimerView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The end time as the server's timestamp; below 1 removes it (shown seconds kept). A forced call also
  // sets the shown seconds; an unforced one only ever lowers them.
  virtual void SetTimer(int64_t timestamp, bool force);
  // Hiding with fast = true waits delayHideSecond before closing; fast = false closes at once.
  virtual void ShowTimer(bool isShow, bool fast);
  virtual void PauseTimer(bool pause) { flag.SetFlag(Flag::Pause, pause); }
  virtual void SetPosType(PosType type);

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
  Korvet::MaskFlag<Flag> flag;

 private:
  State CurrentState() const;
  void UpdateHide(SubState& state);
  void UpdateWait(SubState& state);
  void EnterCountOpen();
  void EnterCountClose();
  void OnCountOpened();
  void OnCountClosed();
};

}  // namespace Vantor
