#pragma once
// The first-match reward list of the room lobby (UIType Lobby_CheckReward) over the weekend challenge's
// reward view: one row per match count in the order the counts first occur, scrolled to the row reached,
// the rows fading in over a quarter of a second.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/master/WecRecords.h"
#include "features/entry/WeekEndChallengeRewardPresenter.h"
#include "platform/engine/core/Ref.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class BattleLobbyRewardPresenter : public UIPresenter<WeekEndChallengeRewardView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_LobbyReward_FullScreen";
  enum class State : int32_t { Loading = 0, WaitTap = 1 };
  using Rewards = std::vector<std::shared_ptr<MasterData::MFirstMatchCampaignReward>>;

  using UIPresenter::UIPresenter;

  void Setup(Rewards _rewards, int32_t _acquiredNum);
  void OnLoaded(WeekEndChallengeRewardView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Rewards rewards;
  std::vector<eng::Ref<WeekEndChallengeRewardItem>> rewardItems;
  int32_t acquiredNum = 0;
  int32_t acquiredIndex = 0;
  bool isInitialized = false;
  float alpha = 0.0f;

 private:
  void BuildRows(WeekEndChallengeRewardView& view);
  void SetRowsAlpha(float value);
};

}  // namespace Vantor
