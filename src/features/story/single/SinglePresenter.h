#pragma once
// The single-player menu (UIType Single_Top): story, practice, puzzle and event. A choice under an action
// limit toasts; otherwise it raises its bit, and the select phase changes to the chosen mode's sequence.

#include <cstdint>

#include "core/korvet/nsFlag.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonActionLimitViewItem.h"

namespace Vantor::UI {

class SingleView : public eng::ComponentT<SingleView, AnimatorView> {
 public:
  // The title, and the puzzle and event buttons' limits.
  void Setup();

  // Bound to the buttons on the asset. The story and practice buttons raise nothing.
  void OnPressStoryButton() {}
  void OnPressPracticeButton() {}
  void OnPressPuzzleButton() { m_OnPressSingleMode.Invoke(UIEvent::SingleType::Puzzle); }
  void OnPressEventButton() { m_OnPressSingleMode.Invoke(UIEvent::SingleType::Event); }

  eng::ui::Text* title() const { return m_Title.get(); }
  UIEvent::OnPressSingleMode& onPressSingleMode() { return m_OnPressSingleMode; }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<CommonActionLimitViewItem> m_StoryButton;
  eng::Ref<CommonActionLimitViewItem> m_EventButton;
  eng::Ref<CommonActionLimitViewItem> m_PracticeButton;
  eng::Ref<CommonActionLimitViewItem> m_PuzzleButton;
  eng::Ref<eng::anim::Animator> m_Animator;
  UIEvent::OnPressSingleMode m_OnPressSingleMode;
};

class SinglePresenter : public UIPresenter<SingleView> {
 public:
  static constexpr const char* kViewAsset = "UISingle";
  static constexpr const char* kEventViewAsset = "UISingle_Event";
  enum class SingleFlag : int32_t { OnSelectStory = 0, OnSelectPractice = 1, OnSelectPuzzle = 2, OnSelectEvent = 3 };

  using UIPresenter::UIPresenter;

  // Loads the event form of the menu while an event is shown, the plain one otherwise, and opens.
  void Setup(UIEvent::SingleType singleType);
  void OnLoaded(SingleView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // The choice check: a toast while the choice's limit is in force, else its bit.
  void OnPressSingleMode(UIEvent::SingleType type);

  Korvet::nsFlag<SingleFlag> flag;
  UIEvent::SingleType m_SingleType = UIEvent::SingleType::None;
};

}  // namespace Vantor::UI
