/*
 * Runs the lobby's invitation, reward and room panes against prepared server replies. The tests
 * store serialized replies under the API method's name in a LobbyWorld, open a screen, press its
 * buttons and step the world until the result appears. They then look at the requests sent, the
 * dialogs and toasts, and the state of the opponent slot. Replies have to be stored before the
 * action that asks for them. InviteWorld adds the common path from the host's lobby to the list of
 * friends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/BattleInviteList.h"
#include "api/FriendList.h"
#include "features/entry/BattleLobbyInviteFriendPresenter.h"
#include "features/entry/BattleLobbyRewardPresenter.h"
#include "features/entry/BattleLobbySelectRoomPresenter.h"
#include "features/entry/LobbyWorld.h"
#include "platform/services/device/Device.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace BattleLobbyInviteTest_cases {

using namespace lobby_test;
using MH = MessageHandlerID;
using OpponentState = BattleLobbyOpponentViewModel::State;

std::shared_ptr<PlayerData::PlayerInfo> Info(int64_t id, const char* name) {
  auto info = std::make_shared<PlayerData::PlayerInfo>();
  info->player_id = id;
  info->name = name;
  return info;
}

// The stored replies are strings, so the serialized bytes are copied into one unchanged, zero
// bytes included.
template <class Reply>
std::string Bytes(const Reply& reply) {
  const std::vector<uint8_t> bytes = Serializer::Serialize(reply);
  return std::string(bytes.begin(), bytes.end());
}

// The player id is ten times the friend row's id, so the two cannot be confused: bob is row 502
// and player 5020, and the invitation must send 502.
std::string FriendsReply(std::vector<std::pair<int64_t, const char*>> rows) {
  FriendList::ResponseData reply;
  reply.result = std::make_shared<FriendList::Result>();
  // The list is created even when there are no rows, so the reply says "no friends" and not "no
  // list".
  reply.result->friend_list.emplace();
  for (const auto& [id, name] : rows) {
    auto row = std::make_shared<FriendList::Friend>();
    row->id = id;
    row->player_info = Info(id * 10, name);
    reply.result->friend_list->push_back(row);
  }
  return Bytes(reply);
}

std::string InvitesReply(std::vector<int64_t> ids) {
  BattleInviteList::ResponseData reply;
  reply.result = std::make_shared<BattleInviteList::Result>();
  reply.result->invite_list.emplace();
  for (int64_t id : ids) {
    auto row = std::make_shared<BattleInviteList::RoomInvite>();
    row->invite_id = id;
    row->player_info = Info(id, "host");
    reply.result->invite_list->push_back(row);
  }
  return Bytes(reply);
}

// A panel that does not exist counts as not shown, so a false result does not prove that there is
// one.
bool NoItemShown(BattleLobbyInviteFriendView& view) {
  ScrollViewNoItem* panel = view.m_InviteFriendScrollView->noItem();
  return panel && panel->sceneObject().activeSelf();
}

// The host's lobby with the guest gone and the invite-friend screen opened from the empty slot.
struct InviteWorld : LobbyWorld {
  // Delivers a room that holds only the host, which empties the opponent slot, then presses its
  // invite button and waits for the screen and its view. The result is null if the lobby was not
  // entered or the screen never opened, so callers must check it.
  BattleLobbyInviteFriendPresenter* OpenInviteList() {
    lobby = Enter(true);
    if (!lobby) return nullptr;
    Deliver(MH::Matching, RoomOf({Member(kPlayerId, true)}));
    lobby->opponentLobbyPresenter->view()->OnPressInviteFriend();
    BattleLobbyInviteFriendPresenter* list = nullptr;
    StepUntil([&] { return (list = Open<BattleLobbyInviteFriendPresenter>(UIType::Lobby_InviteFriend)) && list->view(); });
    return list;
  }
  // Needs `lobby` to be set, either by OpenInviteList or by the test itself.
  OpponentState SlotState() const { return lobby->opponentLobbyPresenter->view()->model->state; }
  BattleLobbyPresenter* lobby = nullptr;
};

TEST(BattleLobbyInvite, NoFriendsShowTheNoItemPanelOnlyOnceTheListHasArrived) {
  InviteWorld w;
  w.replies["friend/list"] = FriendsReply({});
  BattleLobbyInviteFriendPresenter* list = w.OpenInviteList();
  ASSERT_NE(list, nullptr);
  // The screen is open but has not reached state 1, so an empty list must not yet be shown as
  // having no friends.
  EXPECT_FALSE(NoItemShown(*list->view()));
  ASSERT_TRUE(w.StepUntil([&] { return list->selectState() && list->selectState()->IsState(1); }));
  // One more step lets the view catch up after the state change.
  w.Step();
  EXPECT_TRUE(NoItemShown(*list->view()));
  EXPECT_EQ(Params(w.Calls("friend/list")[0].params), Params(R"({"list_type":1})"));
}

TEST(BattleLobbyInvite, TheLastTapConfirmedSendsTheInvitationAndMarksTheEmptySlot) {
  InviteWorld w;
  w.replies["friend/list"] = FriendsReply({{501, "amy"}, {502, "bob"}});
  w.replies["battle/invite_friend"] = Bytes(ConnectionDatas::RPCParameter::ResponseData{});
  BattleLobbyInviteFriendPresenter* list = w.OpenInviteList();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(w.StepUntil([&] { return list->selectState() && list->selectState()->IsState(1); }));
  w.Step();
  const auto& rows = *list->view()->m_InviteFriendScrollView->dataList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(list->view()->m_Title->text(), "Friend");
  // Two taps before the screen's next update: the last one is asked about.
  list->view()->m_OnPressInviteFriend.Invoke(*rows[0]->friendModel);
  list->view()->m_OnPressInviteFriend.Invoke(*rows[1]->friendModel);
  BattleLobbyInviteFriendConfirmPresenter* confirm = nullptr;
  ASSERT_TRUE(w.StepUntil([&] {
    return (confirm = w.Open<BattleLobbyInviteFriendConfirmPresenter>(UIType::Lobby_InviteFriendConfirm)) && confirm->view();
  }));
  // The second tap replaced the first, so bob is asked about and not amy.
  EXPECT_EQ(confirm->view()->m_ConfirmText->text(), "Invite bob?");
  // Cancelled: back to the list, nothing sent.
  confirm->view()->OnPressCancel();
  // Steps on for a while, so that a request sent in spite of the cancel would show up in the
  // calls.
  w.Wait(0.5);
  EXPECT_TRUE(w.Calls("battle/invite_friend").empty());
  list->view()->m_OnPressInviteFriend.Invoke(*rows[1]->friendModel);
  // This wait also requires the SELECT state, so that the invite button is pressed only once the
  // dialog has finished opening.
  ASSERT_TRUE(w.StepUntil([&] {
    return (confirm = w.Open<BattleLobbyInviteFriendConfirmPresenter>(UIType::Lobby_InviteFriendConfirm)) &&
           confirm->view() && confirm->uiState() == UIPresenterState::SELECT;
  }));
  confirm->view()->OnPressInvite();
  ASSERT_TRUE(w.StepUntil([&] { return w.Toast() && w.Toast()->data; }));
  EXPECT_EQ(w.Toast()->data->subText, "BattleLobby_SendInviteToFriend");
  EXPECT_EQ(Params(w.Calls("battle/invite_friend")[0].params), Params(R"({"friend_id":502})"));
  // The request has been sent, but the slot is marked only after the toast is closed; until then
  // it still reads NotInvite.
  EXPECT_EQ(w.SlotState(), OpponentState::NotInvite);
  w.Toast()->Close(nullptr, true);
  ASSERT_TRUE(w.StepUntil([&] { return w.SlotState() == OpponentState::Invite; }));
  // Success closes the friend list as well, so the player is back in the lobby.
  EXPECT_EQ(w.Open<BattleLobbyInviteFriendPresenter>(UIType::Lobby_InviteFriend), nullptr);
}

TEST(BattleLobbyInvite, AFailedWithdrawalStillClearsTheInvitationMark) {
  InviteWorld w;
  w.replies["battle/cancel_invite"] = Bytes(ConnectionDatas::RPCParameter::ResponseData{});
  // The stored status makes the call fail although a reply body is present.
  w.statuses["battle/cancel_invite"] = ResponseStatus::ERROR_UNHANDLE;
  w.lobby = w.Enter(true);
  ASSERT_NE(w.lobby, nullptr);
  w.Deliver(MH::Matching, RoomOf({Member(kPlayerId, true)}));
  // Sets the invitation mark directly, without going through the friend list.
  w.lobby->opponentLobbyPresenter->Update(true);
  EXPECT_EQ(w.SlotState(), OpponentState::Invite);
  w.lobby->opponentLobbyPresenter->view()->OnPressCancelInvite();
  EXPECT_EQ(w.DialogMessage(), "BattleLobby_InviteFriendFailed");

  // The mark goes once the error dialog is answered, so the slot does not stay on Invite after a
  // failed withdrawal.
  w.AnswerDialog();
  ASSERT_TRUE(w.StepUntil([&] { return w.SlotState() == OpponentState::NotInvite; }));
  // A player arriving clears it as well.
  w.lobby->opponentLobbyPresenter->Update(true);
  // The mark was set again just before, so a false flag here comes from the arriving player and
  // not from the failed withdrawal.
  w.Deliver(MH::Matching, RoomOf({Member(kOtherId, false), Member(kPlayerId, true)}));
  EXPECT_FALSE(w.lobby->opponentLobbyPresenter->invite);
}

TEST(BattleLobbyInvite, AFailedJoinFetchesTheInvitationsAgainAndNoneLeftClosesTheList) {
  struct Case {
    const char* what;
    std::vector<int64_t> left;
    bool closes;
  };
  // The list opens with invitations 7 and 8, and joining 7 fails. The second fetch then returns
  // either 8 alone, which keeps the screen open, or nothing, which closes it.
  const std::vector<Case> cases = {{"one left", {8}, false}, {"none left", {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InviteWorld w;
    w.StartProbe(SequenceType::Multi);
    // The failure is a not_found flag inside a normal result, not an error status.
    w.replies["battle/join_invited_room"] =
        RoomReply<BattleJoinInvitedRoom>([](BattleJoinInvitedRoom::Result& r) { r.not_found = true; });
    w.replies["battle/invite_list"] = InvitesReply(c.left);
    auto* list = dynamic_cast<BattleLobbySelectRoomPresenter*>(w.controller->Create(UIType::Multi_SelectInvited, false));
    ASSERT_NE(list, nullptr);
    BattleLobbySelectRoomPresenter::InviteRooms rooms;
    for (int64_t id : {7, 8}) {
      auto row = std::make_shared<BattleInviteList::RoomInvite>();
      row->invite_id = id;
      row->player_info = Info(id, "host");
      rooms.push_back(row);
    }
    list->Setup(rooms);
    ASSERT_TRUE(w.UntilSelect(*list));
    EXPECT_EQ(list->view()->m_Title->text(), "Common_Invite");
    // Row 0 is invitation 7, the id the join request must carry.
    list->view()->m_OnPressInviteFriend.Invoke(*(*list->view()->m_InviteFriendScrollView->dataList())[0]->friendModel);
    EXPECT_EQ(w.DialogMessage(), "BattleRoom_NotFoundRoom");
    EXPECT_EQ(Params(w.Calls("battle/join_invited_room")[0].params), Params(R"({"invite_id":7})"));
    w.AnswerDialog();
    if (c.closes) {
      // With nothing left a second dialog follows the first, and the screen closes only after that
      // one is answered.
      EXPECT_EQ(w.DialogMessage(), "BattleRoom_NotHaveInvite");
      w.AnswerDialog();
      EXPECT_TRUE(w.StepUntil([&] { return !w.Open<BattleLobbySelectRoomPresenter>(UIType::Multi_SelectInvited); }));
    } else {
      // The refreshed list replaces the old rows, and state 0 shows that the screen takes input
      // again.
      ASSERT_TRUE(w.StepUntil([&] { return list->inviteRooms.size() == 1u; }));
      EXPECT_EQ(list->view()->m_InviteFriendScrollView->dataList()->size(), 1u);
      EXPECT_TRUE(list->selectState()->IsState(0));
    }
    // One failed join fetches the invitations exactly once, and in neither case may the player be
    // taken to another sequence.
    EXPECT_EQ(w.Calls("battle/invite_list").size(), 1u);
    EXPECT_FALSE(w.changed);
  }
}

// Only the id and the required count differ between rewards; the fixed values let the test look at
// grouping alone.
std::shared_ptr<MasterData::MFirstMatchCampaignReward> Reward(int32_t id, int32_t num) {
  auto reward = std::make_shared<MasterData::MFirstMatchCampaignReward>();
  reward->id = id;
  reward->m_fist_match_campaign_id = 1;
  reward->num = num;
  reward->reward_type = 1;
  reward->reward_id = 1;
  reward->reward_num = 1;
  return reward;
}

TEST(BattleLobbyReward, RowsGroupByCountTheReachedRowCountsRowsAndTheRowsFadeInAQuarterSecond) {
  struct Case {
    const char* what;
    int32_t played;
    int32_t index;
    std::vector<bool> reached;
  };
  // The counts 1, 1, 3 and 5 make three rows. After three matches the rows for 1 and 3 are
  // reached, so the index is 1, a row position and not the match count. With none played the index
  // is also 0, so only the flags show that row 0 is not reached.
  const std::vector<Case> cases = {
      {"none played", 0, 0, {false, false, false}},
      {"three played", 3, 1, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LobbyWorld w;
    auto* list = dynamic_cast<BattleLobbyRewardPresenter*>(w.controller->Create(UIType::Lobby_CheckReward, false));
    ASSERT_NE(list, nullptr);
    list->Setup({Reward(1, 1), Reward(2, 1), Reward(3, 3), Reward(4, 5)}, c.played);
    ASSERT_TRUE(w.UntilSelect(*list));
    ASSERT_EQ(list->rewardItems.size(), 3u);
    EXPECT_EQ(list->acquiredIndex, c.index);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(list->rewardItems[i]->m_AcquiredObject->activeSelf(), c.reached[i]) << i;
    EXPECT_EQ(list->rewardItems[0]->m_Title->text(), "BattleLobby_Reward_RewardCondition");
    // The template that rows are made from must stay hidden, or it would show as an extra row.
    EXPECT_FALSE(list->view()->m_TemplateItem->sceneObject().activeSelf());
    // Counts frames through the fade: after 8 it is still running, after 16 it is complete. At 60
    // frames a second that is about 0.13 and 0.27 seconds, either side of a quarter second.
    w.host.Frames(8);
    EXPECT_LT(list->alpha, 1.0f);
    w.host.Frames(8);
    EXPECT_FLOAT_EQ(list->alpha, 1.0f);
    // The last row's canvas group is checked too, since the presenter's own alpha does not prove
    // that the rows received it.
    EXPECT_FLOAT_EQ(list->rewardItems[2]->sceneObject().GetComponent<eng::ui::CanvasGroup>()->alpha, 1.0f);
  }
}

TEST(BattleLobbyPanes, TheCopyButtonPutsTheRoomNumberOnTheClipboard) {
  LobbyWorld w;
  BattleLobbyPresenter* lobby = w.Enter(false);
  ASSERT_NE(lobby, nullptr);
  w.Deliver(MH::Matching, RoomOf({Member(kOtherId, true), Member(kPlayerId, false)}));
  BattleLobbyYourView& own = *lobby->yourLobbyPresenter->view();
  EXPECT_EQ(own.m_RoomIdText->text(), "Room 31");
  EXPECT_EQ(own.m_WinCount->text(), "9999");
  EXPECT_EQ(own.m_UserName->text(), "self");
  EXPECT_FALSE(own.m_RewardCheckButton->activeSelf());
  own.OnPressCopyRoomId();
  // The label reads "Room 31", but only the bare number is copied.
  EXPECT_EQ(plat::device::Clipboard::GetText(), "31");
  ASSERT_TRUE(w.StepUntil([&] { return w.Toast() && w.Toast()->data; }));
  EXPECT_EQ(w.Toast()->data->subText, "Common_Copyed");
}

}  // namespace BattleLobbyInviteTest_cases
