#pragma once
// One reward to show: its kind, id, count and the master record of that kind.

#include <cstdint>
#include <memory>
#include <string>

#include "core/app/ConstDefines.h"
#include "data/master/RewardType.h"

namespace MasterData {
struct MItem;
struct MCard;
struct MIcon;
struct MSleeve;
struct MSpecial;
struct MTitle;
struct MAvatar;
}  // namespace MasterData

namespace Vantor {

class CommonRewardViewItemModel {
 public:
  // Null for a kind outside ITEM..AVATAR, after the line "存在しないリワードタイプ {0}". An id missing from
  // the master data leaves its record null (the lookup logs it).
  static std::shared_ptr<CommonRewardViewItemModel> Build(int _rewardType, int _rewardId, int _rewardNum,
                                                          const std::string& _description,
                                                          ConstDefines::CardDisplayType _cardSizeType,
                                                          ConstDefines::CardDetailPlace _cardDetailPlace);

  // The record's name; empty when the record is missing or the kind is unknown (that one logged).
  std::string GetRewardName() const;
  std::string numStr() const;
  // The record of the kind was found.
  bool HasRecord() const;

  RewardType rewardType{};
  int32_t rewardId = 0;
  std::shared_ptr<const MasterData::MCard> rewardCard;
  std::shared_ptr<const MasterData::MItem> rewardItem;
  std::shared_ptr<const MasterData::MIcon> rewardIcon;
  std::shared_ptr<const MasterData::MSleeve> rewardSleeve;
  std::shared_ptr<const MasterData::MSpecial> rewardSpecial;
  std::shared_ptr<const MasterData::MTitle> rewardTitle;
  std::shared_ptr<const MasterData::MAvatar> rewardAvatar;
  int32_t num = 0;
  static inline const std::string numPrePosition = "×";
  std::string description;
  ConstDefines::CardDisplayType cardSizeType{};
  ConstDefines::CardDetailPlace cardDetailPlace{};
};

}  // namespace Vantor
