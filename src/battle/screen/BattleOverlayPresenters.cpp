/*
 * Runs the battle's overlays: each Setup stores its arguments, starts loading the view and opens
 * the presenter, and OnLoaded copies the stored values into the view once it exists. The turn
 * change, deck-out, result and toast open through one shared helper and close by themselves, while
 * the waiting notice stays until something else closes it. The replay panel passes presses on to
 * its own event and to the subscription manager, and closes after a spell without input.
 */
#include "battle/screen/BattleOverlayPresenters.h"

#include <cctype>
#include <chrono>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "battle/direction/cutin/BattleCutInActivePresenter.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

void OpenSelfClosing(UIPresenterBase& presenter) {
  presenter.Open(false);
  presenter.AddUIFlag(UIPresenterFlag::HaltInitialize);
  presenter.AddUIFlag(UIPresenterFlag::HaltEnter);
  presenter.AddUIFlag(UIPresenterFlag::AutoRun);
}

void BattleTurnChangePresenter::Setup(bool opponent, int32_t turn) {
  // The values are stored before the load starts, because OnLoaded takes them from the fields. The
  // other Setup methods keep the same order.
  isOpponent = opponent;
  turnCount = turn;
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleTurnChangeView::kViewAsset));
  OpenSelfClosing(*this);
}

void BattleTurnChangePresenter::OnLoaded(BattleTurnChangeView& view) {
  if (view.m_TurnText) view.m_TurnText->SetText(std::to_string(turnCount));
  view.SetCloseAnimeType(isOpponent ? 1 : 0);
}

void BattleDeckOutPresenter::Setup(bool opponent) {
  isOpponent = opponent;
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleDeckOutView::kViewAsset));
  OpenSelfClosing(*this);
}

void BattleDeckOutPresenter::OnLoaded(BattleDeckOutView& view) { view.SetCloseAnimeType(isOpponent ? 1 : 0); }

void BattleUltimatePresenter::Setup(const std::string& name) {
  // The name comes from a direction script: it must not reach outside the cut-in folder.
  if (!BattleCutInActivePresenter::IsPlainAssetName(name)) {
    Debug::LogError(Korvet::Format("BattleUltimatePresenter: refused cut-in name \"{0}\"", name));
    // Killing the presenter makes IsCompleted true, so a direction waiting on this cut-in moves on
    // instead of hanging.
    Kill();
    return;
  }
  LoadViewAsync(PathUtility::GetUltimatePrefabPath(name));
  AddUIFlag(Flag::HaltInitialize);
  AddUIFlag(Flag::HaltEnter);
  Open(true);
}

void BattleWinLosePresenter::Setup(bool isWin, bool isPuzzleStage, std::function<void()> onCloseEnd) {
  onAnimationCloseEnd = std::move(onCloseEnd);
  // A failed puzzle gives index 2 * 1 + 1 = 3, "BattleCutInResultMiss"; a won ordinary battle
  // gives 0.
  LoadViewAsync(PathUtility::GetUIPrefabPath(AssetName(isWin, isPuzzleStage)));
  OpenSelfClosing(*this);
}

void BattleWinLosePresenter::OnLoaded(BattleWinLoseView& view) {
  // An empty std::function throws when called, so it is not registered at all.
  if (onAnimationCloseEnd) view.onCloseAnimationEnd().AddListener(onAnimationCloseEnd);
}

void BattleWaitOpponentPresenter::Setup(const std::string& message) {
  text = message;
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleWaitOpponentView::kViewAsset));
  Open(false);
}

void BattleWaitOpponentPresenter::OnLoaded(BattleWaitOpponentView& view) {
  if (view.m_DisplayText) view.m_DisplayText->SetText(text);
}

void ReplayControllPresenter::Setup(bool oldVersion) {
  isOldVersion = oldVersion;
  LoadViewAsync(PathUtility::GetUIPrefabPath(ReplayControllView::kViewAsset));
  Open(false);
}

void ReplayControllPresenter::OnLoaded(ReplayControllView& view) {
  if (view.m_OldVersion) view.m_OldVersion->SetActive(isOldVersion);
  // The listener holds a NodeRef instead of the bare pointer and checks it at each press, since
  // the view's event may fire when the panel is gone or killed.
  NodeRef<ReplayControllPresenter> self(this);
  view.m_OnPressControll.AddListener([self](ReplayControllEventType type) {
    if (ReplayControllPresenter* panel = self.get(); panel && !panel->IsKilled()) panel->OnPress(type);
  });
}

void ReplayControllPresenter::OnPress(ReplayControllEventType type) {
  // Presses during the close animation are dropped, so one closing panel cannot send a second
  // command.
  if (IsClosing()) return;
  ResetTimer();
  onPressControll.Invoke(type);
  if (VM* owner = vm(); owner && owner->subscription) owner->subscription->NotifyChangeReplayControllType(type);
  // Step leaves the panel open so that it can be pressed repeatedly; each press has restarted the
  // timer above.
  if (type != ReplayControllEventType::Step) Close(nullptr, false);
}

// State 0 starts the timer, state 1 waits a second, and state 2 either closes the panel or goes
// back to waiting.
void ReplayControllPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0:
      ResetTimer();
      state.SetState(1);
      break;
    case 1:
      if (state.WaitTime(1.0f)) state.SetState(2, true);
      break;
    case 2: {
      // The cast drops fractions: 4.9 seconds count as 4 and the panel stays for another round.
      // After a press between two checks it can therefore close up to about a second later than
      // the limit.
      const auto waited = std::chrono::duration_cast<std::chrono::seconds>(TimeData::NowDatetime() - m_LastReset);
      if (waited.count() >= static_cast<int64_t>(kAutoCloseTime)) {
        Close(nullptr, false);
        state.Term();
      } else {
        state.SetState(1);
      }
      break;
    }
  }
}

void ReplayControllToastView::Setup(ReplayControllEventType type) {
  const std::pair<eng::SceneObject*, ReplayControllEventType> marks[] = {
      {m_Play.get(), ReplayControllEventType::Play},
      {m_Pause.get(), ReplayControllEventType::Pause},
      {m_Next.get(), ReplayControllEventType::Step}};
  // Marks that do not match are switched off explicitly, because the layout builds all of them
  // active.
  for (const auto& [mark, shownFor] : marks)
    if (mark) mark->SetActive(shownFor == type);
}

void ReplayControllToastPresenter::Setup(ReplayControllEventType type) {
  eventType = type;
  LoadViewAsync(PathUtility::GetUIPrefabPath(ReplayControllToastView::kViewAsset));
  OpenSelfClosing(*this);
}

void BattleSetupProgress::SetProgress(int32_t value) {
  // The label is optional; a value of 40 shows "Loading...40".
  if (progress) progress->SetText(Korvet::Format("Loading...{0}", value));
}

}  // namespace Vantor
