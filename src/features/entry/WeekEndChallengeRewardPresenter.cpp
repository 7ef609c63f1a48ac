/*
 * Shows what the win counts of the event earn, under the event's period. Once the view is loaded,
 * the presenter groups the rewards by win count, turns them into display cells and clones the
 * template row for each group. A row model carries the count with its cells; the row words the
 * heading, fills its fixed slots and lists the names as text. The row can also mark rewards as
 * won, but the presenter here asks for no marks.
 */
#include "features/entry/WeekEndChallengeRewardPresenter.h"

#include <algorithm>
#include <map>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Format.h"
#include "core/korvet/UnixTime.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "features/home/RewardUtility.h"
#include "platform/engine/assets/Instantiate.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

// Pads to two digits, so month 7 reads "07".
std::string RewardTwoDigits(int32_t value) { return Korvet::Format("{0:D2}", value); }

void ShowRewardPart(eng::SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

// ---- row model

std::shared_ptr<WeekEndChallengeRewardModel> WeekEndChallengeRewardModel::Build(
    int32_t winCount, std::vector<std::shared_ptr<CommonRewardViewItemModel>> itemModels) {
  auto model = std::make_shared<WeekEndChallengeRewardModel>();
  model->winCount = winCount;
  model->rewardList = std::move(itemModels);
  return model;
}

// Null cells are skipped. Two rewards named A and B first give "A\nB\n", and the trim leaves
// "A\nB"; with no cell at all the search finds nothing and the result is empty.
std::string WeekEndChallengeRewardModel::GetRewardText() const {
  std::string text;
  for (const auto& cell : rewardList)
    if (cell) text += RewardUtility::GetItemName(*cell, "WeekEndChallenge_RewardDescription") + "\n";
  const auto first = text.find_first_not_of("\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of("\r\n");
  return text.substr(first, last - first + 1);
}

// ---- row

void WeekEndChallengeRewardItem::Setup(const WeekEndChallengeRewardModel& model, const std::string& itemTitle,
                                       int32_t acquiredNum) {
  if (m_Title)
    m_Title->SetText(model.winCount != 0 ? UI::T::_(itemTitle, {model.winCount})
                                         : UI::T::_("WeekEndChallenge_RewardParticipationReward"));
  // The first test is needed for -1, which means that nothing is marked. With 2 wins reached, the
  // rows for 0 and 2 are marked and the row for 3 is not.
  const bool reached = acquiredNum >= 0 && acquiredNum >= model.winCount;
  for (size_t i = 0; i < m_ItemList.size(); ++i) {
    CommonRewardViewItem* slot = m_ItemList[i].get();
    if (!slot) continue;
    // Surplus rewards get no slot; they still appear in the text below.
    if (i >= model.rewardList.size()) {
      // Slots beyond the rewards are hidden, not left showing what the asset or an earlier setup
      // put there.
      slot->sceneObject().SetActive(false);
      continue;
    }
    slot->sceneObject().SetActive(true);
    slot->Setup(this, model.rewardList[i]);
    // With -1 this method leaves the slot's own mark untouched, whereas the row's mark below is
    // switched off.
    if (acquiredNum >= 0) ShowRewardPart(slot->m_GotObject.get(), reached);
  }
  ShowRewardPart(m_AcquiredObject.get(), reached);
  if (m_ItemText) m_ItemText->SetText(model.GetRewardText());
}

// ---- view

void WeekEndChallengeRewardView::Setup(const WeekEndChallengeViewModel& viewModel) {
  if (!m_OpenDateText || !viewModel.mWec) return;
  // A time that cannot be turned into local fields falls back to default fields, so the text is
  // still set. The start gives only month and day; the end adds hour and minute.
  const auto start = Korvet::UnixTime::DeviceLocalFields(viewModel.mWec->start_at).value_or(Korvet::CalendarFields{});
  const auto end = Korvet::UnixTime::DeviceLocalFields(viewModel.mWec->end_at).value_or(Korvet::CalendarFields{});
  m_OpenDateText->SetText(UI::T::_("WeekEndChallengeReward_Period",
                                   {RewardTwoDigits(start.month), RewardTwoDigits(start.day), RewardTwoDigits(end.month),
                                    RewardTwoDigits(end.day), RewardTwoDigits(end.hour), RewardTwoDigits(end.minute)}));
}

// ---- presenter

void WeekEndChallengeRewardPresenter::Setup(std::shared_ptr<WeekEndChallengeViewModel> _viewModel) {
  viewModel = std::move(_viewModel);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

std::shared_ptr<CommonRewardViewItemModel> WeekEndChallengeRewardPresenter::GetItemData(const MasterData::MWecReward& reward) {
  // Follows the same rule as the row heading: 0 wins means the reward is for taking part.
  const std::string description = reward.win_count != 0
                                      ? UI::T::_("WeekEndChallenge_RewardCondition", {reward.win_count})
                                      : UI::T::_("WeekEndChallenge_RewardParticipationReward");
  return CommonRewardViewItemModel::Build(reward.m_reward_type, reward.m_reward_id, reward.m_reward_num, description,
                                          ConstDefines::CardDisplayType::Type_09, ConstDefines::CardDetailPlace::GIFT);
}

void WeekEndChallengeRewardPresenter::OnLoaded(WeekEndChallengeRewardView& view) {
  if (viewModel) {
    view.Setup(*viewModel);
    BuildRows(view);
  }
  NodeRef<WeekEndChallengeRewardPresenter> self(this);
  view.m_OnPressClose.AddListener(WeakClose(self));
}

// Reads the model without checking it, so it may only be called once the model is known to be set,
// as OnLoaded does.
void WeekEndChallengeRewardPresenter::BuildRows(WeekEndChallengeRewardView& view) {
  WeekEndChallengeRewardItem* templ = view.m_TemplateItem.get();
  if (!templ) return;
  // The map sorts by win count, so the order of first occurrence is kept apart. Rewards for 3, 0,
  // 3 and 5 wins give the rows 3, 0, 5, the first with two cells.
  std::vector<int32_t> order;
  std::map<int32_t, std::vector<std::shared_ptr<CommonRewardViewItemModel>>> groups;
  for (const auto& reward : viewModel->rewards) {
    if (!reward) continue;
    auto [it, added] = groups.try_emplace(reward->win_count);
    if (added) order.push_back(reward->win_count);
    // A kind the client does not know has no cell; the row keeps the others.
    if (auto cell = GetItemData(*reward)) it->second.push_back(std::move(cell));
  }
  eng::Transform* parent = templ->transform().parent();
  for (int32_t winCount : order) {
    auto& row = eng::Instantiate(*templ, parent);
    row.Setup(*WeekEndChallengeRewardModel::Build(winCount, groups[winCount]), "WeekEndChallenge_RewardCondition", -1);
    row.sceneObject().SetActive(true);
  }
  // Hidden last, and also when there were no rewards, so the sample row never stays on screen. The
  // copies are switched on one by one above.
  templ->sceneObject().SetActive(false);
}

}  // namespace Vantor
