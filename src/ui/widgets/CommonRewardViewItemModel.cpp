/*
 * Turns a raw reward kind and id into a model that holds the matching master record, and answers
 * questions about it. Build checks the kind, copies the display settings and looks up one record;
 * the other record pointers stay null. GetRewardName and HasRecord then switch on the same kind to
 * pick that pointer, so a new kind has to be added to all three switches.
 */
#include "ui/widgets/CommonRewardViewItemModel.h"

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataSet.h"
#include "ui/widgets/ViewItemData.h"

namespace Vantor {

namespace {

void LogUnknownKind(int kind) { Debug::Log(Korvet::Format("存在しないリワードタイプ {0}", kind)); }

template <class R>
std::string NameOf(const std::shared_ptr<const R>& record) {
  // Covers two gaps with the same empty string: no record at all, and a record whose optional name
  // is not set.
  return record ? record->name.value_or("") : std::string();
}

}  // namespace

std::shared_ptr<CommonRewardViewItemModel> CommonRewardViewItemModel::Build(
    int _rewardType, int _rewardId, int _rewardNum, const std::string& _description,
    ConstDefines::CardDisplayType _cardSizeType, ConstDefines::CardDetailPlace _cardDetailPlace) {
  // Tested on the plain integer, before the cast to RewardType, so the model never receives a kind
  // outside the range from here.
  if (_rewardType < static_cast<int>(RewardType::ITEM) || _rewardType > static_cast<int>(RewardType::AVATAR)) {
    LogUnknownKind(_rewardType);
    return nullptr;
  }
  auto model = std::make_shared<CommonRewardViewItemModel>();
  model->rewardType = static_cast<RewardType>(_rewardType);
  model->rewardId = _rewardId;
  model->num = _rewardNum;
  model->description = _description;
  model->cardSizeType = _cardSizeType;
  model->cardDetailPlace = _cardDetailPlace;
  const auto master = ViewItemData::Master();
  // Without master data the model is still returned: HasRecord is false and the name is empty, but
  // count and description can be shown.
  if (!master) {
    Debug::LogWarning(Korvet::Format("[Reward] no master data for {0}:{1}", _rewardType, _rewardId));
    return model;
  }
  // For example, kind CARD with id 101 and count 3 sets rewardCard from GetCard(101) and nothing
  // else among the records; numStr then gives "×3".
  switch (model->rewardType) {
    case RewardType::ITEM: model->rewardItem = master->GetItem(_rewardId); break;
    case RewardType::CARD: model->rewardCard = master->GetCard(_rewardId); break;
    case RewardType::ICON: model->rewardIcon = master->GetIcon(_rewardId); break;
    case RewardType::SLEEVE: model->rewardSleeve = master->GetSleeve(_rewardId); break;
    case RewardType::SPECIAL: model->rewardSpecial = master->GetSpecial(_rewardId); break;
    case RewardType::TITLE: model->rewardTitle = master->GetTitle(_rewardId); break;
    case RewardType::AVATAR: model->rewardAvatar = master->GetAvatar(_rewardId); break;
    default: break;
  }
  return model;
}

std::string CommonRewardViewItemModel::GetRewardName() const {
  switch (rewardType) {
    case RewardType::ITEM: return NameOf(rewardItem);
    case RewardType::CARD: return NameOf(rewardCard);
    case RewardType::ICON: return NameOf(rewardIcon);
    case RewardType::SLEEVE: return NameOf(rewardSleeve);
    case RewardType::SPECIAL: return NameOf(rewardSpecial);
    case RewardType::TITLE: return NameOf(rewardTitle);
    case RewardType::AVATAR: return NameOf(rewardAvatar);
    // The fields are public and a model can be made without Build, so a kind other than the seven
    // above can still arrive here.
    default: LogUnknownKind(static_cast<int>(rewardType)); return "";
  }
}

bool CommonRewardViewItemModel::HasRecord() const {
  switch (rewardType) {
    case RewardType::ITEM: return rewardItem != nullptr;
    case RewardType::CARD: return rewardCard != nullptr;
    case RewardType::ICON: return rewardIcon != nullptr;
    case RewardType::SLEEVE: return rewardSleeve != nullptr;
    case RewardType::SPECIAL: return rewardSpecial != nullptr;
    case RewardType::TITLE: return rewardTitle != nullptr;
    case RewardType::AVATAR: return rewardAvatar != nullptr;
    // Unlike GetRewardName, an unknown kind is answered quietly, without a log line.
    default: return false;
  }
}

std::string CommonRewardViewItemModel::numStr() const { return numPrePosition + Korvet::Format("{0}", num); }

}  // namespace Vantor
