/*
 * Drives the room lobby sequence through RoomWorld, with scripted API replies and a fake socket,
 * and checks what the sequence asks for on its way in and out. Going in, the stored LobbyCache
 * decides whether a room is created first or joined directly, and the address given to the socket
 * shows which endpoint and token were used. Going out, the sequence must request the Multi
 * sequence and leave an entry that selects the room menu. Table tests build a new RoomWorld per
 * case, so a connection or pending change from one case cannot satisfy the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/entry/BattleConnectionSetup.h"
#include "features/entry/RoomWorld.h"

namespace LobbySequenceTest_cases {

using namespace room_test;
using LobbyState = LobbySequence::State;
using Answer = BattleLobbyAnswer::Type;

LobbyCache Entry(LobbyCache::ConnectionType type, bool reMatch, std::string endpoint = "", std::string token = "",
                 int32_t roomId = 0) {
  LobbyCache entry;
  entry.connectionType = type;
  entry.reMatch = reMatch;
  entry.endpoint = std::move(endpoint);
  entry.token = std::move(token);
  entry.roomId = roomId;
  return entry;
}

// Steps the world at most 120 times until the lobby screen is open. Gives null when it does not
// appear, so callers assert on the result before using it.
RecordingLobby* LobbyScreen(RoomWorld& w) {
  RecordingLobby* screen = nullptr;
  w.StepUntil([&] { return (screen = w.Open<RecordingLobby>(UIType::Lobby)) != nullptr; }, 120);
  return screen;
}

// An ASSERT here returns from this helper only, so the calling test runs on after a failure. Both
// halves matter: the change names the next sequence, and the stored entry tells that sequence
// which battle type to open on.
void ExpectBackToTheRoomMenu(RoomWorld& w) {
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 120));
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Multi);
  EXPECT_FALSE(w.changed->force);
  ASSERT_NE(w.MultiEntry(), nullptr);
  EXPECT_EQ(w.MultiEntry()->battleType, UIBattleType::Room);
}

TEST(LobbySequence, AHostCreatesTheRoomThenConnectsToItsMatchingAddressInANewConnection) {
  RoomWorld w;
  // Only the room id is set here; the address and the token expected below come from the reply
  // RoomReply builds.
  w.replies["battle/create_room"] = RoomReply<BattleCreateRoom>([](BattleCreateRoom::Result& r) { r.room_id = 4321; });
  const NodeRef<BattleMessageManager> old = CreateVmBattleMessageManager(w.vm, w.builder);
  w.Step();
  w.StartLobby(Entry(LobbyCache::ConnectionType::Host, false));
  RecordingLobby* screen = LobbyScreen(w);
  ASSERT_NE(screen, nullptr);

  EXPECT_EQ(w.Calls("battle/create_room").size(), 1u);
  EXPECT_EQ(w.Calls("battle/create_room")[0].params, "{}");
  EXPECT_FALSE(old);  // the connection held before is released
  BattleMessageManager* manager = w.vm->battleMessageManager().get();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(w.socket(), nullptr);
  // The address is the endpoint, then "matching/", then the token. Comparing the whole list also
  // proves there was a single connect.
  EXPECT_EQ(w.socket()->connects, (std::vector<std::string>{std::string(kEndpoint) + "matching/TOKEN"}));
  EXPECT_EQ(screen->setups, 1);
  EXPECT_EQ(screen->handler, manager->battleMessageEventHandler());
  ASSERT_NE(screen->data, nullptr);
  EXPECT_EQ(screen->data, w.lobby->lobbyData);
  EXPECT_TRUE(screen->data->isHost);
  EXPECT_EQ(screen->data->roomId, 4321);
  EXPECT_EQ(screen->data->token, "TOKEN");
  EXPECT_TRUE(w.lobby->state().GetChild().IsState(static_cast<int>(LobbyState::JoinRoom)));
  // The request is read, not taken: it is the base of a rematch.
  EXPECT_NE(w.LobbyEntry(), nullptr);
  // The token is part of the connect address, so logging that address in full would fail here.
  EXPECT_FALSE(w.host.log().Contains("TOKEN"));
}

TEST(LobbySequence, AGuestAndAHostRematchJoinWithTheStoredRequestAndSendNoCreate) {
  struct Case {
    const char* what;
    LobbyCache::ConnectionType type;
    bool reMatch;
    bool host;
  };
  // A host with the rematch flag joins an existing room as a guest does, yet must still be marked
  // as host in the lobby data.
  const std::vector<Case> cases = {
      {"guest", LobbyCache::ConnectionType::Guest, false, false},
      {"guest rematch", LobbyCache::ConnectionType::Guest, true, false},
      {"host rematch", LobbyCache::ConnectionType::Host, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomWorld w;
    // This token differs from the "TOKEN" of the scripted create reply, so the address checked
    // below can only come from the stored request.
    w.StartLobby(Entry(c.type, c.reMatch, "wss://next.example.com/", "NEXT", 77));
    RecordingLobby* screen = LobbyScreen(w);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(w.StartCalls(), 0);
    ASSERT_NE(w.socket(), nullptr);
    EXPECT_EQ(w.socket()->connects, (std::vector<std::string>{"wss://next.example.com/matching/NEXT"}));
    ASSERT_NE(screen->data, nullptr);
    EXPECT_EQ(screen->data->isHost, c.host);
    EXPECT_EQ(screen->data->roomId, 77);
  }
}

TEST(LobbySequence, AFailedCreateShowsItsTextThenReturnsToTheRoomMenuWithoutAConnection) {
  struct Case {
    const char* what;
    std::optional<ResponseStatus> status;
    const char* endpoint;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"time-out", ResponseStatus::ERROR_TIMEOUT, kEndpoint, "BattleRoom_CreateFailedTimeout"},
      {"plain address", std::nullopt, "http://battle.example.com/", "BattleRoom_CreateFailed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomWorld w;
    const std::string endpoint = c.endpoint;
    w.replies["battle/create_room"] =
        RoomReply<BattleCreateRoom>([&](BattleCreateRoom::Result& r) { r.endpoint = endpoint; });
    if (c.status) w.statuses["battle/create_room"] = *c.status;
    w.StartLobby(Entry(LobbyCache::ConnectionType::Host, false));
    EXPECT_EQ(w.DialogMessage(), c.message);
    // The return waits for the player: no change is requested while the dialog is still open.
    EXPECT_FALSE(w.changed);
    w.AnswerDialog();
    ExpectBackToTheRoomMenu(w);
    EXPECT_EQ(w.Open<RecordingLobby>(UIType::Lobby), nullptr);
    ASSERT_NE(w.socket(), nullptr);
    EXPECT_TRUE(w.socket()->connects.empty());
  }
}

TEST(LobbySequence, EveryLeavingAnswerReturnsToTheRoomMenuAndABattleStartKeepsTheSequence) {
  struct Case {
    const char* what;
    UIAnswerPtr answer;
    bool leaves;
  };
  const auto answerOf = [](Answer type) {
    auto answer = std::make_shared<BattleLobbyAnswer>();
    answer->result = type;
    return answer;
  };
  // A null answer counts as staying, just like a battle start; the other four lead back to the
  // menu.
  const std::vector<Case> cases = {
      {"battle start", answerOf(Answer::BattleStart), false}, {"no answer", nullptr, false},
      {"dismiss", answerOf(Answer::Dismiss), true},           {"exit", answerOf(Answer::Exit), true},
      {"kicked", answerOf(Answer::Kicked), true},             {"disconnect", answerOf(Answer::Disconnect), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomWorld w;
    w.StartLobby(Entry(LobbyCache::ConnectionType::Guest, false, kEndpoint, "T", 5));
    RecordingLobby* screen = LobbyScreen(w);
    ASSERT_NE(screen, nullptr);
    w.AnswerScreen(*screen, c.answer);
    // The staying cases assert that nothing happened, so a wrongly requested change needs this
    // half second to show up.
    w.Wait(0.5);
    if (!c.leaves) {
      EXPECT_FALSE(w.changed);
      EXPECT_TRUE(w.lobby->state().GetChild().IsState(static_cast<int>(LobbyState::JoinRoom)));
      continue;
    }
    ExpectBackToTheRoomMenu(w);
    EXPECT_TRUE(w.lobby->state().GetChild().IsTerm());
  }
}

TEST(LobbySequence, WithoutALobbyRequestItReturnsToTheRoomMenuAtOnce) {
  RoomWorld w;
  // With no entry stored there is neither a connection type nor an address, so the sequence must
  // leave before any room call or screen.
  w.StartLobby(std::nullopt);
  ExpectBackToTheRoomMenu(w);
  EXPECT_TRUE(w.host.log().Contains("no lobby cache"));
  EXPECT_EQ(w.StartCalls(), 0);
  EXPECT_EQ(w.Open<RecordingLobby>(UIType::Lobby), nullptr);
}

TEST(LobbyCache, ItsTextFormLeavesTheTokenOut) {
  // The whole string is compared, so a token printed anywhere in the text breaks the test.
  const LobbyCache entry = Entry(LobbyCache::ConnectionType::Guest, true, kEndpoint, "SECRET", 12);
  EXPECT_EQ(entry.ToString(), std::string("ConnectionType:Guest Endpoint:") + kEndpoint + " RoomId:12 ReMatch:True");
}

}  // namespace LobbySequenceTest_cases
