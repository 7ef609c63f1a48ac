/*
 * Runs the weekend challenge as a two-step state machine. Load sends the player's init request
 * when one is needed and preloads the top screen's template at the same time, then waits for both.
 * Menu builds the view model and opens the top screen on its first step only. The screen's close
 * listener sets m_Closed, which the next update turns into the end of the machine. Failures lead
 * Home, either through the out-of-term dialog or directly.
 */
#include "features/entry/WeekEndChallengeSequence.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/WeekEndChallengeConnectionStates.h"
#include "features/entry/WeekEndChallengeTopPresenter.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

WeekEndChallengeSequence::WeekEndChallengeSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  // The footer gets the header's two bits cast to its own flag type, so both enums must keep the
  // same values for them.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

void WeekEndChallengeSequence::OnUpdateSequence(SubState& state) {
  if (m_Closed) {
    state.Term();
    return;
  }
  switch (static_cast<State>(state.GetState())) {
    case State::Load: UpdateLoad(state); break;
    case State::Menu:
      if (state.IsOnEnter()) EnterMenu(state);
      break;
  }
}

void WeekEndChallengeSequence::UpdateLoad(SubState& state) {
  if (state.IsOnEnter()) {
    const auto master = MasterDataManager::MasterDataSet();
    const auto player = PlayerDataManager::PlayerDataSet();
    const auto open = master ? master->GetOpenMWec(TimeData::CreateTimeDataFromNow()) : nullptr;
    // Without an open event no request is made; loading still completes and EnterMenu then shows
    // the dialog.
    if (open && !(player && player->HasTWecData(open->id)))
      initConnection = MakeNode<WeekEndChallengeInitConnectionState>(*this, open->id);
    if (!m_TopView) m_TopView = std::make_unique<ManagedPrefab<>>(this, true, nullptr);
    m_TopView->LoadAsync(*this, PathUtility::GetUIPrefabPath(WeekEndChallengeTopPresenter::kViewAsset), {});
  }
  if (WeekEndChallengeInitConnectionState* init = initConnection.get()) {
    if (init->IsSucceed()) {
      // Clearing the reference makes later frames skip this block and wait for the template alone.
      init->Kill();
      initConnection.Reset();
    } else if (init->IsFailed()) {
      // Out of term: the dialog leads Home; the request stays so that nothing goes on from here.
      ShowOutDateDialog();
      return;
    } else {
      return;
    }
  }
  // A template the assets lack has finished too: the top screen then shows what it can.
  const bool loaded = IsLoadingDoneAll() || (m_TopView && m_TopView->IsLoadFailed());
  if (loaded) state.SetState(static_cast<int>(State::Menu), true);
}

void WeekEndChallengeSequence::EnterMenu(SubState& state) {
  std::shared_ptr<WeekEndChallengeViewModel> model = WeekEndChallengeViewModel::Create();
  // The event is looked up again because it can close while Load is waiting.
  if (!model->mWec) {
    ShowOutDateDialog();
    return;
  }
  auto* top = dynamic_cast<WeekEndChallengeTopPresenter*>(CreateScreen(vm(), UIType::WeekEndChallenge_Top));
  if (!top) {
    ToHome();
    state.Term();
    return;
  }
  // The listener holds a node reference, not a raw pointer, because the screen may close after
  // this sequence is gone.
  NodeRef<WeekEndChallengeSequence> self(this);
  top->onClose().AddListener([self](const UIAnswerPtr&) {
    WeekEndChallengeSequence* sequence = self.get();
    if (!sequence || sequence->IsKilled()) return;
    sequence->ToHome();
    // The listener has no SubState to end, so it leaves this mark for OnUpdateSequence.
    sequence->m_Closed = true;
  });
  top->Setup(std::move(model));
}

void WeekEndChallengeSequence::ShowOutDateDialog() {
  // After a failed request UpdateLoad comes here every frame; the stored dialog makes the repeats
  // return at once.
  if (outDateDialog) return;
  NodeRef<WeekEndChallengeSequence> self(this);
  outDateDialog = SystemDialogViewModel::Build(UI::T::_("WeekEndChallenge_OutDateTile"),
                                               UI::T::_("WeekEndChallenge_OutDateMessage"))
                      ->CloseListener(eng::WeakListener(self, &WeekEndChallengeSequence::ToHome));
  VM* owner = vm();
  // No dialog can be shown: Home all the same rather than staying on an empty screen.
  if (!owner || !outDateDialog->Presenter(*owner)) ToHome();
}

void WeekEndChallengeSequence::ToHome() {
  if (VM* owner = vm(); owner && owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::Home, ScreenEffectType::None, false);
}

}  // namespace Vantor
