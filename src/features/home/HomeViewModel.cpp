#include "features/home/HomeViewModel.h"

#include <algorithm>

#include "core/app/VM.h"
#include "core/app/_TimeData.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "ui/T.h"

namespace Vantor {

namespace {

std::shared_ptr<HomeFirstPurchaseCellData> FirstPurchaseCell(const MasterData::MasterDataSet& master,
                                                             const PlayerData::PlayerDataSet* player,
                                                             const TimeData& now) {
  const auto products = master.GetFirstPurchaseList(now);
  if (products.empty()) return nullptr;
  auto cell = std::make_shared<HomeFirstPurchaseCellData>();
  cell->canReceive = false;
  cell->allFinished = true;
  for (const auto& product : products) {
    if (!product) continue;
    auto status = player ? player->GetFirstPurchaseStatus(product->id) : nullptr;
    if (!status) {
      cell->canReceive = true;
      cell->allFinished = false;
      continue;
    }
    if (status->received != product->receive_limit) cell->allFinished = false;
    if (product->receive_type == 1 && status->received != product->receive_limit &&
        !Utility::_TimeData::IsSameDay(TimeData::CreateTimeData(static_cast<int64_t>(status->received_at_unix)), now))
      cell->canReceive = true;
  }
  return cell;
}

}  // namespace

std::shared_ptr<HomeViewModel> HomeViewModel::Build(VM* vm, const std::shared_ptr<HomeGet::ResponseData>& homeData,
                                                    const std::shared_ptr<MissionNewbieList::ResponseData>& /*newbie*/,
                                                    const std::shared_ptr<ConnectionDatas::LoginBonus::Result>& loginBonus,
                                                    std::shared_ptr<MasterData::MRoulette>* roulette) {
  auto model = std::make_shared<HomeViewModel>();
  const HomeGet::ResponseData counts = homeData ? *homeData : HomeGet::ResponseData{};
  model->gift = {UI::T::_("Home_GiftButton"), counts.gift_new};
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
    model->isOpenWeekEndChallenge = master->GetOpenMWec(now) != nullptr;
  }

  model->loginBonus = std::make_shared<HomeLoginBonusCellData>();
  if (loginBonus) {
    const bool noBonus = !loginBonus->received_bonus_list || loginBonus->received_bonus_list->empty();
    const bool noUrgent = !loginBonus->urgent_information_list || loginBonus->urgent_information_list->empty();
    model->loginBonus->isReceived = noBonus && noUrgent;
    model->loginBonus->show = loginBonus->exist_login_bonus;
  }

  if (player) {
    if (player->t_player) model->ratingPoint = player->t_player->rating_point;
    if (player->t_player_status) model->rankMatchPaneltyTimeAtUnix = player->t_player_status->rank_match_lock_time_at_unix;
  }
  if (vm && vm->remoteSettings) {
    model->isEnableMirrativ = vm->remoteSettings->value().m_EnableMirrativ;
    model->isEnbaleReplay = vm->remoteSettings->value().m_EnableReplay;
  }
  return model;
}

}  // namespace Vantor
