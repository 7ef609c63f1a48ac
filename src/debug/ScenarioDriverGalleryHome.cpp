// The gallery's openers of Home's dialogs whose model a flow builds: the gift box's and the missions' receive-all
// confirmations and results, a mission change, a friend request, an item toast, a copy's toast, the maintenance
// notice, the download question and the account dialogs. Each is built from the demo's records the way its flow
// builds it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/FriendList.h"
#include "api/LoginBonus.h"
#include "api/MissionListGet.h"
#include "api/TitleMaintenance.h"
#include "assets/T.h"
#include "core/app/MaintenanceWindowType.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/MissionRecords.h"
#include "core/sequence/SequenceType.h"
#include "data/player/AccountRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/ShopRecords.h"
#include "data/player/TPlayer.h"
#include "debug/GalleryOpeners.h"
#include "features/home/ItemToastModel.h"
#include "features/home/ItemToastPresenter.h"
#include "features/home/LoginBonusPresenter.h"
#include "features/home/friend/FriendRequestConfirmPresenter.h"
#include "features/home/gift/GiftBundleDialogs.h"
#include "features/home/gift/GiftModel.h"
#include "features/home/mission/IMissionModel.h"
#include "features/home/mission/MissionDialogs.h"
#include "features/home/mission/MissionRewardData.h"
#include "features/home/mission/NewbieMissionPresenter.h"
#include "features/home/mission/NewbieMissionViewModel.h"
#include "features/home/profile/MenuChangeIconPresenters.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/account/AccountCheckPresenter.h"
#include "features/title/account/AccountDialogs.h"
#include "features/title/account/AccountSwitchScreens.h"
#include "features/title/account/HarwickIdScreens.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/download/DownloadViews.h"
#include "core/screen/IUIPresenter.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastPresenter.h"
#include "ui/toast/ToastType.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace Vantor {

namespace {

// The demo's items (master.json): Old Map, Gold and Craft Dust; its first card.
constexpr int32_t kOldMap = 1001;
constexpr int32_t kGold = 2001;
constexpr int32_t kCraftDust = 3001;
constexpr int32_t kFirstCard = 1;

// Waiting gifts as the gift box lists them: each shows its own reward.
std::vector<GiftModelPtr> DemoGifts() {
  struct Row {
    int32_t type, id, num;
  };
  const Row rows[] = {{1, kGold, 300}, {1, kOldMap, 2}, {2, kFirstCard, 1}};
  std::vector<GiftModelPtr> gifts;
  int64_t giftId = 1;
  for (const Row& row : rows) {
    auto gift = std::make_shared<PlayerData::TGift>();
    gift->id = giftId++;
    gift->gift_type = row.type;
    gift->gift_id = row.id;
    gift->gift_num = row.num;
    gifts.push_back(std::make_shared<GiftModel>(gift));
  }
  return gifts;
}

// The demo's daily missions 201 and 202, cleared and not yet received, as the missions screen lists them.
std::vector<MissionModelPtr> DemoMissions() {
  std::vector<MissionModelPtr> missions;
  for (int32_t id : {201, 202}) {
    auto data = std::make_shared<MissionListGet::MissionData>();
    data->id = id;
    data->can_receive = true;
    data->num = 1;
    missions.push_back(std::make_shared<MissionModelMission>(data));
  }
  return missions;
}

std::vector<std::shared_ptr<MissionRewardData>> DemoMissionRewards() {
  std::vector<std::shared_ptr<MissionRewardData>> rewards;
  for (const MissionModelPtr& mission : DemoMissions())
    if (mission->rewardData()) rewards.push_back(mission->rewardData());
  return rewards;
}

// The demo's master data has no beginner missions: one sheet of three (a battle, a deck, a pack) is laid over it
// when the beginner missions open, as their screen's tests lay theirs; a master data that has some keeps its own.
void WithBeginnerSheet() {
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || (master->m_newbie_mission_list && !master->m_newbie_mission_list->empty())) return;
  struct Row {
    int32_t position;
    const char* text;
    int32_t rewardId, rewardNum;
    SequenceType sequence;
  };
  const Row rows[] = {{1, "Win a free battle", kGold, 300, SequenceType::Multi},
                      {2, "Build and save a deck", kCraftDust, 50, SequenceType::Deck},
                      {3, "Open a card pack", kOldMap, 1, SequenceType::Shop}};
  auto set = std::make_shared<MasterData::MasterDataSet>(*master);
  std::vector<std::shared_ptr<MasterData::MNewbieMission>> sheet;
  for (const Row& row : rows) {
    auto mission = std::make_shared<MasterData::MNewbieMission>();
    mission->id = 10 + row.position;
    mission->sheet_no = 1;
    mission->position = row.position;
    mission->description = row.text;
    mission->description_en = row.text;
    mission->num = 1;
    mission->reward1_type = 1;
    mission->reward1_id = row.rewardId;
    mission->reward1_num = row.rewardNum;
    mission->sequence_id = static_cast<int32_t>(row.sequence);
    sheet.push_back(mission);
  }
  set->m_newbie_mission_list = std::move(sheet);
  set->Setup();
  MasterDataManager::SetMasterDataSet(set);
}

