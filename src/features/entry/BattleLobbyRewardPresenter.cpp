/*
 * Turns a flat reward list into rows, one per distinct num, copies a template item for each row,
 * then moves the list to the reached row and fades the rows in. Setup stores its arguments before
 * asking for the view, because OnLoaded builds the rows from those fields. OnLoaded then raises
 * isInitialized, which lets the update go from Loading to WaitTap. The rows in rewardItems keep
 * the order in which acquiredIndex counts them, so the index picks its item directly.
 */
#include "features/entry/BattleLobbyRewardPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

struct RewardRow {
  int32_t num = 0;
  std::vector<std::shared_ptr<CommonRewardViewItemModel>> cells;
};

}  // namespace

void BattleLobbyRewardPresenter::Setup(Rewards _rewards, int32_t _acquiredNum) {
  rewards = std::move(_rewards);
  acquiredNum = _acquiredNum;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleLobbyRewardPresenter::OnLoaded(WeekEndChallengeRewardView& view) {
  NodeRef<BattleLobbyRewardPresenter> self(this);
  view.m_OnPressClose.AddListener(WeakClose(self));
  BuildRows(view);
  isInitialized = true;
}

// Nums 1, 1, 3, 5 with acquiredNum 3 give the rows 1, 3, 5 and acquiredIndex 1. The index also
// stays 0 when nothing is reached. Items are appended to rewardItems without clearing it, so this
// counts on running once per presenter.
void BattleLobbyRewardPresenter::BuildRows(WeekEndChallengeRewardView& view) {
  std::vector<RewardRow> rows;
  acquiredIndex = 0;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    size_t at = 0;
    while (at < rows.size() && rows[at].num != reward->num) ++at;
    if (at == rows.size()) rows.push_back({reward->num, {}});
    // The reached row is counted in rows: the one of the last reward reached.
    if (reward->num <= acquiredNum) acquiredIndex = static_cast<int32_t>(at);
    const std::string description = UI::T::_("BattleLobby_Reward_ItemDescription", {Korvet::Format("{0}", reward->num)});
    // A reward that yields no cell still keeps its row, since the row was added above.
    if (auto cell = CommonRewardViewItemModel::Build(reward->reward_type, reward->reward_id, reward->reward_num,
                                                     description, ConstDefines::CardDisplayType::Type_09,
                                                     ConstDefines::CardDetailPlace::GIFT))
      rows[at].cells.push_back(std::move(cell));
  }
  // Without a template rewardItems stays empty, and the scroll and the fade then find nothing to
  // work on.
  WeekEndChallengeRewardItem* templ = view.m_TemplateItem.get();
  if (!templ) return;
  eng::Transform* parent = templ->transform().parent();
  for (RewardRow& row : rows) {
    auto& item = eng::Instantiate(*templ, parent);
    item.Setup(*WeekEndChallengeRewardModel::Build(row.num, std::move(row.cells)), "BattleLobby_Reward_RewardCondition",
               acquiredNum);
    item.sceneObject().SetActive(true);
    eng::ui::CanvasGroup* group = item.sceneObject().GetComponent<eng::ui::CanvasGroup>();
    (group ? *group : item.sceneObject().AddComponent<eng::ui::CanvasGroup>()).alpha = 0.0f;
    rewardItems.emplace_back(&item);
  }
  templ->sceneObject().SetActive(false);
}

void BattleLobbyRewardPresenter::SetRowsAlpha(float value) {
  for (const auto& row : rewardItems)
    if (WeekEndChallengeRewardItem* item = row.get())
      if (auto* group = item->sceneObject().GetComponent<eng::ui::CanvasGroup>()) group->alpha = value;
}

void BattleLobbyRewardPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Loading:
      if (isInitialized) state.SetState(static_cast<int>(State::WaitTap), true);
      break;
    case State::WaitTap:
      // Row 0 needs no scroll; the upper bound covers a list that built no items.
      if (state.IsOnEnter() && acquiredIndex >= 1 && acquiredIndex < static_cast<int32_t>(rewardItems.size())) {
        WeekEndChallengeRewardItem* reached = rewardItems[static_cast<size_t>(acquiredIndex)].get();
        eng::Transform* container = reached ? reached->transform().parent() : nullptr;
        if (container) {
          eng::Vector3 at = container->localPosition();
          // The container moves opposite to the row's offset: a row at y -300 puts the container
          // at y 300.
          at.y = -reached->transform().localPosition().y;
          container->SetLocalPosition(at);
        }
      }
      if (alpha >= 1.0f) break;
      SetRowsAlpha(alpha);
      // Four units per second: at 60 frames a second each step adds about 0.067, so some 15 steps
      // reach 1.
      alpha += deltaTime() * 4.0f;
      if (alpha >= 1.0f) {
        alpha = 1.0f;
        SetRowsAlpha(1.0f);
      }
      break;
  }
}

}  // namespace Vantor
