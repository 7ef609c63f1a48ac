#pragma once
// The reward of a mission row: what it reads as, where it leads, and whether a card would pass the
// possession limit.

#include <memory>
#include <string>

#include "core/sequence/SequenceType.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

class MissionRewardData {
 public:
  MissionRewardData() = default;
  explicit MissionRewardData(std::shared_ptr<CommonRewardViewItemModel> reward) : reward1(std::move(reward)) {}

  // A mission's reward model: the kind, id and amount with an empty description, Type_05 and place MISSION.
  // Null for a kind outside ITEM..AVATAR (logged by the model's Build).
  static std::shared_ptr<CommonRewardViewItemModel> BuildReward(int rewardType, int rewardId, int rewardNum);

  // "【<kind>】" for CARD, ICON, SLEEVE, TITLE and AVATAR, then "Mission_ItemName" with the name and the amount;
  // empty without a reward model.
  std::string GetItemName() const;
  // The screen where the reward is used; Home without a reward model.
  SequenceType GetRewardSequence() const;
  // A card reward whose amount on top of the owned copies passes MAX_CARD_POSSESSED.
  bool IsLimitOverWhenReceived() const;

  std::shared_ptr<CommonRewardViewItemModel> reward1;
};

}  // namespace Vantor
