#pragma once
// The reward list of the weekend challenge (UIType WeekEndChallenge_Reward): the event's period and one row
// per win count, in the order the counts first occur; and the reward row, also used by the room lobby's
// first-match reward panel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tree/UIBaseBehaviour.h"
#include "data/master/WecRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonRewardViewItem.h"

namespace Vantor {

class CommonRewardViewItemModel;
class WeekEndChallengeViewModel;

// One row of rewards: the wins that earn them (0 for taking part) and their cells.
class WeekEndChallengeRewardModel {
 public:
  static std::shared_ptr<WeekEndChallengeRewardModel> Build(int32_t winCount,
                                                            std::vector<std::shared_ptr<CommonRewardViewItemModel>> itemModels);
  // One line per reward ("【type】" before the kinds that have a type name), trimmed of newlines at both ends.
  std::string GetRewardText() const;

  int32_t winCount = 0;
  std::vector<std::shared_ptr<CommonRewardViewItemModel>> rewardList;
};

class WeekEndChallengeRewardItem : public eng::ComponentT<WeekEndChallengeRewardItem, UIBaseBehaviour> {
 public:
  // `itemTitle`: the heading's text key; `acquiredNum`: the wins reached, or -1 when nothing is marked.
  void Setup(const WeekEndChallengeRewardModel& model, const std::string& itemTitle, int32_t acquiredNum);

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::SceneObject> m_AcquiredObject;
  std::vector<eng::Ref<CommonRewardViewItem>> m_ItemList;
  eng::Ref<eng::ui::Text> m_ItemText;
};

class WeekEndChallengeRewardView : public eng::ComponentT<WeekEndChallengeRewardView, AnimatorView> {
 public:
  void Setup(const WeekEndChallengeViewModel& viewModel);
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<WeekEndChallengeRewardItem> m_TemplateItem;
  eng::Ref<eng::ui::Text> m_OpenDateText;
  UIEvent::OnPressClose m_OnPressClose;
};

class WeekEndChallengeRewardPresenter : public UIPresenter<WeekEndChallengeRewardView> {
 public:
  static constexpr const char* kViewAsset = "UIWeeklyReward_FullScreen";
  enum class State : int32_t { WaitTap = 0 };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<WeekEndChallengeViewModel> viewModel);
  void OnLoaded(WeekEndChallengeRewardView& view) override;

  // One reward of the event as a cell, described by the wins it needs.
  static std::shared_ptr<CommonRewardViewItemModel> GetItemData(const MasterData::MWecReward& reward);

  std::shared_ptr<WeekEndChallengeViewModel> viewModel;

 private:
  void BuildRows(WeekEndChallengeRewardView& view);
};

}  // namespace Vantor
