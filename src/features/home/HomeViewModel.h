#pragma once
// What the home view shows, built once when the view has loaded: badge counts from the badge batch, the
// banners, notices and promotion images open now, the first purchase and login bonus cells and the
// player's rating and rank-match lock.

#include <cstdint>
#include <memory>
#include <vector>

#include "api/HomeGet.h"
#include "api/LoginBonus.h"
#include "api/MissionNewbieList.h"
#include "core/korvet/TimeData.h"
#include "data/master/GachaRecords.h"
#include "data/master/HomeRecords.h"
#include "data/master/MasterDataFwd.h"
#include "data/master/PassportRecords.h"
#include "data/player/PlayerDataSet.h"
#include "ui/widgets/CommonBadgeIcon.h"

namespace Vantor {

class VM;

struct HomeBannerCellData {
  std::shared_ptr<MasterData::MBannerItem> banner;
};
struct HomeNotificationCellData {
  std::shared_ptr<MasterData::MNotification> notification;
};
struct HomeSideBarCellData {
  bool isPurchased = false;
  int32_t passportId = 0;
  std::shared_ptr<PlayerData::TPassport> tpassport;
  std::shared_ptr<MasterData::MPassportShop> mpassport;
};
struct HomeFirstPurchaseCellData {
  bool allFinished = false;
  bool canReceive = false;
};
struct HomeLoginBonusCellData {
  bool isReceived = false;
  bool show = false;
};

class HomeViewModel {
 public:
  using SideBarCells = std::vector<std::shared_ptr<HomeSideBarCellData>>;
  // The side bar cells of the open passport products, each paired with the player's row of it (a row with
  // id -1 and period 0 for one not held); null while SHOP_PASSPORT is limited or nothing is open.
  static std::shared_ptr<SideBarCells> SideBarCellsOf(const MasterData::MasterDataSet& master,
                                                      const PlayerData::PlayerDataSet* player, const TimeData& now);

  // Master data and player data may be absent: the lists are empty and the counts 0 then.
  static std::shared_ptr<HomeViewModel> Build(VM* vm, const std::shared_ptr<HomeGet::ResponseData>& homeData,
                                              const std::shared_ptr<MissionNewbieList::ResponseData>& newbie,
                                              const std::shared_ptr<ConnectionDatas::LoginBonus::Result>& loginBonus,
                                              std::shared_ptr<MasterData::MRoulette>* roulette);

  CommonBadgeViewModel gift;
  CommonBadgeViewModel information;
  CommonBadgeViewModel friend_;
  CommonBadgeViewModel mission;
  std::vector<std::shared_ptr<HomeBannerCellData>> banners;
  std::vector<std::shared_ptr<HomeNotificationCellData>> notifications;
  std::vector<std::shared_ptr<MasterData::MPromoImage>> promoImages;
  std::shared_ptr<std::vector<std::shared_ptr<HomeSideBarCellData>>> passports;  // null: the side bar rule did not run
  std::shared_ptr<HomeFirstPurchaseCellData> firstPurchase;  // null: no first purchase product open
  std::shared_ptr<HomeLoginBonusCellData> loginBonus;
  int32_t ratingPoint = 0;
  int64_t rankMatchPaneltyTimeAtUnix = 0;
  bool isNewbieMission = false;
  bool isEnableMirrativ = false;
  bool isEnbaleReplay = false;
  bool isEnableRoulette = false;
  bool isAllClearNewbieMission = false;
  bool isOpenWeekEndChallenge = false;
  bool isReceivedAllFirstPurchase = false;
  int32_t WecPoints = 0;
};

}  // namespace Vantor
