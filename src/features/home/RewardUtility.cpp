#include "features/home/RewardUtility.h"

#include "data/master/RewardType.h"
#include "ui/T.h"

namespace Vantor {

std::string RewardUtility::GetTypeName(int rewardType) {
  const char* key = nullptr;
  switch (static_cast<RewardType>(rewardType)) {
    case RewardType::CARD: key = "Common_ItemCard"; break;
    case RewardType::ICON: key = "Common_ItemIcon"; break;
    case RewardType::SLEEVE: key = "Common_ItemSleeve"; break;
    case RewardType::SPECIAL: key = "Common_ItemSpecial"; break;
    case RewardType::TITLE: key = "Common_ItemTitle"; break;
    case RewardType::AVATAR: key = "Common_ItemAvatar"; break;
    default: return "";
  }
  return UI::T::_(key);
}

}  // namespace Vantor
