#pragma once
// The puzzle select screen's view: the pooled list of puzzles (number, title, reward, the cleared and
// locked looks), the go-to-latest, help and close buttons, and the automatic scroll to one row.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Observable.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor::UI {

struct PuzzleSelectScrollCellData {
  int32_t id = 0;
  std::string title;
  // None for a reward kind the reward model does not know.
  std::shared_ptr<CommonRewardViewItemModel> reward;
  bool cleared = false;
  bool locked = false;
  // The presenter's end-of-scroll stream, the same for every row.
  rx::Observable<rx::Unit> onEndAutoScroll;
};

struct PuzzleSelectViewModel {
  std::vector<PuzzleSelectScrollCellData> cells;
};

class PuzzleSelectScrollViewItem
    : public eng::ComponentT<PuzzleSelectScrollViewItem, ScrollItemBase<PuzzleSelectScrollCellData>> {
 public:
  static inline const int32_t clearedHash = eng::anim::Animator::StringToHash("Cleared");
  static inline const int32_t lockedHash = eng::anim::Animator::StringToHash("Locked");

  using ScrollItemBase<PuzzleSelectScrollCellData>::Setup;
  // Number, title, reward label (hidden without a reward model) and the two looks.
  void Setup(const PuzzleSelectScrollCellData& cell);
  void OnSetup(const PuzzleSelectScrollCellData& cell) override { Setup(cell); }

  eng::anim::Animator* animator() const { return m_Animator.get(); }
  eng::ui::Text* indexText() const { return m_IndexText.get(); }
  eng::ui::Text* titleText() const { return m_TitleText.get(); }
  eng::ui::Text* rewardText() const { return m_RewardText.get(); }

  eng::Ref<eng::anim::Animator> m_Animator;
  eng::Ref<eng::ui::Text> m_IndexText;
  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<eng::ui::Text> m_RewardText;
};

class PuzzleSelectScrollView
    : public eng::ComponentT<PuzzleSelectScrollView, ScrollViewBase<PuzzleSelectScrollViewItem, PuzzleSelectScrollCellData>> {
 public:
  eng::ui::ScrollRect* scrollRect() const { return m_ScrollRect.get(); }

  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;

 protected:
  void OnCreateUIItem(PuzzleSelectScrollViewItem*) override {}
};

class PuzzleSelectView : public eng::ComponentT<PuzzleSelectView, AnimatorView> {
 public:
  enum class State : int32_t { Idle = 0, AutoScroll = 1 };
  static constexpr float kChaseRate = 0.33f;
  static constexpr float kArrivedWithin = 10.0f;

  // Keeps the model and fills the list; a pressed row raises onPressPuzzleStage with its puzzle id.
  void Setup(std::shared_ptr<PuzzleSelectViewModel> model);
  // Starts the automatic scroll to the row (clamped to the rows there are); nothing without the list.
  void ScrollToIndex(int32_t index);
  void OnUpdateState() override;

  void OnPressGoToLatest() { m_OnPressGoToLatest.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressSubTutorial() { m_OnPressSubTutorial.Invoke(); }

  PuzzleSelectScrollView* scrollView() const { return m_ScrollView.get(); }
  float targetPosY() const { return m_TargetPosY; }
  State viewState() { return static_cast<State>(state().GetState()); }

  std::shared_ptr<PuzzleSelectViewModel> model;
  eng::Ref<PuzzleSelectScrollView> m_ScrollView;
  UIEvent::OnPressSubTutorial m_OnPressSubTutorial;
  eng::ui::Event<int32_t> m_OnPressPuzzleStage;
  eng::ui::Event<> m_OnPressGoToLatest;
  eng::ui::Event<> m_OnEndAutoScroll;
  UIEvent::OnPressClose m_OnPressClose;

 private:
  float m_TargetPosY = 0;
};

}  // namespace Vantor::UI