// The returning player as the account screens show the device's account.
std::shared_ptr<CommonPlayerTextViewItemModel> DevicePlayer() {
  auto set = PlayerDataManager::GetPlayerDataSet();
  return std::make_shared<CommonPlayerTextViewItemModel>(
      set && set->t_player ? CommonPlayerTextViewItemModel(*set->t_player) : CommonPlayerTextViewItemModel());
}

}  // namespace

// Another player of the demo, as a friend request names them.
std::shared_ptr<PlayerData::PlayerInfo> GalleryOtherPlayer() {
  auto info = std::make_shared<PlayerData::PlayerInfo>();
  info->player_id = 2;
  info->display_id = 500100200;
  info->name = "Mira";
  info->m_rank_id = 2;
  info->rating_point = 1250;
  info->player_point = 340;
  return info;
}

const std::map<UIType, GalleryOpener>& GalleryHomeOpeners() {
  static const std::map<UIType, GalleryOpener> rows = {
      // The toast a copy shows (the room number, a player's id), with the text its openers pass.
      {UIType::Toast, SetupWithModel<ToastPresenter>(
                          [] { return ToastData::Build(ToastType::CommonSuccess, "", UI::T::_("Common_Copyed")); })},
      {UIType::Gift_BundleConfirm, SetupWithModel<GiftBundleConfirmScreenModalPresenter>([] {
         std::vector<GiftRewardDataPtr> rewards;
         for (const GiftModelPtr& gift : DemoGifts()) rewards.push_back(gift->rewardData);
         return rewards;
       })},
      {UIType::Gift_BundleCompletion, SetupWithModel<GiftBundleCompletionFullScreenPresenter>(DemoGifts)},
      {UIType::Mission_ChangeConfirm,
       SetupWithModel<MissionChangeConfirmScreenModalPresenter>([] { return DemoMissions().front(); })},
      {UIType::Mission_ReceiveAllConfirm,
       SetupWithModel<MissionReceiveAllConfirmScreenModalPresenter>(DemoMissionRewards)},
      {UIType::Mission_ReceiveAllCompletion,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<MissionReceiveAllCompletionFullScreenPresenter*>(&p))
           screen->Setup(DemoMissionRewards(), {});
       }},
      {UIType::Friend_RequestConfirm, SetupWithModel<FriendRequestConfirmPresenter>([] {
         auto request = std::make_shared<FriendList::Friend>();
         request->id = 7;
         request->player_info = GalleryOtherPlayer();
         return request;
       })},
      {UIType::ItemToast, SetupWithModel<ItemToastPresenter>([] {
         const auto master = MasterDataManager::MasterDataSet();
         return ItemToastModel::BuildForGachaBonus(master ? master->GetItem(kCraftDust) : nullptr, 20);
       })},
      // As the login's answer hands it: day 3 of the demo's login bonus received.
      {UIType::Home_LoginBonus, SetupWithModel<LoginBonusPresenter>([] {
         auto received = std::make_shared<ConnectionDatas::LoginBonus::ReceivedLoginBonus>();
         received->m_login_bonus_id = 1;
         received->day = 3;
         return received;
       })},
      {UIType::Maintenance, SetupWithModel<MaintenancePresenter>([] {
         ConnectionDatas::TitleMaintenance::Result notice;
         notice.notice_text = "The servers are being updated. Thank you for waiting.";
         notice.start_text = "Jan 4, 02:00";
         notice.end_text = "Jan 4, 06:00";
         notice.period_text = "Jan 4, 02:00 - 06:00";
         notice.window_type = static_cast<int32_t>(MaintenanceWindowType::NORMAL);
         return notice;
       })},
      {UIType::Download_Confirm,
       SetupWithModel<DownloadConfirmPresenter>([] { return DownLoadConfirmViewModel::Build(48); })},
      {UIType::AccountLogoutAlert, SetupWithModel<AccountLogoutAlertPresenter>([] {
         auto set = PlayerDataManager::GetPlayerDataSet();
         return set && set->t_player ? CommonPlayerTextViewItemModel(*set->t_player) : CommonPlayerTextViewItemModel();
       })},
      {UIType::Menu_Change_UserIcon, SetupWithModel<MenuChangeUserIconPresenter>([] {
         // As the profile opens its icon picker: every icon, the owned ones and the one worn.
         const auto master = MasterDataManager::MasterDataSet();
         const auto player = PlayerDataManager::GetPlayerDataSet();
         if (!master || !player || !player->t_player) return std::shared_ptr<MenuChangeUserIconData>();
         return MenuChangeUserIconData::Build(RowsOf(master->m_icon_list), RowsOf(player->t_icon_list),
                                              player->t_player->m_icon_id);
       })},
      {UIType::Menu_Change_TitleIcon, SetupWithModel<MenuChangeTitleIconPresenter>([] {
         const auto master = MasterDataManager::MasterDataSet();
         const auto player = PlayerDataManager::GetPlayerDataSet();
         if (!master || !player || !player->t_player) return std::shared_ptr<MenuChangeTitleIconData>();
         return MenuChangeTitleIconData::Build(RowsOf(master->m_title_list), RowsOf(player->t_title_list),
                                               player->t_player->m_title_id);
       })},
      // As the account configuration opens the Harwick ID link, and the account switch its confirmation once the
      // take-over pair named another account (sample values, not the player's own).
      {UIType::Cooperate_HarwickId_Input,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<CooperateHarwickIdInputPresenter*>(&p))
           screen->Setup(DevicePlayer(), SwitchAccountOrCooperate::Cooperate);
       }},
      {UIType::AccountLoginConfirm,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<AccountLoginConfirmPresenter*>(&p))
           screen->Setup(DevicePlayer(), AccountLoginConfirmPresenter::TakeOverConnectionType::TAKE_OVER_ID,
                         "SAMPLE0001", "sample-pass", GalleryOtherPlayer());
       }},
      // The first sheet with its first mission cleared and received, as "mission/newbie_list" answers it.
      {UIType::Home_NewbieMission,
       [](IUIPresenter& p) {
         WithBeginnerSheet();
         auto result = std::make_shared<NewbieMissionViewModel::Result>();
         result->cleared_ids = std::vector<int32_t>{11};
         result->recieved_ids = std::vector<int32_t>{11};
         if (auto* screen = dynamic_cast<NewbieMissionPresenter*>(&p)) screen->Setup(result);
       }},
      {UIType::Account_Check,
       [](IUIPresenter& p) {
         // A sample account id and code, not the player's own.
         if (auto* screen = dynamic_cast<AccountCheckPresenter*>(&p)) screen->Setup("SAMPLE-0001", "sample-code");
       }},
  };
  return rows;
}

}  // namespace Vantor
