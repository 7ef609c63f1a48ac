/*
 * Joins master offers with the player's rows into the models the screens read, and works out when
 * an offer ends. The store's Build filters and sorts the player's rows first, then has
 * OneTimeModel::Build gather prices, rewards and a deck for each offer left. The result is a
 * snapshot taken at one server time, so it has to be built again to drop offers that are bought or
 * run out later.
 */
#include "features/shop/onetime/OneTimeModel.h"

#include <algorithm>

#include "assets/T.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/RewardType.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor {

// Never returns null: without a master record only the start time is filled, and without the
// master data set the lists stay empty.
std::shared_ptr<OneTimeModel> OneTimeModel::Build(const std::shared_ptr<MasterData::MOneTimeShop>& master,
                                                  const std::shared_ptr<PlayerData::TOneTimeShop>& row) {
  auto model = std::make_shared<OneTimeModel>();
  model->moneTimeShop = master;
  model->start_at_unix = row ? row->start_at_unix : 0;
  if (!master) return model;
  model->id = master->id;
  auto set = MasterDataManager::MasterDataSet();
  if (!set) return model;
  // Master order is kept, since FirstConsumption takes the front entry. The first field is the
  // option's own id, which FindConsumption looks up, not the item's.
  for (const auto& option : set->GetOneTimeConsumptionList(master->id))
    if (option) model->consumptionDict.push_back({option->id, option->consumption_id, option->consumption_num});
  for (const auto& reward : set->GetOneTimeRewardList(master->id))
    if (reward) model->rewardList.push_back(reward);
  // An item reward leads to a deck when some deck price is paid with that item. The first matching
  // price decides, and the break leaves only the inner loop.
  for (const auto& reward : model->rewardList) {
    if (reward->GetRewardType() != RewardType::ITEM || !set->m_deck_build_consumption_list) continue;
    for (const auto& price : *set->m_deck_build_consumption_list)
      if (price && price->consumption_id == reward->reward_id) {
        // A later matching reward replaces an earlier one.
        model->mDeckBuild = set->GetDeckBuild(price->deck_build_id);
        break;
      }
  }
  return model;
}

int64_t OneTimeModel::end_at_unix() const {
  if (!moneTimeShop) return 0;
  const int64_t masterEnd = moneTimeShop->end_at;
  if (!HasPersonalLimit()) return masterEnd;
  // With a start at 1000 and 30 minutes this gives 2800. A master end of 2000 then wins, while one
  // of 0 means no master end and leaves 2800. The minutes are widened before the multiplication so
  // that it is done in 64 bits.
  const int64_t personal = start_at_unix + static_cast<int64_t>(moneTimeShop->valid_time) * 60;
  return masterEnd >= 1 && masterEnd < personal ? masterEnd : personal;
}

bool OneTimeModel::isTimeLimit() const { return moneTimeShop && (HasPersonalLimit() || moneTimeShop->end_at > 0); }

// The pointer leads into consumptionDict, so it holds only while the model lives and that list is
// unchanged. An unknown id gives null.
const OneTimeModel::Consumption* OneTimeModel::FindConsumption(int32_t consumptionId) const {
  for (const Consumption& option : consumptionDict)
    if (option.id == consumptionId) return &option;
  return nullptr;
}

std::shared_ptr<ShopOneTimeStoreViewModel> ShopOneTimeStoreViewModel::Build() {
  auto model = std::make_shared<ShopOneTimeStoreViewModel>();
  auto master = MasterDataManager::MasterDataSet();
  auto players = PlayerDataManager::PlayerDataSet();
  if (!master || !players) return model;
  const int64_t now = TimeData::NowTimestamp();
  using Pair = std::pair<std::shared_ptr<MasterData::MOneTimeShop>, std::shared_ptr<PlayerData::TOneTimeShop>>;
  std::vector<Pair> listed;
  for (const auto& row : players->GetOneTimeShopList()) {
    if (!row || row->purchased || row->start_at_unix <= 0) continue;
    auto shop = master->GetOneTimeShop(row->m_one_time_shop_id);
    if (!shop || !shop->IsOpened(now)) continue;
    // The limit itself is already too late: with 10 minutes an offer is listed at 599 s after its
    // start and gone at 600 s.
    if (shop->valid_time >= 1 && now - row->start_at_unix >= static_cast<int64_t>(shop->valid_time) * 60) continue;
    listed.emplace_back(shop, row);
  }
  std::stable_sort(listed.begin(), listed.end(), [](const Pair& a, const Pair& b) { return a.first->sort < b.first->sort; });
  for (const auto& [shop, row] : listed) model->oneTimes.push_back(OneTimeModel::Build(shop, row));
  return model;
}

std::shared_ptr<OneTimeModel> ShopOneTimeStoreViewModel::Find(int32_t oneTimeId) const {
  for (const auto& offer : oneTimes)
    if (offer && offer->id == oneTimeId) return offer;
  return nullptr;
}

// 93784 s left splits into 1 day, 2 hours, 3 minutes and 4 seconds, and the day text shows the
// first three. Check isTimeLimit first, as an end of 0 reads here as long past.
std::string GetOneTimeLimitText(int64_t end) {
  const int64_t span = end - TimeData::NowTimestamp();
  const int64_t days = span / 86400;
  const int64_t hours = span % 86400 / 3600;
  const int64_t minutes = span % 3600 / 60;
  const int64_t seconds = span % 60;
  if (days >= 1) return UI::T::_("OneTimeShop_TimeLimitDay", {days, hours, minutes});
  if (hours >= 1) return UI::T::_("OneTimeShop_TimeLimitHour", {hours, minutes});
  if (minutes >= 1) return UI::T::_("OneTimeShop_TimeLimitMinute", {std::max<int64_t>(0, minutes)});
  // Past the end the parts are zero or negative, because division truncates toward zero, so every
  // test above fails and the text shows 0 seconds.
  return UI::T::_("OneTimeShop_TimeLimitSecond", {std::max<int64_t>(0, seconds)});
}

}  // namespace Vantor
