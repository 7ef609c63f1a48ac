/*
 * Builds the reward model of a mission row and answers what it is called, where it leads and
 * whether it passes the limit by handing the held model to RewardUtility.
 */
#include "features/home/mission/MissionRewardData.h"

#include "features/home/RewardUtility.h"

namespace Vantor {

std::shared_ptr<CommonRewardViewItemModel> MissionRewardData::BuildReward(int rewardType, int rewardId,
                                                                          int rewardNum) {
  return CommonRewardViewItemModel::Build(rewardType, rewardId, rewardNum, "", ConstDefines::CardDisplayType::Type_05,
                                          ConstDefines::CardDetailPlace::MISSION);
}

std::string MissionRewardData::GetItemName() const {
  // The name lookup takes a reference, so null is answered here; the two queries below pass a
  // pointer instead.
  return reward1 ? RewardUtility::GetItemName(*reward1, "Mission_ItemName") : std::string();
}

SequenceType MissionRewardData::GetRewardSequence() const { return RewardUtility::GetRewardSequence(reward1.get()); }

bool MissionRewardData::IsLimitOverWhenReceived() const { return RewardUtility::IsLimitOverWhenReceived(reward1.get()); }

}  // namespace Vantor
