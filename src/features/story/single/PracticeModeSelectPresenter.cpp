/*
 * Turns a press on practice, puzzle or cancel into a sequence change or a close. The view's event
 * reaches OnPressPracticeMode, which checks the mode's action limit and raises a flag.
 * OnUpdateSelect reads the flag in WaitSelect, enters the matching state and changes the sequence
 * there; cancel closes the screen directly.
 */
#include "features/story/single/PracticeModeSelectPresenter.h"

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/app/ActionLimitType.h"
#include "features/entry/LobbyCache.h"
#include "ui/animation/HomeSelectSecondAnimation.h"
#include "ui/widgets/ActionLimitGate.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor::UI {

void PracticeModeSelectView::Setup() {
  if (m_PracticeButton) m_PracticeButton->Setup(static_cast<int>(ActionLimitType::BATTLE_PRACTICE));
  if (m_PuzzleButton) m_PuzzleButton->Setup(static_cast<int>(ActionLimitType::BATTLE_PUZZLE));
}

void PracticeModeSelectPresenter::Setup(bool fast) {
  // Set before the load is requested, because OnLoaded reads it to choose the fast opening.
  fastAnim = fast;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void PracticeModeSelectPresenter::OnLoaded(PracticeModeSelectView& view) {
  view.Setup();
  NodeRef<PracticeModeSelectPresenter> self(this);
  view.m_OnPressPracticeMode.AddListener(eng::WeakForward(self, &PracticeModeSelectPresenter::OnPressPracticeMode));
  if (fastAnim) HomeSelectSecondAnimation::FastOpen(view.m_Animator.get());
}

void PracticeModeSelectPresenter::OnPressPracticeMode(UIEvent::PracticeType type) {
  switch (type) {
    case UIEvent::PracticeType::Cancel:
      Debug::Log("キャンセル");
      m_Flag.AddFlag(Flag::OnPressCancel);
      return;
    case UIEvent::PracticeType::Puzzle:
      // A limited mode returns before its flag is raised, so the screen stays in WaitSelect.
      // Cancel has no such gate.
      if (ActionLimitGate::ToastIfLimited(*this, ActionLimitType::BATTLE_PUZZLE, "ActionLimit_Puzzle")) return;
      Debug::Log("パズル");
      m_Flag.AddFlag(Flag::OnPressPuzzle);
      return;
    case UIEvent::PracticeType::Practice:
      if (ActionLimitGate::ToastIfLimited(*this, ActionLimitType::BATTLE_PRACTICE, "ActionLimit_BattlePractice")) return;
      Debug::Log("プラクティス");
      m_Flag.AddFlag(Flag::OnPressPractice);
      return;
  }
}

void PracticeModeSelectPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  // Acts on the state's first pass only and then ends the substate, so the sequence change is
  // requested once.
  const auto change = [this, &state](const char* line, SequenceType type) {
    if (!state.IsOnEnter()) return;
    Debug::Log(line);
    ChangeSequenceWithItsEffect(vm(), type, false);
    state.Term();
  };
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      // The order decides between flags raised together: practice, then puzzle, then cancel.
      if (m_Flag.OneTimeFlag(Flag::OnPressPractice))
        state.SetState(static_cast<int>(State::Practice), true);
      else if (m_Flag.OneTimeFlag(Flag::OnPressPuzzle))
        state.SetState(static_cast<int>(State::Puzzle), true);
      else if (m_Flag.OneTimeFlag(Flag::OnPressCancel))
        Close(nullptr, false);
      break;
    case State::Practice: change("プラクティスに遷移します", SequenceType::Practice); break;
    case State::Puzzle: change("パズルに遷移します", SequenceType::Puzzle); break;
  }
}

}  // namespace Vantor::UI
