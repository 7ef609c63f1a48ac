#pragma once
// One gift of the gift box with the reward it shows, and a row of the gift lists.

#include <memory>
#include <string>

#include "core/sequence/SequenceType.h"
#include "data/player/ShopRecords.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

class GiftRewardData {
 public:
  GiftRewardData() = default;
  explicit GiftRewardData(std::shared_ptr<CommonRewardViewItemModel> _reward) : reward(std::move(_reward)) {}

  // "【<kind>】" for CARD, ICON, SLEEVE, TITLE and AVATAR, then "Gift_ItemName" with the name and the amount;
  // empty without a reward model.
  std::string GetItemName() const;
  // The screen where the reward is used; Home without a reward model.
  SequenceType GetRewardSequence() const;
  // A card reward whose amount on top of the owned copies passes MAX_CARD_POSSESSED.
  bool IsLimitOverWhenReceived() const;

  // Null for a reward kind the client does not know (its Build logged it).
  std::shared_ptr<CommonRewardViewItemModel> reward;
};

using GiftRewardDataPtr = std::shared_ptr<GiftRewardData>;

class GiftModel {
 public:
  // Without reward data the gift's own reward is shown (Type_09, place GIFT).
  explicit GiftModel(std::shared_ptr<PlayerData::TGift> _gift, GiftRewardDataPtr _rewardData = nullptr);

  // A reward of the gift box: the kind, id and amount with an empty description.
  static std::shared_ptr<CommonRewardViewItemModel> BuildReward(int rewardType, int rewardId, int rewardNum,
                                                                ConstDefines::CardDisplayType displayType);

  // The master message (when the gift names one that exists) formatted with the gift's own text as {0},
  // else that text alone; "Gift_ItemDescriptionNoSetting" when it comes out empty. A master text that does
  // not format is shown as it stands, with a warning.
  std::string GetItemDescription() const;

  std::shared_ptr<PlayerData::TGift> gift;
  GiftRewardDataPtr rewardData;
};

using GiftModelPtr = std::shared_ptr<GiftModel>;

// `bundle`: a row of the receive-all result, whose button leads to where the reward is used.
struct GiftReceiveScrollCellData {
  GiftModelPtr gift;
  bool bundle = false;
  bool operator==(const GiftReceiveScrollCellData&) const = default;
};

}  // namespace Vantor
