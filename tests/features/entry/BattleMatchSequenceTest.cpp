/*
 * Follows the matching sequence from its BattleMatchCache entry to whichever sequence comes next.
 * A fight normally passes a deck check, waits two seconds on the matching screen, sends its start
 * request, connects to the endpoint and token of the reply, and changes to the battle once the
 * battle start message arrives. The tests leave that path at its different points: cancel,
 * refusal, lost connection, time-out, a bad reply and a resumed battle. They use a MatchWorld,
 * whose clock, replies and socket are under the test's control. Failures return home with a forced
 * change, while cancels and battle starts are not forced.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "BattleMatchWorld.h"
#include "core/app/GameLocalSettings.h"
#include "platform/engine/assets/Settings.h"
#include "features/story/map/WorldCache.h"
#include "features/story/scene/StoryCache.h"
#include "platform/testing/LogCapture.h"
#include "ui/toast/ToastData.h"

namespace battlematch_test {
namespace {

TEST(BattleMatchSequenceTest, EachTypesRequestLeavesOnlyAfterTwoSecondsOnTheMatchingScreen) {
  struct Case {
    BT type;
    std::string method;
    std::string params;
  };
  const std::vector<Case> cases = {
      {BT::Free, "battle/free_match", R"({"deck_id":9})"},
      {BT::Rank, "battle/rank_match", R"({"deck_id":9})"},
      {BT::Practice, "battle/practice", R"({"deck_id":9,"m_practice_id":4})"},
      {BT::Story, "battle/story", R"({"deck_id":9,"stage_battle_id":31,"m_event_id":0})"},
      {BT::EventStory, "battle/story", R"({"deck_id":9,"stage_battle_id":31,"m_event_id":6})"},
      {BT::Puzzle, "battle/puzzle", R"({"puzzle_id":17})"},
      {BT::WeekEndChallenge, "battle/wec", R"({"deck_id":9,"m_wec_id":3})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method + " " + std::to_string(static_cast<int>(c.type)));
    MatchWorld w;
    // The free match's reply serves all rows, because this test needs just the endpoint and the
    // token from it.
    w.replies[c.method] = StartReply<ConnectionDatas::BattleFreeMatch>();
    // The entry carries the ids of all modes at once, so the compared params also show that a mode
    // leaves out what isn't its own. Puzzle, for example, sends puzzle_id 17 and no deck_id.
    auto entry = std::make_shared<BattleMatchCache>();
    entry->battleType = c.type;
    entry->deckId = kDeck;
    entry->practiceId = 4;
    entry->stageBattleId = 31;
    entry->eventId = c.type == BT::EventStory ? 6 : 0;
    entry->puzzleId = 17;
    entry->mWecId = 3;
    w.Start(entry);
    // Steps of 0.5 s are exact in binary floating point, so their sum can reach exactly 2.0 and
    // the equality check below can hold.
    w.Step(0.5);
    EXPECT_NE(w.MatchScreen(), nullptr);
    // The state's clock reaches exactly 2 s; the pass that sees 2.0 sends nothing, the next one sends.
    while (w.sequence->state().GetChild().info().time < 2.0f) w.Step(0.5);
    ASSERT_EQ(w.sequence->state().GetChild().info().time, 2.0f);
    w.Step(0.5);
    EXPECT_EQ(w.StartCalls(), 0);
    EXPECT_EQ(w.Now(), static_cast<int>(MatchState::Start));
    w.Step(0.5);
    EXPECT_NE(w.Now(), static_cast<int>(MatchState::Start));
    ASSERT_TRUE(w.StepUntil([&] { return !w.Calls(c.method).empty(); }, 10));
    ASSERT_EQ(w.Calls(c.method).size(), 1u);
    // Compared as parsed JSON, so the order of keys and the spacing don't matter.
    EXPECT_EQ(nlohmann::json::parse(w.Calls(c.method)[0].params), nlohmann::json::parse(c.params));
    EXPECT_EQ(w.StartCalls(), 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.socket() && !w.socket()->connects.empty(); }));
    EXPECT_EQ(w.socket()->connects, (std::vector<std::string>{"wss://battle.example.com/matching/TOKEN"}));
    EXPECT_EQ(w.vm->battleMessageManager()->battleDataManager()->tPlayerId(), kPlayerId);
    EXPECT_FALSE(w.changed);
  }
}

// A start reply already decoded through its request's record (as the connection layer decodes a reply that
// changes player data), with that mode's own flag set.
template <class Record>
HKWWW DecodedStartReply() {
  typename Record::ResponseData data;
  data.result = std::make_shared<typename Record::Result>();
  data.result->endpoint = kEndpoint;
  data.result->token = "TOKEN";
  // Resolved at compile time for each record type, so one template serves records with either
  // flag, and those with neither compile too.
  if constexpr (requires { data.result->out_of_term; }) data.result->out_of_term = true;
  if constexpr (requires { data.result->penalty_locked; }) data.result->penalty_locked = true;
  HKWWW reply = HKWWW::CreateDebugData(data);
  Record().GetData(reply);
  return reply;
}

// Each mode's reply is read through the record its request went as: the practice and puzzle replies not as
// the free battle's, the weekend challenge's not as the story battle's.
TEST(BattleMatchSequenceTest, EachStartReplyIsReadThroughItsOwnRecord) {
  // Made before the table, because filling the table already serializes replies. A test that
  // encodes replies without a world has to call Serializer::RegistResolver itself.
  MatchWorld w;
  struct Case {
    const char* what;
    MatchState mode;
    HKWWW reply;
    bool flagged;  // the mode's own flag (out of term, penalty lock) reads true
  };
  Case cases[] = {
      {"free", MatchState::Free, DecodedStartReply<ConnectionDatas::BattleFreeMatch>(), false},
      {"practice", MatchState::Practice, DecodedStartReply<BattlePractice>(), false},
      {"puzzle", MatchState::Puzzle, DecodedStartReply<BattlePuzzle>(), false},
      {"rank", MatchState::Rank, DecodedStartReply<BattleRankMatch>(), true},
      {"story", MatchState::Story, DecodedStartReply<BattleStory>(), true},
      {"weekend challenge", MatchState::WeekEndChallenge, DecodedStartReply<BattleWec>(), true},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BattleMatchSequence::StartReply start = BattleMatchSequence::ReadStartReply(c.mode, c.reply);
    EXPECT_TRUE(start.read);
    EXPECT_EQ(start.endpoint, std::optional<std::string>(kEndpoint));
    EXPECT_EQ(start.token, std::optional<std::string>("TOKEN"));
    // The modes have different flags, so a row is satisfied by either one.
    EXPECT_EQ(start.penaltyLocked || start.outOfTerm, c.flagged);
  }
}

TEST(BattleMatchSequenceTest, ABrokenDeckShowsTheRulesToastAndGoesHomeWithoutARequest) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> deck;
    std::string message;
  };
  // Two copies each of ids 101 and 102 plus 36 other cards make 40. The total is right, so the
  // limit on copies of the same card is the one rule this deck breaks.
  std::vector<std::pair<int32_t, int32_t>> sameBasic = {{101, 2}, {102, 2}};
  for (const auto& row : MatchWorld::DeckOf(36)) sameBasic.push_back(row);
  const std::vector<Case> cases = {
      {"39 cards", MatchWorld::DeckOf(39), "40 cards"},
      {"41 cards", MatchWorld::DeckOf(41), "40 cards"},
      {"four copies over two ids of one basic card", sameBasic, "DeckSelect_Detail_LimitOverSameCard_Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchWorld w;
    w.SetDeck(c.deck);
    w.Start(BT::Free);
    ASSERT_TRUE(w.StepUntil([&] { return w.Open<ToastPresenter>(UIType::Toast) != nullptr; }, 10));
    auto* toast = w.Open<ToastPresenter>(UIType::Toast);
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->data);
    EXPECT_EQ(toast->data->titleText, "Common_Error");
    EXPECT_EQ(toast->data->subText, c.message);
    // The sequence has already ended while the toast is up, but the change home has not been made
    // yet. It follows later, within the wait below.
    EXPECT_TRUE(w.Ended());
    EXPECT_EQ(w.MatchScreen(), nullptr);
    EXPECT_FALSE(w.changed);
    ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 600));
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Home);
    EXPECT_TRUE(w.changed->force);
    // Longer than the two seconds after which a request would have left, so an empty call list
    // means that none was going to be sent.
    w.Wait(3);
    EXPECT_TRUE(w.calls.empty());
    EXPECT_EQ(w.builder->built.size(), 0u);
  }
}

TEST(BattleMatchSequenceTest, TypesFoughtWithoutTheirOwnDeckAreNotChecked) {
  MatchWorld w;
  // Three cards would fail the deck check at once, yet the puzzle request must still go out after
  // its two seconds.
  w.SetDeck(MatchWorld::DeckOf(3));
  w.replies["battle/puzzle"] = StartReply<BattlePuzzle>();
  w.Start(BT::Puzzle);
  w.Wait(2.2);
  EXPECT_EQ(w.Calls("battle/puzzle").size(), 1u);
  EXPECT_EQ(w.Open<ToastPresenter>(UIType::Toast), nullptr);
}

// With no entry, or one for the tutorial, there is nothing to match. Both log an error and go home
// without opening the matching screen.
TEST(BattleMatchSequenceTest, AMissingOrTutorialEntryGoesHome) {
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial);
    MatchWorld w;
    eng::testing::LogCapture log;
    if (tutorial) {
      w.Start(BT::Tutorial);
    } else {
      w.Start(nullptr);
    }
    w.Step();
    EXPECT_TRUE(w.Ended());
    ASSERT_TRUE(w.changed);
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Home);
    EXPECT_EQ(log.Count("", eng::LogType::Error) >= 1, true);
    EXPECT_EQ(w.MatchScreen(), nullptr);
  }
}

TEST(BattleMatchSequenceTest, RoomShowsTheScreenSendsNothingAndCancelReturnsHome) {
  MatchWorld w;
  eng::testing::LogCapture log;
  w.Start(BT::Room);
  // Twice the delay before a request, so a request that was merely late would show up.
  w.Wait(4);
  EXPECT_TRUE(w.calls.empty());
  // Exactly one line over four seconds of frames, so the error is logged once and not on each
  // pass.
  EXPECT_EQ(log.Count("ルームはマッチングにはこない", eng::LogType::Error), 1u);
  BattleMatchPresenter* screen = w.MatchScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->view(), nullptr);
  screen->view()->OnPressCancel();
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 30));
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Home);
  EXPECT_FALSE(w.changed->force);
  EXPECT_TRUE(w.calls.empty());
}

TEST(BattleMatchSequenceTest, RankCancelReportsTheWaitAndAReplyAfterItConnectsNothing) {
  MatchWorld w;
  w.Start(BT::Rank);
  w.Wait(2.5);
  // No reply has been set for the rank match, so the request is still waiting when cancel is
  // pressed.
  ASSERT_EQ(w.Calls("battle/rank_match").size(), 1u);
  ASSERT_EQ(w.Calls("player/notify_action").size(), 1u);
  EXPECT_NE(w.Calls("player/notify_action")[0].params.find("32"), std::string::npos);
  ASSERT_NE(w.vm->battleMessageManager().get(), nullptr);
  BattleMessageManager* connection = w.vm->battleMessageManager().get();
  // Turns false when the node itself is destroyed, so the end of the test can tell a destroyed
  // connection from one that was only detached from vm.
  NodeRef<BattleMessageManager> held(connection);

  BattleMatchPresenter* screen = w.MatchScreen();
  ASSERT_NE(screen, nullptr);
  screen->view()->OnPressCancel();
  // The battle reply would arrive now: the cancel dropped it.
  w.replies["battle/rank_match"] = StartReply<BattleRankMatch>();
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 30));
  // Gives a reply that had survived the cancel the time to arrive and connect.
  w.Wait(1);
  EXPECT_FALSE(w.vm->battleMessageManager());
  ASSERT_TRUE(w.changed);
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::RankBattle);
  EXPECT_FALSE(w.changed->force);
  // The cancel report left after the queue was emptied.
  const auto reports = w.Calls("player/notify_action");
  // One report from the start of the wait and one from the cancel. They are told apart by the
  // number in their params, 32 and then 33.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[1].params.find("33"), std::string::npos);
  EXPECT_EQ(w.Calls("battle/rank_match").size(), 1u);
  // The one connection made was released unconnected.
  EXPECT_EQ(w.builder->built.size(), 1u);
  EXPECT_FALSE(held);
  EXPECT_NE(w.changed->nextSequenceType, SequenceType::Battle);
}

TEST(BattleMatchSequenceTest, CancelOfOtherTypesSendsNothingAndReturnsToTheirScreens) {
  struct Case {
    BT type;
    SequenceType target;
  };
  // This test sets no StoryCache, and its Story row goes home. The next test sets one and cancels
  // to the map instead.
  for (const Case& c : {Case{BT::Free, SequenceType::FreeBattle}, Case{BT::Practice, SequenceType::Practice},
                        Case{BT::Puzzle, SequenceType::Home}, Case{BT::WeekEndChallenge, SequenceType::WeekEndChallenge},
                        Case{BT::Reconnection, SequenceType::Home}, Case{BT::Story, SequenceType::Home}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    MatchWorld w;
    w.Start(c.type);
    // Cancels well inside the two seconds before the request. The 2.5 s waited afterwards pass
    // that mark and show that the request was dropped and not just delayed.
    w.Wait(0.5);
    ASSERT_NE(w.MatchScreen(), nullptr);
    ASSERT_NE(w.MatchScreen()->view(), nullptr);
    w.MatchScreen()->view()->OnPressCancel();
    ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 30));
    EXPECT_EQ(w.changed->nextSequenceType, c.target);
    w.Wait(2.5);
    EXPECT_TRUE(w.calls.empty());
  }
}

TEST(BattleMatchSequenceTest, StoryCancelOpensTheStagesPlaceOnTheMap) {
  MatchWorld w;
  auto story = std::make_shared<StoryCache>();
  // The five ids all differ, so a swapped pair of fields would show in the comparison with the
  // WorldCache below.
  story->worldId = 2;
  story->areaIndex = 1;
  story->areaId = 12;
  story->stageIndex = 3;
  story->stageId = 123;
  w.vm->cache->Set(CacheKey::Story, story);
  w.Start(BT::EventStory);
  ASSERT_TRUE(w.StepUntil([&] { return w.MatchScreen() && w.MatchScreen()->view(); }, 30));
  w.MatchScreen()->view()->OnPressCancel();
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 30));
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::World);
  const auto world = w.vm->cache->Get<WorldCache>(CacheKey::World);
  ASSERT_TRUE(world);
  EXPECT_EQ(*world, (WorldCache{2, 1, 12, 3, 123}));
}

// The handler id given with the Close state tells whether the close was expected. After a retire,
// a result, a server change or an exit, the sequence stays in its Free state without a dialog.
// SetDeck stands for the unexpected close: it ends the sequence, releases the connection and asks
// the player before going home.
TEST(BattleMatchSequenceTest, OnlyAnUnexpectedCloseShowsTheDisconnectDialog) {
  for (MessageHandlerID last : {MessageHandlerID::BattleRetire, MessageHandlerID::Result,
                                MessageHandlerID::RequestConnectBattleServer, MessageHandlerID::ExitGame,
                                MessageHandlerID::SetDeck}) {
    SCOPED_TRACE(static_cast<int>(last));
    MatchWorld w;
    w.replies["battle/free_match"] = StartReply<ConnectionDatas::BattleFreeMatch>();
    w.Start(BT::Free);
    ASSERT_TRUE(w.StepUntil([&] { return w.socket() && !w.socket()->connects.empty(); }));
    w.Publish(WebSocketStateType::Close, last);
    if (last != MessageHandlerID::SetDeck) {
      EXPECT_EQ(w.Now(), static_cast<int>(MatchState::Free));
      EXPECT_EQ(w.Dialog(), nullptr);
      continue;
    }
    EXPECT_TRUE(w.Ended());
    EXPECT_FALSE(w.vm->battleMessageManager());
    SystemDialogPresenter* dialog = w.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->model->titleLabel, "BattleMatch_Disconnect");
    EXPECT_EQ(dialog->model->messageLabel, "BattleMatch_DisconnectDescription");
    EXPECT_EQ(dialog->model->selectButtonLabel, "BattleMatch_DisconnectOk");
    // The change home waits for the dialog's answer.
    EXPECT_FALSE(w.changed);
    w.AnswerDialog();
    ASSERT_TRUE(w.changed);
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Home);
    EXPECT_TRUE(w.changed->force);
  }
}

// The matching waits m_BattleMatchTimeOut seconds of the client's clock after its request leaves: a matching
// connection that never brings the battle ends in the time-out dialog and Home; without a limit it waits on.
TEST(BattleMatchSequenceTest, AMatchingThatNeverStartsTimesOutIntoItsDialogAndHome) {
  for (float limit : {30.0f, 0.0f}) {
    SCOPED_TRACE(limit);
    MatchWorld w;
    // Each key is given itself as its text, so the labels can be compared with the key names.
    for (const char* key : {"BattleMatch_TimeoutTitle", "BattleMatch_TimeoutDescription", "BattleMatch_TimeoutOk"})
      w.texts->texts[key] = key;
    GameLocalSettings local;
    local.m_BattleMatchTimeOut = limit;
    w.vm->localSettings = std::make_shared<eng::Settings<GameLocalSettings>>("GameLocalSettings", local);
    w.replies["battle/free_match"] = StartReply<ConnectionDatas::BattleFreeMatch>();
    w.Start(BT::Free);
    ASSERT_TRUE(w.StepUntil([&] { return w.socket() && !w.socket()->connects.empty(); }));
    // Starts just after the request left, so 29 s stay below the limit of 30 and neither run may
    // show a dialog yet.
    w.Wait(29);
    EXPECT_EQ(w.Dialog(), nullptr);
    EXPECT_EQ(w.Now(), static_cast<int>(MatchState::Free));
    if (limit <= 0) {
      // With limit 0 the wait has no end: after about 149 s in all, the connection is still held
      // and nothing has changed.
      w.Wait(120);
      EXPECT_EQ(w.Dialog(), nullptr);
      EXPECT_TRUE(w.vm->battleMessageManager());
      EXPECT_FALSE(w.changed);
      continue;
    }
    // Brings the wait to about 30.5 s, just past the limit.
    w.Wait(1.5);
    SystemDialogPresenter* dialog = w.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->model->titleLabel, "BattleMatch_TimeoutTitle");
    EXPECT_EQ(dialog->model->messageLabel, "BattleMatch_TimeoutDescription");
    EXPECT_EQ(dialog->model->selectButtonLabel, "BattleMatch_TimeoutOk");
    EXPECT_TRUE(w.Ended());
    EXPECT_FALSE(w.vm->battleMessageManager());  // ExitGame sent and the connection released
    EXPECT_FALSE(w.changed);
    w.AnswerDialog();
    ASSERT_TRUE(w.changed);
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Home);
    EXPECT_TRUE(w.changed->force);
    // The time-out does not send the start request again.
    EXPECT_EQ(w.StartCalls(), 1);
  }
}

// A battle request the server never answers ends in the connection's own time-out dialog on its way to the
// title; the matching's time-out, due later, does not stack a second dialog over it.
TEST(BattleMatchSequenceTest, AnUnansweredRequestKeepsItsOwnTimeOutDialogAlone) {
  MatchWorld w;
  w.texts->texts["BattleMatch_TimeoutTitle"] = "BattleMatch_TimeoutTitle";
  GameLocalSettings local;
  local.m_BattleMatchTimeOut = 30;
  w.vm->localSettings = std::make_shared<eng::Settings<GameLocalSettings>>("GameLocalSettings", local);
  // No reply is set for battle/free_match, so the request itself runs into its time-out before any
  // battle connection is opened.
  w.Start(BT::Free);
  // Twice the matching limit, so a second dialog would have had time to appear.
  w.Wait(60);
  int dialogs = 0;
  // Counts the presenters directly, since w.Dialog() hands back a single dialog and would not
  // reveal one stacked over another.
  for (const UIPresenterRef& p : w.controller->presenters())
    if (p && !p.killed() && p->uiType() == UIType::SystemDialog) ++dialogs;
  EXPECT_EQ(dialogs, 1);
  ASSERT_NE(w.Dialog(), nullptr);
  EXPECT_NE(w.Dialog()->model->titleLabel, "BattleMatch_TimeoutTitle");
}

// The server can answer the start request with a refusal instead of a match. The sequence then
// ends, shows the dialog of that refusal and goes home once it is answered. The weekend challenge
// also releases its connection, while rank and story keep theirs without ever connecting it.
TEST(BattleMatchSequenceTest, RefusalsOfTheReplyEndAtHomeAfterTheirDialog) {
  struct Case {
    const char* name;
    BT type;
    std::string method;
    std::string reply;
    std::string title, message;
    bool connectionKept;
  };
  Serializer::RegistResolver();  // the replies are encoded before any world exists
  const std::vector<Case> cases = {
      {"penalty lock", BT::Rank, "battle/rank_match",
       StartReply<BattleRankMatch>([](BattleRankMatch::Result& r) { r.penalty_locked = true; }),
       "Common_Lock_RankMatch_Title", "Common_Lock_RankMatch_Text", true},
      {"story out of term", BT::Story, "battle/story",
       StartReply<BattleStory>([](BattleStory::Result& r) { r.out_of_term = true; }), "Event_Title", "Event_OutOfTerm",
       true},
      {"challenge out of term", BT::WeekEndChallenge, "battle/wec",
       StartReply<BattleWec>([](BattleWec::Result& r) { r.out_of_term = true; }), "", "BattleMatch_OutDateError_Message",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchWorld w;
    w.replies[c.method] = c.reply;
    w.Start(c.type);
    ASSERT_TRUE(w.StepUntil([&] { return w.Dialog() != nullptr; }));
    EXPECT_TRUE(w.Ended());
    EXPECT_EQ(w.Dialog()->model->titleLabel, c.title);
    EXPECT_EQ(w.Dialog()->model->messageLabel, c.message);
    EXPECT_EQ(static_cast<bool>(w.vm->battleMessageManager()), c.connectionKept);
    // Guarded by the flag because w.socket() can be dereferenced only while the connection is
    // kept.
    if (c.connectionKept) EXPECT_TRUE(w.socket()->connects.empty());
    w.AnswerDialog();
    ASSERT_TRUE(w.changed);
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Home);
    EXPECT_TRUE(w.changed->force);
  }
}

TEST(BattleMatchSequenceTest, AnUnusableStartReplyIsAConnectionErrorAndConnectsNothing) {
  MatchWorld w;
  eng::testing::LogCapture log;
  // The reply decodes and has a token, but its endpoint is an http address where the working tests
  // end in a wss one. It must be refused before a connect is tried.
  w.replies["battle/free_match"] = StartReply<ConnectionDatas::BattleFreeMatch>(
      [](ConnectionDatas::BattleFreeMatch::Result& r) { r.endpoint = "http://battle.example.com/"; });
  w.Start(BT::Free);
  ASSERT_TRUE(w.StepUntil([&] { return w.sequence->systemDialogData != nullptr; }));
  EXPECT_EQ(w.sequence->systemDialogData->messageLabel, "Common_Connection_Error");
  EXPECT_TRUE(w.socket()->connects.empty());
  // The token from the reply must not reach the log, not even in the error lines that this refusal
  // writes.
  for (const auto& line : log.lines()) EXPECT_EQ(line.message.find("TOKEN"), std::string::npos) << line.message;
}


// A battle start message (battle start or, for a resumed battle, the Reconnection call) with its arguments.
ResponseMessage StartMessage(SvCallID call, int32_t seq, std::vector<int64_t> args = {}) {
  BattleMessageData data;
  data.MessageSeq = seq;
  data.SvCall.emplace();
  data.SvCall->CallID = static_cast<int32_t>(call);
  // Args stays unset for an empty list, so the message says that there are no arguments and not
  // that there is an empty array of them.
  if (!args.empty()) data.SvCall->Args = std::move(args);
  ResponseMessage m;
  m.HandlerID = static_cast<int32_t>(MessageHandlerID::BattleStart);
  m.Body = Serializer::Serialize(data);
  return m;
}

// The mode and options are passed as the raw numbers of the room message. Mode 8 with options {0,
// 7}, for instance, is read by the sequence as weekend challenge 7, while mode 0 without options
// serves as a free battle.
ResponseMessage ReadyMessage(int32_t mode, std::vector<int32_t> options, int32_t resource) {
  Room room = battletest::RoomWith(static_cast<int32_t>(kPlayerId), "SESSION");
  room.RoomId = 55;
  room.BattleMode = mode;
  room.RoomOptions = std::move(options);
  room.BattleResourcesID = resource;
  ResponseMessage m;
  m.HandlerID = static_cast<int32_t>(MessageHandlerID::Ready);
  m.Body = Serializer::Serialize(room);
  return m;
}

// A resumed battle, its connection opened at the reversion address.
BattleMatchSequence& StartResume(MatchWorld& w) {
  // The address comes from the entry and not from a start request, so no reply has to be set up
  // for a resume.
  auto entry = std::make_shared<BattleMatchCache>();
  entry->battleType = BT::Reconnection;
  entry->reconnectionEndPoint = kEndpoint;
  entry->reconnectionSessionId = "SESSION";
  BattleMatchSequence& s = w.Start(entry);
  // Passes the two seconds on the matching screen, after which the connection is opened.
  w.Wait(2.2);
  // EXPECT rather than ASSERT, because ASSERT needs a function returning void. Callers that
  // dereference the socket check it again or depend on this.
  EXPECT_NE(w.socket(), nullptr);
  return s;
}

TEST(BattleMatchSequenceTest, AResumedBattleIgnoresTheBattleStartAndGoesOnAtTheReversion) {
  MatchWorld w;
  StartResume(w);
  ASSERT_NE(w.socket(), nullptr);
  EXPECT_EQ(w.socket()->connects, (std::vector<std::string>{"wss://battle.example.com/reversion/SESSION"}));
  // A resume goes straight to the reversion path and makes no API call.
  EXPECT_TRUE(w.calls.empty());
  // A plain battle start does not continue a resumed battle; the sequence has to stay where it is
  // until the Reconnection call comes.
  w.socket()->Deliver(StartMessage(SvCallID::BattleStart, 1));
  w.Step();
  EXPECT_FALSE(w.changed);
  // The first argument is the reversion type. It ends up in reversionData, from which the battle
  // can tell where to go on.
  w.socket()->Deliver(StartMessage(SvCallID::Reconnection, 2, {static_cast<int64_t>(ReversionType::Mulligan)}));
  w.Step();
  ASSERT_TRUE(w.changed);
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Battle);
  EXPECT_EQ(w.changed->screenEffectType, ScreenEffectType::TransitionBattleRank);
  EXPECT_FALSE(w.changed->force);
  const auto& reversion = w.vm->battleMessageManager()->battleDataManager()->reversionData;
  ASSERT_TRUE(reversion);
  EXPECT_EQ(reversion->reversionType, ReversionType::Mulligan);
}

TEST(BattleMatchSequenceTest, ReadyFillsTheRoomAndTheBattleStartChangesToTheBattle) {
  MatchWorld w;
  w.replies["battle/free_match"] = StartReply<ConnectionDatas::BattleFreeMatch>();
  w.Start(BT::Free);
  ASSERT_TRUE(w.StepUntil([&] { return w.socket() && !w.socket()->connects.empty(); }));
  // Ready sets the room id, the resource and the music, here bgm_battle_05 for resource 5, but it
  // does not leave the matching. That takes the battle start message.
  w.socket()->Deliver(ReadyMessage(0, {}, 5));
  const auto& data = *w.vm->battleMessageManager()->battleDataManager();
  EXPECT_EQ(data.roomId(), 55);
  ASSERT_TRUE(data.battleResource);
  EXPECT_EQ(data.battleResource->id, 5);
  EXPECT_EQ(w.sound->requests.back(), "PlayBgm:bgm_battle_05:False:0");
  EXPECT_FALSE(w.changed);
  w.socket()->Deliver(StartMessage(SvCallID::BattleStart, 1));
  w.Step();
  ASSERT_TRUE(w.changed);
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Battle);
  EXPECT_EQ(w.changed->screenEffectType, ScreenEffectType::TransitionBattleFree);
  EXPECT_FALSE(w.changed->force);
}

TEST(BattleMatchSequenceTest, AnUnknownBattleResourceKeepsTheMusicAndLeavesTheResourceUnset) {
  MatchWorld w;
  StartResume(w);
  // Capturing begins after the resume is set up, so the count covers only the lines from the call
  // below.
  eng::testing::LogCapture log;
  const size_t before = w.sound->requests.size();
  // Resource 6 is not in the master data. The call must leave the music that is playing alone and
  // must not set a resource.
  w.sequence->SetupBattleResource(6);
  EXPECT_EQ(w.sound->requests.size(), before);
  EXPECT_FALSE(w.vm->battleMessageManager()->battleDataManager()->battleResource);
  EXPECT_EQ(log.Count("no battle resource 6", eng::LogType::Error), 1u);
}

// A resumed room says by its mode that it is a weekend challenge, and the entry is rewritten from
// it only where it holds nothing better. A missing entry, or one that says merely Reconnection,
// becomes a challenge entry; an entry of another type keeps its values, deck 3 included.
TEST(BattleMatchSequenceTest, AResumedChallengeBattleRewritesOnlyAMissingOrReconnectionEntry) {
  struct Case {
    const char* name;
    std::optional<BT> entryBefore;  // none: the entry is gone
    BattleMatchCache expected;
  };
  // The expected deck is kDeck even when the entry is gone, so the deck id can't have come from
  // the old entry.
  BattleMatchCache written;
  written.battleType = BT::WeekEndChallenge;
  written.deckId = kDeck;
  written.mWecId = 7;
  BattleMatchCache free;
  free.battleType = BT::Free;
  free.deckId = 3;
  const std::vector<Case> cases = {
      {"missing", std::nullopt, written}, {"reconnection", BT::Reconnection, written}, {"other type", BT::Free, free}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchWorld w;
    StartResume(w);
    // The entry used to start the resume is removed first, so that each row begins from exactly
    // the state it names.
    w.vm->cache->Remove(CacheKey::BattleMatch);
    // Comparing an empty optional with a value gives false, so the missing row falls through both
    // branches and leaves the cache without an entry.
    if (c.entryBefore == BT::Reconnection) {
      auto entry = std::make_shared<BattleMatchCache>();
      entry->battleType = BT::Reconnection;
      w.vm->cache->Set(CacheKey::BattleMatch, entry);
    } else if (c.entryBefore) {
      w.vm->cache->Set(CacheKey::BattleMatch, std::make_shared<BattleMatchCache>(free));
    }
    // The 7 in the second option becomes mWecId in the rewritten entry.
    w.socket()->Deliver(ReadyMessage(8, {0, 7}, 5));
    const auto entry = w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry, c.expected);
  }
}

TEST(BattleMatchSequenceTest, MessagesAfterTheConnectionWasReleasedChangeNothing) {
  MatchWorld w;
  StartResume(w);
  // From here on vm has no message manager. The handlers are called directly because there is no
  // connection left to deliver through, and each must return without touching the missing manager
  // or changing the sequence.
  w.vm->SetBattleMessageManager({});
  w.sequence->OnReady(Room{});
  w.sequence->OnBattleStart(BattleMessageData{});
  w.sequence->OnReversion(BattleMessageData{});
  w.Step();
  EXPECT_FALSE(w.changed);
}

}  // namespace
}  // namespace battlematch_test
