/*
 * Gathers what the home screen shows into one HomeViewModel, taken at a single moment. Build
 * combines the fetched responses with master data, player data and the remote settings, and each
 * source may be missing, in which case its fields keep their defaults. The helpers above it work
 * out the derived parts: the first purchase flags, the beginner mission completion and the side
 * bar cells. They read the data sets without changing them, and those that depend on time share
 * one `now`, so the parts agree with each other. HomeView::Setup then consumes the result.
 */
#include "features/home/HomeViewModel.h"

#include <algorithm>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/app/_TimeData.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"

namespace Vantor {

namespace {

std::shared_ptr<HomeFirstPurchaseCellData> FirstPurchaseCell(const MasterData::MasterDataSet& master,
                                                             const PlayerData::PlayerDataSet* player,
                                                             const TimeData& now) {
  const auto products = master.GetFirstPurchaseList(now);
  // Null means no product is on offer, which differs from a cell with allFinished set.
  if (products.empty()) return nullptr;
  auto cell = std::make_shared<HomeFirstPurchaseCellData>();
  cell->canReceive = false;
  // Starts true and is cleared by the first product with something left, so it survives only if
  // each product has reached its limit.
  cell->allFinished = true;
  for (const auto& product : products) {
    if (!product) continue;
    auto status = player ? player->GetFirstPurchaseStatus(product->id) : nullptr;
    // No status row, or no player data at all, counts as never received: the product can be
    // received now, whatever its receive_type.
    if (!status) {
      cell->canReceive = true;
      cell->allFinished = false;
      continue;
    }
    if (status->received != product->receive_limit) cell->allFinished = false;
    // With receive_type 1, a limit of 3 and 1 received yesterday, the product can be received
    // again. If that one was received today, canReceive stays as it was, but allFinished is
    // already false, so the entry remains visible.
    if (product->receive_type == 1 && status->received != product->receive_limit &&
        !Utility::_TimeData::IsSameDay(TimeData::CreateTimeData(static_cast<int64_t>(status->received_at_unix)), now))
      cell->canReceive = true;
  }
  return cell;
}

// One of the master beginner missions' last sheet is among the completed sheets.
bool AllNewbieSheetsDone(const MasterData::MasterDataSet& master,
                         const std::shared_ptr<MissionNewbieList::ResponseData>& newbie) {
  // Without the completed sheet list nothing counts as done, so a null response gives false.
  if (!master.IsNewbieMission() || !newbie || !newbie->result || !newbie->result->complete_sheet_no_list) return false;
  if (!master.m_newbie_mission_list || master.m_newbie_mission_list->empty()) return false;
  // `any` lets the first row set the value, so the maximum doesn't depend on the starting 0.
  // Sheets 1, 1, 2, 3 give last = 3, and the answer is whether 3 is in the completed list.
  int32_t last = 0;
  bool any = false;
  for (const auto& row : *master.m_newbie_mission_list) {
    if (!row) continue;
    last = any ? std::max(last, row->sheet_no) : row->sheet_no;
    any = true;
  }
  // With null rows only, there is no last sheet, and 0 must not be searched for.
  if (!any) return false;
  const auto& done = *newbie->result->complete_sheet_no_list;
  return std::find(done.begin(), done.end(), last) != done.end();
}

}  // namespace

// Builds the side bar list in a fixed order. HomeSideBarViewItem::Setup uses only the front cell,
// so what is pushed first decides which cell the button gets.
std::shared_ptr<HomeViewModel::SideBarCells> HomeViewModel::SideBarCellsOf(const MasterData::MasterDataSet& master,
                                                                           const PlayerData::PlayerDataSet* player,
                                                                           const TimeData& now) {
  // An active passport shop limit removes all cells, including those for passports the player
  // holds.
  if (master.GetActionLimit(ActionLimitType::SHOP_PASSPORT, now)) return nullptr;
  const auto products = master.GetPassportShopList(now);
  if (products.empty()) return nullptr;
  struct Pair {
    std::shared_ptr<MasterData::MPassportShop> shop;
    std::shared_ptr<PlayerData::TPassport> held;
  };
  std::vector<Pair> pairs;
  for (const auto& product : products) {
    if (!product) continue;
    auto held = player ? player->GetPassport(product->id) : nullptr;
    // A product the player has no record of gets a new one with id -1, so the code below can read
    // pair.held without a null check.
    if (!held) {
      held = std::make_shared<PlayerData::TPassport>();
      held->id = -1;
      held->m_passport_shop_id = product->id;
    }
    pairs.push_back({product, held});
  }
  // From here the result is not null but can still be empty, for example when no product has type
  // 1, 2 or 3; the side bar treats both alike.
  auto cells = std::make_shared<SideBarCells>();
  const auto purchased = [&cells](const Pair& pair) {
    cells->push_back(std::make_shared<HomeSideBarCellData>(HomeSideBarCellData{true, pair.shop->id, pair.held, pair.shop}));
  };
  // A sale cell is a default HomeSideBarCellData with no product set.
  const auto sale = [&cells] { cells->push_back(std::make_shared<HomeSideBarCellData>()); };
  // Returns pointers into `pairs`, which stay valid only because `pairs` is complete by now;
  // adding to it later could leave them dangling.
  const auto ofType = [&pairs](int32_t type) {
    std::vector<const Pair*> out;
    for (const Pair& pair : pairs)
      if (pair.shop->passport_type == type) out.push_back(&pair);
    return out;
  };
  const auto anyUnheld = [](const std::vector<const Pair*>& list) {
    // A period below 1 counts as not held, even when the player has a record.
    return std::any_of(list.begin(), list.end(), [](const Pair* pair) { return pair->held->period < 1; });
  };
  bool hasSale = false;
  // A type 1 product shuts out type 2 altogether, and only the first of type 1 is listed. Type 3
  // is handled separately and follows either of them.
  if (const auto first = ofType(1); !first.empty()) {
    purchased(*first.front());
  } else if (const auto second = ofType(2); !second.empty()) {
    if (anyUnheld(second)) {
      sale();
      hasSale = true;
    }
    for (const Pair* pair : second) purchased(*pair);
  }
  if (const auto third = ofType(3); !third.empty()) {
    // At most one sale cell is made. With one unheld product each of types 2 and 3 the list is
    // sale, type 2, type 3; with type 3 alone it is sale, type 3.
    if (anyUnheld(third) && !hasSale) sale();
    for (const Pair* pair : third) purchased(*pair);
  }
  return cells;
}

// `roulette` is an optional output: pass null when it isn't wanted. It is written only when master
// data is present.
std::shared_ptr<HomeViewModel> HomeViewModel::Build(VM* vm, const std::shared_ptr<HomeGet::ResponseData>& homeData,
                                                    const std::shared_ptr<MissionNewbieList::ResponseData>& newbie,
                                                    const std::shared_ptr<ConnectionDatas::LoginBonus::Result>& loginBonus,
                                                    std::shared_ptr<MasterData::MRoulette>* roulette) {
  auto model = std::make_shared<HomeViewModel>();
  // A copy, or a default response when the fetch gave none, so the lines below need no null
  // checks.
  const HomeGet::ResponseData counts = homeData ? *homeData : HomeGet::ResponseData{};
  model->gift = {UI::T::_("Home_GiftButton"), counts.gift_new};
  // The flag becomes 1 or 0 to fit the badge's test for a count above 0.
  model->information = {UI::T::_("Home_InformationButton"), counts.info_new ? 1 : 0};
  model->friend_ = {UI::T::_("Home_FriendButton"), counts.friend_new};
  model->mission = {UI::T::_("Home_MissionButton"), counts.mission_new};

  const TimeData now = TimeData::CreateTimeDataFromNow();
  auto master = MasterDataManager::MasterDataSet();
  auto player = PlayerDataManager::PlayerDataSet();
  if (master) {
    for (const auto& banner : master->GetBannerList(now))
      model->banners.push_back(std::make_shared<HomeBannerCellData>(HomeBannerCellData{banner}));
    auto notices = master->GetNotificationList(now);
    // Null entries sort as 0 and equal values keep the master's order: sort values 2, null, 1 come
    // out as null, 1, 2. The promo images below follow the same rule.
    std::stable_sort(notices.begin(), notices.end(),
                     [](const auto& a, const auto& b) { return (a ? a->sort : 0) < (b ? b->sort : 0); });
    for (const auto& notice : notices)
      model->notifications.push_back(std::make_shared<HomeNotificationCellData>(HomeNotificationCellData{notice}));
    model->promoImages = master->GetPromoImageList(now);
    std::stable_sort(model->promoImages.begin(), model->promoImages.end(),
                     [](const auto& a, const auto& b) { return (a ? a->sort : 0) < (b ? b->sort : 0); });
    model->firstPurchase = FirstPurchaseCell(*master, player.get(), now);
    model->isNewbieMission = master->IsNewbieMission();
    std::shared_ptr<MasterData::MRoulette> open;
    model->isEnableRoulette = master->TryGetOpenRoulette(open);
    if (roulette) *roulette = open;
    // HomeView::Setup uses this flag to choose between the rank match button and the weekend
    // challenge button.
    model->isOpenWeekEndChallenge = master->GetOpenMWec(now) != nullptr;
    model->passports = SideBarCellsOf(*master, player.get(), now);
    model->isAllClearNewbieMission = AllNewbieSheetsDone(*master, newbie);
  }

  // Made even without a response, so readers of the model always find a cell, with its default
  // values in that case.
  model->loginBonus = std::make_shared<HomeLoginBonusCellData>();
  if (loginBonus) {
    const bool noBonus = !loginBonus->received_bonus_list || loginBonus->received_bonus_list->empty();
    const bool noUrgent = !loginBonus->urgent_information_list || loginBonus->urgent_information_list->empty();
    // Counts as received only when both lists are null or empty; one urgent notice is enough to
    // make it false.
    model->loginBonus->isReceived = noBonus && noUrgent;
    model->loginBonus->show = loginBonus->exist_login_bonus;
  }

  if (player) {
    // Each record is checked by itself, so a missing t_player_status still leaves the rating
    // filled in.
    if (player->t_player) model->ratingPoint = player->t_player->rating_point;
    if (player->t_player_status) model->rankMatchPaneltyTimeAtUnix = player->t_player_status->rank_match_lock_time_at_unix;
  }
  // Without a VM or its remote settings both switches keep the model's defaults.
  if (vm && vm->remoteSettings) {
    model->isEnableMirrativ = vm->remoteSettings->value().m_EnableMirrativ;
    model->isEnbaleReplay = vm->remoteSettings->value().m_EnableReplay;
  }
  return model;
}

}  // namespace Vantor
