// The gallery's openers of the battle entry's screens whose model their opener builds: the rank list of the
// profile, the room lobby's invitation of a friend and an invitation received. Each is built from the demo's
// records the way its opener builds it.

#include <cstdint>
#include <memory>
#include <string>

#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/TPlayer.h"
#include "debug/GalleryOpeners.h"
#include "features/entry/BattleLobbyInviteFriendPresenter.h"
#include "features/entry/CommonRoomInvitedPresenter.h"
#include "features/entry/InviteData.h"
#include "features/entry/RankPresenter.h"
#include "ui/presenter/IUIPresenter.h"

namespace Vantor {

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
         if (auto* screen = dynamic_cast<BattleLobbyInviteFriendConfirmPresenter*>(&p)) screen->Setup(GalleryOtherPlayer());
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
  };
  return rows;
}

}  // namespace Vantor
