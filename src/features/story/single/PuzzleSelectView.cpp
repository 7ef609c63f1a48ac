/*
 * Fills the pooled puzzle rows and moves the list to a requested row over several updates.
 * ScrollToIndex fixes the target height once and switches to AutoScroll; OnUpdateState then brings
 * the content closer on each call until it is near enough, reports the end and returns to Idle.
 */
#include "features/story/single/PuzzleSelectView.h"

#include <string>
#include <utility>

#include "assets/T.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/core/RectTransform.h"

namespace Vantor::UI {

void PuzzleSelectScrollViewItem::Setup(const PuzzleSelectScrollCellData& cell) {
  if (m_IndexText) m_IndexText->SetText(std::to_string(cell.id));
  if (m_TitleText) m_TitleText->SetText(cell.title);
  if (m_RewardText) {
    // A reward of a kind the reward model does not know has no label.
    m_RewardText->sceneObject().SetActive(cell.reward != nullptr);
    if (cell.reward) m_RewardText->SetText(T::_("Puzzle_Reward", {cell.reward->GetRewardName() + cell.reward->numStr()}));
  }
  if (m_Animator) {
    m_Animator->SetBool(clearedHash, cell.cleared);
    m_Animator->SetBool(lockedHash, cell.locked);
  }
}

void PuzzleSelectView::Setup(std::shared_ptr<PuzzleSelectViewModel> value) {
  model = std::move(value);
  PuzzleSelectScrollView* list = m_ScrollView.get();
  if (!list) return;
  // Without a model the list is still set up, with no rows.
  list->Setup(this, model ? model->cells : std::vector<PuzzleSelectScrollCellData>{});
  eng::Ref<PuzzleSelectView> self(this);
  list->onPressItem().AddListener([self](const PuzzleSelectScrollCellData& cell) {
    if (self) self->m_OnPressPuzzleStage.Invoke(cell.id);
  });
}

void PuzzleSelectView::ScrollToIndex(int32_t index) {
  PuzzleSelectScrollView* list = m_ScrollView.get();
  PoolScrollContent* content = list ? list->scrollContent() : nullptr;
  if (!content) return;
  m_TargetPosY = content->GetPositionFromIndex(index, PoolScrollContent::Layout::Vertical);
  state().SetState(static_cast<int>(State::AutoScroll), true);
}

void PuzzleSelectView::OnUpdateState() {
  SubState& s = state();
  if (!s.IsState(static_cast<int>(State::AutoScroll))) return;
  PuzzleSelectScrollView* list = m_ScrollView.get();
  PoolScrollContent* content = list ? list->scrollContent() : nullptr;
  eng::RectTransform* rect = content ? content->rectTransform() : nullptr;
  // With nothing to move, the state drops back to Idle without raising the end event.
  if (!rect) {
    s.SetState(static_cast<int>(State::Idle));
    return;
  }
  // Stops the scroll area's leftover motion once at the start, so that it does not work against
  // the chase.
  if (s.IsOnEnter())
    if (eng::ui::ScrollRect* area = list->m_ScrollRect.get()) area->StopMovement();
  eng::Vector3 at = rect->localPosition();
  at.y = Korvet::nsNumExtension::ChaseValue(at.y, m_TargetPosY, kChaseRate);
  rect->SetLocalPosition(at);
  // Arrival is a tolerance and the content is not snapped: with a target of 500, a height of 492
  // is 8 away, which is under 10, and the list rests there.
  if (Korvet::nsNumExtension::IsZero(m_TargetPosY - at.y, kArrivedWithin)) {
    // Listeners run while the state is still AutoScroll; Idle is set after they return.
    m_OnEndAutoScroll.Invoke();
    s.SetState(static_cast<int>(State::Idle));
  }
}

}  // namespace Vantor::UI
