#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/entry/RoomWorld.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace RoomInvitationTest_cases {

using namespace room_test;

// The ids serve different ends: `inviteId` is what the join call sends, while `displayId` is shown
// in the prompt and is the key in the holder's list.
std::shared_ptr<InviteData> DirectInvite(int64_t id, int64_t inviteId, std::string displayId) {
  auto data = std::make_shared<InviteData>();
  data->id = id;
  data->direct = true;
  data->invite_id = inviteId;
  data->display_id = std::move(displayId);
  data->user_name = "ミナ";
  data->avatar_id = 3;
  data->title_id = 4;
  data->rank = 6;
  return data;
}

// A home stand-in that has finished its set-up and allows invitation prompts, with `invites` queued.
CommonRoomInvitedPresenter* PromptOver(RoomWorld& w, const std::vector<std::shared_ptr<InviteData>>& invites) {
  w.StartProbe(SequenceType::Home);
  for (const auto& invite : invites) w.invites->OnMessageReceived(invite);
  // The flags go on last, with every invitation already queued, so the prompt has the full choice
  // when it is first allowed to open.
  w.probe->AddSequenceFlag(SequenceFlag::SetupDone | SequenceFlag::EnableInviteRoom);
  return w.OpenedInSelect<CommonRoomInvitedPresenter>(UIType::InvitedRoom);
}

TEST(RoomInvitedPrompt, DecidingJoinsAsTheGuestAndEntersTheLobbyByForce) {
  RoomWorld w;
  w.replies["battle/join_invited_room"] =
      RoomReply<BattleJoinInvitedRoom>([](BattleJoinInvitedRoom::Result& r) {
        // The two room ids differ so that the check on the lobby entry shows which one is passed
        // on: the display id, 4321.
        r.display_room_id = 4321;
        r.room_id = 9000000001;
      });
  CommonRoomInvitedPresenter* prompt = PromptOver(w, {DirectInvite(1, 77, "123")});
  ASSERT_NE(prompt, nullptr);
  CommonRoomInvitedView* view = prompt->view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_Title->text(), "BattleRoomInvited");
  EXPECT_EQ(view->m_Description->text(), "BattleRoomInvited_Description");
  EXPECT_EQ(view->m_BattleButton->Label()->text(), "BattleRoomInvited_DecideButton");
  EXPECT_EQ(view->m_PlayerViewItem->viewModel.userName, "ミナ");
  EXPECT_EQ(view->m_PlayerViewItem->viewModel.displayId, "123");

  view->OnPressDecide();
  // The answer drops the invitation at once, before the join is answered.
  EXPECT_FALSE(w.invites->HasDirectInvite());
  EXPECT_FALSE(w.invites->HasInvite());
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 120));
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Lobby);
  EXPECT_TRUE(w.changed->force);
  // Fatal on a wrong count, because the next line indexes the first call.
  ASSERT_EQ(w.Calls("battle/join_invited_room").size(), 1u);
  // Compared as parsed JSON, so spacing in the sent text does not matter.
  EXPECT_EQ(nlohmann::json::parse(w.Calls("battle/join_invited_room")[0].params), nlohmann::json({{"invite_id", 77}}));
  const auto entry = w.LobbyEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->connectionType, LobbyCache::ConnectionType::Guest);
  EXPECT_EQ(entry->endpoint, kEndpoint);
  EXPECT_EQ(entry->token, "TOKEN");
  EXPECT_EQ(entry->roomId, 4321);
  EXPECT_FALSE(entry->reMatch);
  // The token goes into the lobby entry but must not appear in the log.
  EXPECT_FALSE(w.host.log().Contains("TOKEN"));
}

TEST(RoomInvitedPrompt, AFailedJoinShowsItsDialogThenClosesThePromptWithNoLobbyRequest) {
  struct Case {
    const char* what;
    std::function<void(BattleJoinInvitedRoom::Result&)> fill;
    const char* message;
  };
  // Each case spoils one part of an otherwise good reply, so each message can be tied to its own
  // cause.
  const std::vector<Case> cases = {
      {"room gone", [](BattleJoinInvitedRoom::Result& r) { r.not_found = true; }, "BattleRoom_NotFoundRoom"},
      {"no token", [](BattleJoinInvitedRoom::Result& r) { r.token.reset(); }, "BattleRoom_SarchFailed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so no lobby entry, invitation or recorded change carries over.
    RoomWorld w;
    w.replies["battle/join_invited_room"] = RoomReply<BattleJoinInvitedRoom>(c.fill);
    CommonRoomInvitedPresenter* prompt = PromptOver(w, {DirectInvite(1, 77, "123")});
    ASSERT_NE(prompt, nullptr);
    // The prompt may be destroyed before it is seen closing, so the wait below accepts an empty
    // reference as well.
    NodeRef<CommonRoomInvitedPresenter> held(prompt);
    prompt->view()->OnPressDecide();
    EXPECT_EQ(w.DialogMessage(), c.message);
    w.AnswerDialog();
    ASSERT_TRUE(w.StepUntil([&] { return !held || held->IsClosing(); }, 120));
    EXPECT_FALSE(w.changed);
    EXPECT_EQ(w.LobbyEntry(), nullptr);
    // The invitation was used up by the decision, so a failed join does not bring it back.
    EXPECT_FALSE(w.invites->HasInvite());
  }
}

TEST(RoomInvitedPrompt, ClosingDropsTheInvitationAndTheNextPromptOffersTheNewestLeft) {
  RoomWorld w;
  CommonRoomInvitedPresenter* prompt =
      PromptOver(w, {DirectInvite(1, 71, "100"), DirectInvite(2, 72, "200"), DirectInvite(3, 73, "300")});
  ASSERT_NE(prompt, nullptr);
  // Of the invitations 71, 72 and 73 the last received is offered first; once it is closed, 72
  // follows and 71 still waits.
  EXPECT_EQ(prompt->data->invite_id, 73);
  NodeRef<CommonRoomInvitedPresenter> first(prompt);
  prompt->view()->OnPressClose();
  EXPECT_EQ(w.invites->list.count("300"), 0u);
  EXPECT_EQ(w.invites->directList.size(), 2u);
  // The first prompt has to be gone before the next lookup, which searches by screen type and
  // could otherwise return the old one.
  ASSERT_TRUE(w.StepUntil([&] { return !first; }, 120));

  CommonRoomInvitedPresenter* next = w.OpenedInSelect<CommonRoomInvitedPresenter>(UIType::InvitedRoom);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->data->invite_id, 72);
  // Closing is a local refusal: no join call is sent for either prompt.
  EXPECT_TRUE(w.Calls("battle/join_invited_room").empty());
}

}  // namespace RoomInvitationTest_cases
