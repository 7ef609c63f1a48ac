#include "features/home/mission/MissionRewardData.h"

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MItem.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/home/RewardUtility.h"
#include "ui/T.h"

namespace Vantor {

std::shared_ptr<CommonRewardViewItemModel> MissionRewardData::BuildReward(int rewardType, int rewardId,
                                                                          int rewardNum) {
  return CommonRewardViewItemModel::Build(rewardType, rewardId, rewardNum, "", ConstDefines::CardDisplayType::Type_05,
                                          ConstDefines::CardDetailPlace::MISSION);
}

std::string MissionRewardData::GetItemName() const {
  if (!reward1) return "";
  std::string prefix;
  switch (reward1->rewardType) {
    case RewardType::CARD:
    case RewardType::ICON:
    case RewardType::SLEEVE:
    case RewardType::TITLE:
    case RewardType::AVATAR:
      prefix = Korvet::Format("【{0}】", RewardUtility::GetTypeName(static_cast<int>(reward1->rewardType)));
      break;
    default: break;
  }
  return prefix + UI::T::_("Mission_ItemName", {reward1->GetRewardName(), reward1->num});
}

SequenceType MissionRewardData::GetRewardSequence() const {
  if (!reward1) return SequenceType::Home;
  switch (reward1->rewardType) {
    case RewardType::ITEM:
      if (!reward1->rewardItem) return SequenceType::Home;
      switch (static_cast<ItemType>(reward1->rewardItem->item_type)) {
        case ItemType::PAID:
        case ItemType::CURRENCY:
        case ItemType::TICKET: return SequenceType::CardShop;
        case ItemType::MATERIAL: return SequenceType::Deck;
        default: return SequenceType::Home;
      }
    case RewardType::CARD:
    case RewardType::SLEEVE:
    case RewardType::AVATAR: return SequenceType::Deck;
    case RewardType::ICON:
    case RewardType::TITLE: return SequenceType::Menu;
    case RewardType::SPECIAL: return SequenceType::Multi;
    default:
      Debug::Log(Korvet::Format("存在しないリワードタイプ {0}", static_cast<int32_t>(reward1->rewardType)));
      return SequenceType::Home;
  }
}

bool MissionRewardData::IsLimitOverWhenReceived() const {
  if (!reward1 || reward1->rewardType != RewardType::CARD) return false;
  const auto player = PlayerDataManager::PlayerDataSet();
  const int64_t owned = player ? player->HasCardNum(reward1->rewardId) : 0;
  return owned + reward1->num > ServerConst::MAX_CARD_POSSESSED();
}

}  // namespace Vantor
