// The gallery's openers of the battle entry's screens whose model their opener builds: the rank list of the
// profile, the room lobby's invitation of a friend and an invitation received, the list of rooms a player is
// invited to, the room lobby's panes (the player, the opponent, the chosen deck, the first-match rewards) and a
// battle's reward. Each is built from the demo's records the way its opener builds it; the room members as the
// room server sends them.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "core/app/ConstDefines.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/RewardType.h"
#include "data/master/WecRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/TPlayer.h"
#include "debug/GalleryOpeners.h"
#include "api/BattleInviteList.h"
#include "battle/flow/Player.h"
#include "features/deck/decks/BannedCardPresenter.h"
#include "features/entry/BattleLobbyDeckPresenter.h"
#include "features/entry/BattleRewardView.h"
#include "features/entry/BattleLobbyInviteFriendPresenter.h"
#include "features/entry/BattleLobbyPlayerPanes.h"
#include "features/entry/BattleLobbyRewardPresenter.h"
#include "features/entry/BattleLobbySelectRoomPresenter.h"
#include "features/entry/CommonRoomInvitedPresenter.h"
#include "features/entry/InviteData.h"
#include "features/entry/RankPresenter.h"
#include "features/entry/WeekEndChallengeRestartPresenter.h"
#include "features/entry/WeekEndChallengeRewardPresenter.h"
#include "features/entry/WeekEndChallengeTopPresenter.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "core/screen/IUIPresenter.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

namespace {

// The demo's room: its number, and its members as the room server sends them.
constexpr int32_t kGalleryRoomId = 482913;

std::shared_ptr<Player> RoomMember(const std::string& name, int32_t playerId, int32_t rankId, int32_t rating, bool host) {
  auto member = std::make_shared<Player>();
  member->PlayerId = playerId;
  member->Name = name;
  member->IsHost = host;
  member->RoomId = kGalleryRoomId;
  member->RankId = rankId;
  member->RatingPoint = rating;
  member->AvatarId = 1;
  member->SleeveId = 1;
  return member;
}

std::shared_ptr<Player> RoomHost() {
  auto set = PlayerDataManager::GetPlayerDataSet();
  const auto me = set ? set->t_player : nullptr;
  return RoomMember(me && me->name ? *me->name : std::string("Player"), 1, me ? me->m_rank_id : 1,
                    me ? me->rating_point : 0, true);
}

std::shared_ptr<Player> RoomGuest() {
  const auto other = GalleryOtherPlayer();
  return RoomMember(other->name.value_or(""), static_cast<int32_t>(other->player_id), other->m_rank_id,
                    other->rating_point, false);
}

// The demo's weekend challenge as its screens read it while it is open (the demo's record names no dates), with
// three rewards by wins, as the challenge's tests set them: gold, craft dust and an old map.
std::shared_ptr<WeekEndChallengeViewModel> OpenChallenge() {
  auto model = WeekEndChallengeViewModel::Create();
  if (!model->mWec) return model;
  model->isPreOpen = model->isBeforeDetail = false;
  if (model->rewards.empty()) {
    const std::tuple<int32_t, int32_t, int32_t> rows[] = {{3, 2001, 100}, {5, 3001, 50}, {7, 1001, 1}};
    int32_t id = 1;
    for (const auto& [wins, item, num] : rows) {
      auto reward = std::make_shared<MasterData::MWecReward>();
      reward->id = id++;
      reward->m_wec_id = model->mWec->id;
      reward->win_count = wins;
      reward->m_reward_type = static_cast<int32_t>(RewardType::ITEM);
      reward->m_reward_id = item;
      reward->m_reward_num = num;
      model->rewards.push_back(reward);
    }
  }
  return model;
}

}  // namespace

