/*
 * Turns the time left until an end timestamp into a number that opens and closes on the timer
 * view. ShowTimer and SetTimer only record flags and times; the per-frame update takes them and
 * moves between Hide, Wait, CountOpen and CountClose. Wait compares the seconds left with
 * dispTime, the last number shown, and asks for a new one. The count states start an animation on
 * entry and are left by its callback or by a Close request.
 */
#include "battle/screen/BattleTimerPresenter.h"

#include <algorithm>
#include <cstdint>

#include "assets/PathUtility.h"
#include "core/korvet/TimeData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

void SetTimerState(SubState& state, BattleTimerPresenter::State next) { state.SetState(static_cast<int32_t>(next), true); }

}  // namespace

void BattleTimerPresenter::Setup(BattleController* battleController) {
  controller = battleController;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleTimerPresenter::OnLoaded(BattleTimerView& view) {
  view.Setup();
  DisableButton();
}

void BattleTimerPresenter::SetTimer(int64_t timestamp, bool force) {
  if (timestamp < 1) {
    endTime = 0;
    return;
  }
  endTime = timestamp;
  const int64_t left = timestamp - TimeData::NowTimestamp();
  // After a turn that ended at 12, an unforced call with 90 seconds left keeps 12, so the next
  // number would be 11; a forced call stores 90, which lets the 30 notice come again.
  if (force || left < dispTime) dispTime = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

void BattleTimerPresenter::ShowTimer(bool isShow, bool fast) {
  // A hide while already hidden with no show pending would stay raised and send the next shown turn
  // straight back to Hide; there is nothing to close, so it is dropped.
  const bool redundantHide = !isShow && CurrentState() == State::Hide && !flag.HasFlag(Flag::Open);
  if (!redundantHide) flag.AddFlag(isShow ? Flag::Open : Flag::Close);
  // A raised Delay flag makes UpdateHide skip its wait, hence the negation.
  flag.SetFlag(Flag::Delay, !fast);
}

void BattleTimerPresenter::SetPosType(PosType type) {
  if (BattleTimerView* v = view()) v->ChangePosType(type);
}

int32_t BattleTimerPresenter::GetTimer(int64_t end) {
  if (end < 1) return 0;
  const int64_t left = end - TimeData::NowTimestamp();
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

bool BattleTimerPresenter::IsOpenCountType(int32_t timer, int32_t dispTime) {
  // With 14 left after 15 this is true, with 15 after 15 false.
  if (timer <= AttentionLimitTime) return timer < dispTime;
  // At 22 left it is true after 90 and false after 30, which the notice stores in dispTime.
  if (timer <= NormalLimitTime) return dispTime > NormalLimitTime;
  return false;
}

BattleTimerPresenter::State BattleTimerPresenter::CurrentState() const {
  const SubState* state = selectState();
  return state ? static_cast<State>(state->GetState()) : State::Hide;
}

// ---- the state machine

void BattleTimerPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Hide:
      UpdateHide(state);
      return;
    case State::Wait:
      UpdateWait(state);
      return;
    case State::CountOpen:
    case State::CountClose: {
      // Remembered because a callback run during the entry can change the state; Close then stays
      // raised for the next state to take.
      const int32_t current = state.GetState();
      if (state.IsOnEnter()) {
        if (current == static_cast<int32_t>(State::CountOpen))
          EnterCountOpen();
        else
          EnterCountClose();
        // A callback that ran at once has moved on already.
        if (!state.IsState(current)) return;
      }
      if (flag.OneTimeFlag(Flag::Close)) SetTimerState(state, State::Hide);
      return;
    }
  }
}

void BattleTimerPresenter::UpdateHide(SubState& state) {
  SubState& child = state.GetChild();
  if (child.GetState() == 0) {
    if (child.IsOnEnter() && flag.OneTimeFlag(Flag::Delay)) {
      child.SetState(1, true);
      return;
    }
    if (child.WaitTime(delayHideSecond)) child.SetState(1, true);
    return;
  }
  if (child.IsOnEnter()) {
    if (BattleTimerView* v = view()) {
      v->PlayCloseAnim(nullptr);
      v->PlayCloseCountAnim(nullptr);
    }
    // Count requests left from before the hide would otherwise start a count animation in the next
    // Wait. Clearing countType makes the next number a new look, so its burst plays again.
    flag.DelFlag(Flag::CountOpen);
    flag.DelFlag(Flag::CountClose);
    countType = CountType::None;
  }
  if (flag.OneTimeFlag(Flag::Open)) SetTimerState(state, State::Wait);
}

void BattleTimerPresenter::UpdateWait(SubState& state) {
  if (!flag.HasFlag(Flag::Pause) && IsOpenCountType(GetTimer(endTime), dispTime)) {
    flag.AddFlag(Flag::CountOpen);
    if (BattleTimerView* v = view(); v && v->IsCountOpenedAnim()) flag.AddFlag(Flag::CountClose);
  }
  // The order matters: going from 15 to 14 raises both count flags, CountClose is taken first to
  // fade the 15 out, and CountOpen stays raised so that OnCountClosed moves on to CountOpen.
  if (flag.OneTimeFlag(Flag::Close))
    SetTimerState(state, State::Hide);
  else if (flag.OneTimeFlag(Flag::CountClose))
    SetTimerState(state, State::CountClose);
  else if (flag.OneTimeFlag(Flag::CountOpen))
    SetTimerState(state, State::CountOpen);
}

void BattleTimerPresenter::EnterCountOpen() {
  const int32_t left = GetTimer(endTime);
  const CountType previous = countType;
  // 5 gives Warning, 6 Attention and 16 Normal; above 30, after the end time was moved, the look
  // stays as it was.
  if (left <= WarningLimitTime)
    countType = CountType::Warning;
  else if (left <= AttentionLimitTime)
    countType = CountType::Attention;
  else if (left <= NormalLimitTime)
    countType = CountType::Normal;
  BattleTimerView* v = view();
  if (v) v->PlayOpenAnim(nullptr);
  if (countType == CountType::Normal) {
    // Stored as 30 even when 27 are left, so no further number is asked for until 15.
    dispTime = NormalLimitTime;
    // The 30 notice closes again by itself.
    flag.AddFlag(Flag::CountClose);
  } else if (countType != CountType::None) {
    dispTime = left;
  }
  NodeRef<BattleTimerPresenter> self(this);
  if (v)
    v->PlayOpenCountAnim(countType, dispTime, countType != previous,
                         eng::WeakListener(self, &BattleTimerPresenter::OnCountOpened));
}

void BattleTimerPresenter::EnterCountClose() {
  BattleTimerView* v = view();
  if (!v) return;
  // The frame goes with the 30 notice, as no number follows until 15; between the later numbers it
  // stays open.
  if (countType == CountType::Normal) v->PlayCloseAnim(nullptr);
  NodeRef<BattleTimerPresenter> self(this);
  v->PlayCloseCountAnim(eng::WeakListener(self, &BattleTimerPresenter::OnCountClosed));
}

// The callbacks test their flag without clearing it: the state they go to takes it.
void BattleTimerPresenter::OnCountOpened() {
  SubState* state = selectState();
  // A clip can end after a Close has already moved the state to Hide; such a late call must change
  // nothing.
  if (!state || !state->IsState(static_cast<int32_t>(State::CountOpen))) return;
  SetTimerState(*state, flag.HasFlag(Flag::CountClose) ? State::CountClose : State::Wait);
}

void BattleTimerPresenter::OnCountClosed() {
  SubState* state = selectState();
  if (!state || !state->IsState(static_cast<int32_t>(State::CountClose))) return;
  SetTimerState(*state, flag.HasFlag(Flag::CountOpen) ? State::CountOpen : State::Wait);
}

}  // namespace Vantor
