#pragma once
// The room lobby over the room world: the real lobby screen with its panes and the deck pane, entered as a
// guest or a host rematch (no create call), room messages delivered on the fake connection, and the texts
// of the lobby as their own keys.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleRequests.h"
#include "features/entry/BattleLobbyPlayerPanes.h"
#include "features/entry/BattleLobbyPresenter.h"
#include "features/entry/BattleLobbySelectRoomPresenter.h"
#include "features/entry/RoomWorld.h"
#include "features/entry/WeekEndChallengeScreens.h"

namespace lobby_test {

using namespace room_test;
using LobbyState = BattleLobbyPresenter::State;
using Answer = BattleLobbyAnswer::Type;

inline constexpr int32_t kOtherId = 78;
inline constexpr int64_t kRoomDeck = battlematch_test::kDeck;

// The request's params as JSON, for comparing without the layout.
inline nlohmann::json Params(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

inline Player Member(int32_t id, bool host, bool ready = false, bool setDeck = false) {
  Player p;
  p.PlayerId = id;
  p.Name = id == static_cast<int32_t>(kPlayerId) ? "self" : "rival";
  p.IsHost = host;
  p.IsReady = ready;
  p.IsSetDeck = setDeck;
  p.SessionId = "S" + std::to_string(id);
  return p;
}

inline Room RoomOf(std::vector<Player> players, int32_t resource = 5) {
  Room room;
  room.RoomId = 31;
  room.BattleResourcesID = resource;
  room.Members = static_cast<int32_t>(players.size());
  std::vector<std::optional<Player>> list(players.begin(), players.end());
  room.Players = list;
  return room;
}

struct LobbyWorld : RoomWorld {
  LobbyWorld() {
    UIPresenterFactory::Register<BattleLobbyPresenter>(UIType::Lobby);
    UIPresenterFactory::Register<BattleLobbySelectRoomPresenter>(UIType::Multi_SelectInvited);
    // The first-match request answers "not a first match" unless a test says otherwise: the HTTP client
    // sends one request at a time, so a stalled one would hold up the rest.
    PlayerFirstMatchInfo::ResponseData firstMatch;
    firstMatch.result = std::make_shared<PlayerFirstMatchInfo::Result>();
    const std::vector<uint8_t> bytes = Serializer::Serialize(firstMatch);
    replies["player/first_match_info"] = std::string(bytes.begin(), bytes.end());
    RegisterWeekEndChallengeScreens();
    for (const char* key :
         {"BattleRoom_ButtonDissolution", "BattleRoom_ButtonLeave", "BattleLobby_LetYouLeaved", "BattleLobby_OpponentLeaved",
          "BattleRoom", "BattleRoom_ReadyAnnounce", "BattleRoom_DeckNotSelectTitle", "BattleRoom_DeckNotSelectDescription",
          "BattleLobby_RoomDissolution", "BattleLobby_RoomDissolutionConfirm", "BattleLobby_Dissolution",
          "BattleLobby_LeaveTheRoom", "BattleLobby_LeaveTheRoomConfirm", "BattleLobby_Leave",
          "BattleLobby_LeaveTheRoomByOwner", "BattleLobby_RoomDissolutionByOwner", "Common_Yes", "Common_Failed",
          "BattleRoom_OpponentWaiting", "BattleRoom_FriendWating", "BattleLobby_LetYouLeave", "Common_Copyed",
          "BattleLobby_InviteFriend", "BattleLobby_SendInviteToFriend", "BattleLobby_InviteCanceled",
          "BattleLobby_InviteFriendFailed", "Friend", "Common_Invite", "BattleLobby_InviteFriendSelectDescription",
          "Friend_LoginOnline", "Common_InRoom", "BattleLobby_Invite", "BattleLobby_InviteFriendConfirm",
          "BattleLobby_InviteRoom", "Download_GetFriendListFailed", "BattleLobby_Reward_RewardCondition"})
      texts->texts[key] = key;
    texts->texts["BattleRoom_RoomID"] = "Room {0}";
    texts->texts["BattleLobby_LeaveTheRoomByOwnerConfirm"] = "Kick {0}?";
    texts->texts["BattleLobby_InviteFriendConfirmDescription"] = "Invite {0}?";
  }
  ~LobbyWorld() {
    for (UIType type : {UIType::Lobby_You, UIType::Lobby_Opponent, UIType::Lobby_YourDeck, UIType::Lobby_InviteFriend,
                        UIType::Lobby_InviteFriendConfirm, UIType::Lobby_CheckReward, UIType::WeekEndChallenge_Top,
                        UIType::WeekEndChallenge_Reward, UIType::WeekEndChallenge_Restart, UIType::WeekEndChallenge_Rule})
      UIPresenterFactory::Unregister(type);
  }

  // The lobby entered as the guest or the host of room 31, in its select phase with its panes loaded.
  BattleLobbyPresenter* Enter(bool host) {
    LobbyCache entry;
    entry.connectionType = host ? LobbyCache::ConnectionType::Host : LobbyCache::ConnectionType::Guest;
    entry.reMatch = host;
    entry.endpoint = kEndpoint;
    entry.token = "T";
    entry.roomId = 31;
    StartLobby(entry);
    BattleLobbyPresenter* lobby = OpenedInSelect<BattleLobbyPresenter>(UIType::Lobby);
    if (!lobby) return nullptr;
    StepUntil([&] {
      return lobby->yourLobbyPresenter && lobby->yourLobbyPresenter->view() && lobby->opponentLobbyPresenter &&
             lobby->opponentLobbyPresenter->view() && lobby->playerDeckPresenter && lobby->playerDeckPresenter->view();
    });
    return lobby;
  }
  void Deliver(MessageHandlerID id, const Room& room) {
    ResponseMessage m;
    m.HandlerID = static_cast<int32_t>(id);
    m.Body = Serializer::Serialize(room);
    socket()->Deliver(m);
    Step();
  }
  // Matching with both members (this player the host when `host`), the chosen deck accepted by the server.
  void Meet(BattleLobbyPresenter& lobby, bool host) {
    Deliver(MessageHandlerID::Matching, RoomOf({Member(kOtherId, !host), Member(kPlayerId, host)}));
    lobby.OnSelectDeck(PlayerDataManager::PlayerDataSet()->GetDeck(kRoomDeck));
    Deliver(MessageHandlerID::SetDeck, RoomOf({Member(kOtherId, !host), Member(kPlayerId, host, false, true)}));
  }
  // Handler ids sent on the room's connection, heartbeats left out.
  std::vector<int32_t> Sent() const {
    std::vector<int32_t> out;
    if (!socket()) return out;
    for (int32_t id : socket()->sentIds())
      if (id != static_cast<int32_t>(MessageHandlerID::HeartBeat)) out.push_back(id);
    return out;
  }
  // The answer the lobby closed with; none while it is open.
  std::shared_ptr<BattleLobbyAnswer> Closed(BattleLobbyPresenter& lobby) {
    if (!answer) {
      answer = std::make_shared<std::shared_ptr<BattleLobbyAnswer>>();
      auto slot = answer;
      lobby.onClose().AddListener(
          [slot](const UIAnswerPtr& a) { *slot = std::dynamic_pointer_cast<BattleLobbyAnswer>(a); });
    }
    return *answer;
  }
  std::shared_ptr<std::shared_ptr<BattleLobbyAnswer>> answer;
};

}  // namespace lobby_test
