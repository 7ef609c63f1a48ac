/*
 * Prices a new run of the challenge and carries one reset request from the press to its result
 * toast. The view turns the model into the item counts, the reason text and the state of the
 * decide button, while the presenter owns the request. A press locks the button, creates the
 * connection state and raises a flag; the update step then moves to its waiting state, reads the
 * outcome once and hands it to the toast, whose closing closes the dialog.
 */
#include "features/entry/WeekEndChallengeRestartPresenter.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/WeekEndChallengeConnectionStates.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/TextColor.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void WeekEndChallengeRestartView::Setup(const WeekEndChallengeViewModel& viewModel) {
  if (!viewModel.mWec || !viewModel.tWec) return;
  const MasterData::MWec& mWec = *viewModel.mWec;
  const auto player = PlayerDataManager::PlayerDataSet();
  // An item the player has no record of counts as 0, and so does a missing player set. Owning 3 at
  // a price of 5 shows 3 and -2, the second in the warning colour, and locks the button.
  const auto owned = player ? player->GetItem(mWec.consumption_id) : nullptr;
  const int32_t has = owned ? owned->num : 0;
  const int32_t after = has - mWec.consumption_num;
  if (m_HasItem) m_HasItem->SetText(std::to_string(has));
  if (m_AfterItem) {
    m_AfterItem->SetText(std::to_string(after));
    m_AfterItem->SetColor(TextColor::Get(after < 0 ? TextColor::Type::Warning : TextColor::Type::Attention));
  }
  const bool played = viewModel.tWec->battle_count != 0;
  // Set before the check for the reason text, so an asset without that text still gets its button
  // state. Paying down to exactly 0 is allowed; restarting a run with no battle played is not.
  SetResetInteractable(played && after >= 0);
  if (!m_CanNotBuyText) return;
  // The item shortfall is said first: it is the reason that outlasts the next battle.
  if (after < 0) {
    const auto master = MasterDataManager::MasterDataSet();
    const auto item = master ? master->GetItem(mWec.consumption_id) : nullptr;
    m_CanNotBuyText->SetText(UI::T::_("WeekEndChallengeRestart_NoItem", {item ? item->name.value_or("") : std::string()}));
    m_CanNotBuyText->sceneObject().SetActive(true);
  } else if (!played) {
    m_CanNotBuyText->SetText(UI::T::_("WeekEndChallengeRestart_FirstBattle"));
    m_CanNotBuyText->sceneObject().SetActive(true);
  } else {
    m_CanNotBuyText->sceneObject().SetActive(false);
  }
}

void WeekEndChallengeRestartView::SetResetInteractable(bool interactable) {
  if (m_ModalItem && m_ModalItem->m_decideButton) m_ModalItem->m_decideButton->SetInteractable(interactable);
}

bool WeekEndChallengeRestartView::IsResetInteractable() const {
  const CommonButtonViewItem* button = m_ModalItem ? m_ModalItem->m_decideButton.get() : nullptr;
  return button && button->Button() && button->Button()->interactable();
}

void WeekEndChallengeRestartPresenter::Setup(std::shared_ptr<WeekEndChallengeViewModel> _viewModel) {
  // Stored before the load starts, because OnLoaded fills the view from it.
  viewModel = std::move(_viewModel);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void WeekEndChallengeRestartPresenter::OnLoaded(WeekEndChallengeRestartView& view) {
  if (viewModel) view.Setup(*viewModel);
  // The listeners hold a node reference instead of a bare pointer, so a press that arrives after
  // the presenter is gone finds null and does nothing.
  NodeRef<WeekEndChallengeRestartPresenter> self(this);
  view.m_OnPressClose.AddListener([self] {
    WeekEndChallengeRestartPresenter* p = self.get();
    if (p && !p->Busy()) p->Close(nullptr, false);
  });
  view.m_OnPressReset.AddListener([self] {
    WeekEndChallengeRestartPresenter* p = self.get();
    if (p && !p->Busy()) p->OnPressReset();
  });
}

void WeekEndChallengeRestartPresenter::OnPressReset() {
  // Leaving here raises no flag, so Busy() stays false and the dialog can still be closed.
  if (!viewModel || !viewModel->mWec) return;
  if (WeekEndChallengeRestartView* v = view()) v->SetResetInteractable(false);
  connectionState = MakeNode<WeekEndChallengeResetConnectionState>(*this, viewModel->mWec->id);
  flag.AddFlag(Flag::WaitReset);
}

void WeekEndChallengeRestartPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitTap:
      if (flag.HasFlag(Flag::WaitReset)) state.SetState(static_cast<int>(State::WaitReset), true);
      break;
    case State::WaitReset: {
      WeekEndChallengeResetConnectionState* reset = connectionState.get();
      if (!reset) break;
      const bool succeeded = reset->IsSucceed();
      // Neither outcome yet means the request is still running, and the next update asks again.
      if (!succeeded && !reset->IsFailed()) break;
      reset->Kill();
      // With the reference empty, later updates stop at the null check above, so the toast starts
      // only once. The flag stays raised, which keeps the dialog's own buttons without effect
      // while the toast is up.
      connectionState.Reset();
      ResultToast(succeeded);
      break;
    }
  }
}

void WeekEndChallengeRestartPresenter::ResultToast(bool succeeded) {
  NodeRef<WeekEndChallengeRestartPresenter> self(this);
  auto toast = ToastData::Build(succeeded ? ToastType::CommonSuccess : ToastType::CommonFailed,
                                UI::T::_("WeekEndChallenge_RestartToastTitle"),
                                UI::T::_(succeeded ? "WeekEndChallenge_RestartToastMessage"
                                                   : "WeekEndChallenge_RestartToastErrorMessage"))
                   ->CloseListener(WeakClose(self));
  StartSubState(toast->SubState(*this));
}

}  // namespace Vantor