const std::map<UIType, GalleryOpener>& GalleryEntryOpeners() {
  static const std::map<UIType, GalleryOpener> rows = {
      {UIType::Info_Rank,
       [](IUIPresenter& p) {
         // As the profile opens it: every rank of the master data, the player's own rank and rating.
         auto* screen = dynamic_cast<RankPresenter*>(&p);
         const auto master = MasterDataManager::MasterDataSet();
         auto set = PlayerDataManager::GetPlayerDataSet();
         if (!screen || !master) return;
         const auto player = set ? set->t_player : nullptr;
         screen->Setup(master->m_rank_list.value_or(MasterData::MasterRows<MasterData::MRank>{}),
                       player ? player->m_rank_id : 1, player ? player->rating_point : 0);
       }},
      {UIType::Lobby_InviteFriendConfirm,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<BattleLobbyInviteFriendConfirmPresenter*>(&p))
           screen->Setup(GalleryOtherPlayer());
       }},
      {UIType::InvitedRoom,
       [](IUIPresenter& p) {
         // An invitation read from the server's list, from the demo's other player.
         auto invite = std::make_shared<InviteData>();
         const auto other = GalleryOtherPlayer();
         invite->invite_id = 31;
         invite->display_id = std::to_string(other->display_id);
         invite->user_name = other->name.value_or("");
         invite->rank = other->m_rank_id;
         if (auto* screen = dynamic_cast<CommonRoomInvitedPresenter*>(&p)) screen->Setup(invite);
       }},
      {UIType::Multi_SelectInvited,
       [](IUIPresenter& p) {
         // The invitation list as the server answers it: one room, from the demo's other player.
         auto invite = std::make_shared<ConnectionDatas::BattleInviteList::RoomInvite>();
         invite->invite_id = 31;
         invite->player_info = GalleryOtherPlayer();
         if (auto* screen = dynamic_cast<BattleLobbySelectRoomPresenter*>(&p)) screen->Setup({invite});
       }},
      {UIType::Lobby_You,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<BattleLobbyYourPresenter*>(&p))
           screen->Setup(RoomHost(), kGalleryRoomId, false);
       }},
      {UIType::Lobby_Opponent,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<BattleLobbyOpponentPresenter*>(&p)) screen->Setup(RoomGuest(), true);
       }},
      {UIType::Lobby_YourDeck,
       [](IUIPresenter& p) {
         // The deck the host has set: the player's first deck and its cards.
         auto set = PlayerDataManager::GetPlayerDataSet();
         auto* screen = dynamic_cast<BattleLobbyDeckPresenter*>(&p);
         if (!screen || !set || set->GetDeckList().empty()) return;
         const auto deck = set->GetDeckList().front();
         screen->Setup(deck, set->GetDeckCardList(deck->id));
       }},
      {UIType::Lobby_CheckReward,
       [](IUIPresenter& p) {
         // As the player's pane opens it: the rewards of the first-match campaign open now, none taken yet.
         const auto master = MasterDataManager::MasterDataSet();
         auto* screen = dynamic_cast<BattleLobbyRewardPresenter*>(&p);
         if (!screen || !master) return;
         const auto campaign = master->GetOpenMFirstMatchCampaign(TimeData::CreateTimeDataFromNow());
         BattleLobbyRewardPresenter::Rewards rewards;
         if (campaign) rewards = master->GetMFirstMatchCampaignRewards(campaign->id);
         screen->Setup(std::move(rewards), 0);
       }},
      {UIType::WeekEndChallenge_Top, SetupWithModel<WeekEndChallengeTopPresenter>(OpenChallenge)},
      // As the challenge's top opens its list of cards it bars.
      {UIType::Banned_Cards,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<BannedCardPresenter*>(&p))
           if (const auto challenge = OpenChallenge()) screen->Setup(*challenge);
       }},
      {UIType::WeekEndChallenge_Reward, SetupWithModel<WeekEndChallengeRewardPresenter>(OpenChallenge)},
      {UIType::WeekEndChallenge_Restart, SetupWithModel<WeekEndChallengeRestartPresenter>(OpenChallenge)},
      {UIType::Battle_ResultReward,
       [](IUIPresenter& p) {
         // A battle's reward as the result screens show one: the demo's gold, 300 of it.
         if (auto* screen = dynamic_cast<BattleResultRewardPresenter*>(&p))
           screen->Setup(CommonRewardViewItemModel::Build(static_cast<int>(RewardType::ITEM), 2001, 300, "",
                                                          ConstDefines::CardDisplayType::Type_09,
                                                          ConstDefines::CardDetailPlace::GIFT));
       }},
  };
  return rows;
}

}  // namespace Vantor
