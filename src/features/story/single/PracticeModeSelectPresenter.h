/*
 * Declares a view that sends its three buttons through one event and a presenter that acts on it.
 * A press is first remembered as a flag and only later becomes a state, which keeps the button
 * callback apart from the sequence change.
 */
#pragma once
// The practice-mode chooser (UIType PracticeMode_Select): practice, puzzle or cancel, each mode gated by
// its action limit.

#include <cstdint>

#include "core/korvet/nsFlag.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonActionLimitViewItem.h"

namespace Vantor::UI {

class PracticeModeSelectView : public eng::ComponentT<PracticeModeSelectView, AnimatorView> {
 public:
  // The two buttons' limits.
  void Setup();

  // Bound to the buttons on the asset.
  void OnPressPractice() { m_OnPressPracticeMode.Invoke(UIEvent::PracticeType::Practice); }
  void OnPressPuzzle() { m_OnPressPracticeMode.Invoke(UIEvent::PracticeType::Puzzle); }
  void OnPressCancel() { m_OnPressPracticeMode.Invoke(UIEvent::PracticeType::Cancel); }

  CommonActionLimitViewItem* practiceButton() const { return m_PracticeButton.get(); }
  CommonActionLimitViewItem* puzzleButton() const { return m_PuzzleButton.get(); }

  // Either button may be unset; Setup then skips its limit.
  eng::Ref<CommonActionLimitViewItem> m_PracticeButton;
  eng::Ref<CommonActionLimitViewItem> m_PuzzleButton;
  // The select animation state machine ("FastOpen").
  eng::Ref<eng::anim::Animator> m_Animator;
  // Carries the chosen mode as its argument, so one presenter handler serves all three buttons.
  UIEvent::OnPressPracticeMode m_OnPressPracticeMode;
};

class PracticeModeSelectPresenter : public UIPresenter<PracticeModeSelectView> {
 public:
  static constexpr const char* kViewAsset = "UISingle_PracticeModeSelect";
  enum class Flag : int32_t { OnPressPractice = 0, OnPressPuzzle = 1, OnPressCancel = 2 };
  // Cancel has a flag but no state, since it closes the screen straight from WaitSelect.
  enum class State : int32_t { WaitSelect = 0, Practice = 1, Puzzle = 2 };

  using UIPresenter::UIPresenter;

  void Setup(bool fast);
  void OnLoaded(PracticeModeSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnPressPracticeMode(UIEvent::PracticeType type);

  // Raised in OnPressPracticeMode and cleared as OnUpdateSelect reads it, so one press leads to
  // one step.
  Korvet::nsFlag<Flag> m_Flag;
  bool fastAnim = false;
};

}  // namespace Vantor::UI
