/*
 * Gives a gift the reward model its row shows and the texts that go with it. The constructor turns
 * the gift's kind, id and amount into a CommonRewardViewItemModel, and the GiftRewardData queries
 * pass that model on to RewardUtility. The description is worked out anew on each call from the
 * master message and the gift's own text.
 */
#include "features/home/gift/GiftModel.h"

#include <array>
#include <utility>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/home/RewardUtility.h"

namespace Vantor {

std::string GiftRewardData::GetItemName() const {
  return reward ? RewardUtility::GetItemName(*reward, "Gift_ItemName") : std::string();
}

SequenceType GiftRewardData::GetRewardSequence() const { return RewardUtility::GetRewardSequence(reward.get()); }

bool GiftRewardData::IsLimitOverWhenReceived() const { return RewardUtility::IsLimitOverWhenReceived(reward.get()); }

std::shared_ptr<CommonRewardViewItemModel> GiftModel::BuildReward(int rewardType, int rewardId, int rewardNum,
                                                                  ConstDefines::CardDisplayType displayType) {
  return CommonRewardViewItemModel::Build(rewardType, rewardId, rewardNum, "", displayType,
                                          ConstDefines::CardDetailPlace::GIFT);
}

GiftModel::GiftModel(std::shared_ptr<PlayerData::TGift> _gift, GiftRewardDataPtr _rewardData)
    : gift(std::move(_gift)), rewardData(std::move(_rewardData)) {
  // Reward data handed in is kept, so a model can show something other than what its gift holds.
  if (rewardData) return;
  // Even a null gift gets a GiftRewardData, with a null reward inside, so rewardData is set once
  // the constructor ends.
  rewardData = std::make_shared<GiftRewardData>(
      gift ? BuildReward(gift->gift_type, gift->gift_id, gift->gift_num, ConstDefines::CardDisplayType::Type_09)
           : nullptr);
}

std::string GiftModel::GetItemDescription() const {
  std::string text;
  if (gift) {
    const std::string own = gift->message_text.value_or("");
    const auto master = MasterDataManager::MasterDataSet();
    const auto message = master ? master->GetMessage(gift->m_message_id) : nullptr;
    if (message) {
      const std::string format = message->text.value_or("");
      const std::array<Korvet::FormatArg, 1> args{Korvet::FormatArg(own)};
      std::string error;
      // For example, a master text "From the team: {0}" and the own text "Thanks" give "From the
      // team: Thanks".
      if (auto formatted = Korvet::TryFormat(format, args, &error)) {
        text = std::move(*formatted);
      } else {
        // A master text the formatter cannot read is shown as it stands rather than losing the row.
        Debug::LogWarning(Korvet::Format("ギフトメッセージ {0} を整形できません: {1}", gift->m_message_id, error));
        text = format;
      }
    } else {
      text = own;
    }
  }
  // Checked last, so a null gift, an empty own text and an empty master text all end at the same
  // default.
  return text.empty() ? UI::T::_("Gift_ItemDescriptionNoSetting") : text;
}

}  // namespace Vantor
