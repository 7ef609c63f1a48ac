/*
 * Stateless helpers that turn rewards into texts, a target screen or a limit check. Each works
 * from the reward's type first and looks at the id or the master item only where the type is not
 * enough. Texts go through the localisation lookup on every call, so nothing here has to be
 * refreshed when the language changes.
 */
#include "features/home/RewardUtility.h"

#include <array>
#include <cstdint>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MItem.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/RewardType.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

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
    // Numbers outside the listed kinds also end here, so the cast from a plain int needs no range
    // check before it.
    default: return "";
  }
  return UI::T::_(key);
}

std::string RewardUtility::GetItemName(const CommonRewardViewItemModel& reward, std::string_view nameKey) {
  std::string prefix;
  // SPECIAL has a label in GetTypeName but gets no prefix here; like items, it shows only the text
  // from nameKey.
  switch (reward.rewardType) {
    case RewardType::CARD:
    case RewardType::ICON:
    case RewardType::SLEEVE:
    case RewardType::TITLE:
    case RewardType::AVATAR:
      prefix = Korvet::Format("【{0}】", GetTypeName(static_cast<int>(reward.rewardType)));
      break;
    default: break;
  }
  return prefix + UI::T::_(nameKey, {reward.GetRewardName(), reward.num});
}

SequenceType RewardUtility::GetRewardSequence(const CommonRewardViewItemModel* reward) {
  if (!reward) return SequenceType::Home;
  switch (reward->rewardType) {
    case RewardType::ITEM:
      // The item type is read through rewardItem below, so a reward without its master item has to
      // leave first.
      if (!reward->rewardItem) return SequenceType::Home;
      switch (static_cast<ItemType>(reward->rewardItem->item_type)) {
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
      // Reached by any type without a case above, ITEM_SET included; the type's number is logged
      // and the player is sent Home.
      Debug::Log(Korvet::Format("存在しないリワードタイプ {0}", static_cast<int32_t>(reward->rewardType)));
      return SequenceType::Home;
  }
}

bool RewardUtility::IsLimitOverWhenReceived(const CommonRewardViewItemModel* reward) {
  if (!reward || reward->rewardType != RewardType::CARD) return false;
  const auto player = PlayerDataManager::PlayerDataSet();
  // Without player data the owned count is 0, so only the reward's own amount is measured. With a
  // limit of 10, for example, 8 owned plus 2 gives false and 8 plus 3 gives true.
  const int64_t owned = player ? player->HasCardNum(reward->rewardId) : 0;
  return owned + reward->num > ServerConst::MAX_CARD_POSSESSED();
}

std::string RewardUtility::GetReceiveItemsText(const std::vector<std::shared_ptr<CommonRewardViewItemModel>>& rewards) {
  struct Kind {
    RewardType type;
    int32_t id;
    const char* nameKey;  // null: the master item's own name
  };
  // Built anew each time: the names are looked up in the current language and master data.
  static constexpr std::array<Kind, 10> kKinds = {{
      {RewardType::ITEM, 1001, nullptr},
      {RewardType::ITEM, 2001, nullptr},
      {RewardType::ITEM, 3001, nullptr},
      {RewardType::CARD, 0, "Gift_BundleCard"},
      {RewardType::ICON, 0, "Gift_BundleIcon"},
      {RewardType::SLEEVE, 0, "Gift_BundleSleeve"},
      {RewardType::SPECIAL, 0, "Gift_BundleSpecial"},
      {RewardType::TITLE, 0, "Gift_BundleTitle"},
      {RewardType::AVATAR, 0, "Gift_BundleAvatar"},
      {static_cast<RewardType>(0), 0, "Gift_BundleOther"},
  }};
  // The last row is the catch-all, found by position, so new kinds must be inserted before it. A
  // row's place also decides its place in the text.
  constexpr size_t kOther = kKinds.size() - 1;
  std::array<int64_t, kKinds.size()> sums{};
  for (const auto& reward : rewards) {
    if (!reward) continue;
    size_t slot = kOther;
    // The first pass wants type and id to match, which picks out the three named items. The second
    // takes the row of the same type with id 0. Items 1001 with amounts 5 and 3 add up to 8 in
    // slot 0, a card with id 77 goes to slot 3, and item 4000, having no id 0 row, stays in slot
    // 9.
    for (size_t i = 0; i < kKinds.size(); ++i)
      if (kKinds[i].type == reward->rewardType && kKinds[i].id == reward->rewardId) {
        slot = i;
        break;
      }
    if (slot == kOther)
      for (size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].type == reward->rewardType && kKinds[i].id == 0) {
          slot = i;
          break;
        }
    sums[slot] += reward->num;
  }
  const auto master = MasterDataManager::MasterDataSet();
  std::string out;
  for (size_t i = 0; i < kKinds.size(); ++i) {
    if (sums[i] <= 0) continue;
    std::string name;
    if (kKinds[i].nameKey) {
      name = UI::T::_(kKinds[i].nameKey);
    } else if (auto item = master ? master->GetItem(kKinds[i].id) : nullptr) {
      // When the master data or the item is not found, the name stays empty but the line with its
      // amount is still written.
      name = item->name.value_or("");
    }
    if (!out.empty()) out += "\n";
    out += UI::T::_("Gift_ItemName", {name, sums[i]});
  }
  return out;
}

}  // namespace Vantor
