/*
 * Steps the tutorial battle sequence frame by frame and checks what it reports, sends, shows and
 * hands to the next sequence. A story battle reports its begin step, connects, plays and reports
 * its end step before the change; a guide replay runs on the local server and reports nothing. The
 * free battle tests add the handling of closed connections and of a start that fails to come. Time
 * advances only as the worlds are stepped, so limits such as the thirty seconds are frame time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "features/tutorial/TutorialBattleWorld.h"

namespace tutorialbattle_test {

TEST(TutorialBattleSequenceTables, StepsAndIndexesMapAsTheBattlesRunAndOthersAreArgumentErrors) {
  // An end step already counts for the battle that follows, so BattleEnd1 gives 2. BattleEnd4 has
  // no battle after it and throws, as do Prologue and End.
  const std::pair<TutorialStep, int32_t> known[] = {
      {TutorialStep::Battle1, 1},    {TutorialStep::BattleEnd1, 2}, {TutorialStep::Battle2, 2},
      {TutorialStep::BattleEnd2, 3}, {TutorialStep::Battle3, 3},    {TutorialStep::BattleEnd3, 4},
      {TutorialStep::Battle4, 4}};
  for (const auto& [step, index] : known) EXPECT_EQ(Seq::GetBattleIndex(step), index) << static_cast<int>(step);
  for (TutorialStep step : {TutorialStep::Prologue, TutorialStep::BattleEnd4, TutorialStep::End})
    EXPECT_THROW(Seq::GetBattleIndex(step), std::invalid_argument);
  const std::tuple<int32_t, TutorialStep, TutorialStep> rows[] = {
      {1, TutorialStep::Battle1, TutorialStep::BattleEnd1}, {2, TutorialStep::Battle2, TutorialStep::BattleEnd2},
      {3, TutorialStep::Battle3, TutorialStep::BattleEnd3}, {4, TutorialStep::Battle4, TutorialStep::BattleEnd4}};
  for (const auto& [index, begin, end] : rows) {
    EXPECT_EQ(Seq::GetBeginStep(index), begin);
    EXPECT_EQ(Seq::GetEndStep(index), end);
  }
  for (int32_t index : {0, 5}) {
    EXPECT_THROW(Seq::GetBeginStep(index), std::invalid_argument);
    EXPECT_THROW(Seq::GetEndStep(index), std::invalid_argument);
  }
}

TEST(TutorialBattleSequenceTest, StoredStepTwelvePlaysBattleTwoBetweenItsReportsAndMovesOnToBattleThree) {
  TutorialWorld w;
  Seq& s = w.Begin();
  w.PlayToTheEnd();
  // The order matters: the action notice, then the step on entering battle 2, then the step at its
  // end. The action type 13 and the step 13 checked below are separate numbers that happen to be
  // equal.
  const std::vector<std::string> reports = {"player/notify_action", "player/tutorial", "player/tutorial"};
  EXPECT_EQ(w.Methods(), reports);
  ASSERT_EQ(w.Params("player/notify_action").size(), 1u);
  EXPECT_EQ(w.Params("player/notify_action")[0]["action_type"], 13) << "FirstTutorialFinish";
  const auto steps = w.Params("player/tutorial");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0]["step"], 13);
  EXPECT_EQ(steps[1]["step"], 15);
  EXPECT_EQ(w.server->received, (std::vector<int32_t>{static_cast<int32_t>(MessageHandlerID::Ready)}));
  const BattleDataManager& data = *w.vm->battleMessageManager()->battleDataManager();
  EXPECT_EQ(data.roomId(), 31);
  ASSERT_TRUE(data.battleResource);
  EXPECT_EQ(data.battleResource->id, 5);
  ASSERT_TRUE(w.changed);
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::TutorialBattle);
  EXPECT_TRUE(w.changed->force);
  // The cache entry has to name battle 3 by the time of the change, because the next run of the
  // same sequence type takes its battle from there.
  const auto next = w.vm->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->battleIndex, 3);
  EXPECT_FALSE(next->isGuide);
  EXPECT_TRUE(s.state().GetChild().IsTerm());
}

TEST(TutorialBattleSequenceTest, TheLastBattlesLeadToTheNextBattleOrTheDownload) {
  struct Case {
    int32_t battle;
    int begin, end;
    SequenceType next;
    bool force;
  };
  // Battle 3 hands over to another run of the same sequence type, with force set and index 4 in
  // the cache. Battle 4 is the last, so it leads to the download without force.
  const Case cases[] = {
      {3, 16, 17, SequenceType::TutorialBattle, true},
      {4, 18, 19, SequenceType::TutorialDownload, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle);
    TutorialWorld w;
    w.Cache(c.battle, false);
    w.Begin();
    w.PlayToTheEnd();
    const auto steps = w.Params("player/tutorial");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]["step"], c.begin);
    EXPECT_EQ(steps[1]["step"], c.end);
    ASSERT_TRUE(w.changed);
    EXPECT_EQ(w.changed->nextSequenceType, c.next);
    EXPECT_EQ(w.changed->force, c.force);
    if (c.next == SequenceType::TutorialBattle)
      EXPECT_EQ(w.vm->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle)->battleIndex, 4);
  }
}

TEST(TutorialBattleSequenceTest, AGuideReplayOfBattleTwoReportsNothingPlaysScenarioTwoAndEndsInTheMenu) {
  TutorialWorld w;
  w.Cache(2, true);
  Seq& s = w.Begin(false);
  ASSERT_TRUE(w.StepUntil([&] { return w.vm->battleMessageManager() != nullptr; }));
  w.Step();
  auto* local = dynamic_cast<TutorialBattleServerConnection*>(w.vm->battleMessageManager()->battleServer().get());
  ASSERT_NE(local, nullptr);
  TutorialBattleServer* server = local->battleServer().get();
  ASSERT_NE(server, nullptr);
  EXPECT_NE(dynamic_cast<TutorialBattleScenario2*>(server->scenario.get()), nullptr);
  // The canned battle itself is the local server's; its start is handed over here.
  BattleMessageData start;
  start.MessageSeq = 1;
  s.OnBattleStart(start);
  w.PlayToTheEnd();
  // The streamed text is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(w.calls.empty()) << w.calls.front().method;
  ASSERT_TRUE(w.changed);
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Menu);
  EXPECT_TRUE(w.changed->force);
  EXPECT_FALSE(w.tutorial->IsRunning());
}

TEST(TutorialBattleSequenceTest, AFailedBeginReportLeavesForTheTitleWithoutABattle) {
  TutorialWorld w;
  w.statuses["player/tutorial"] = ResponseStatus::ERROR_TIMEOUT;
  Seq& s = w.Begin();
  // Either a dialog or the change itself ends this wait, and a dialog is answered before the wait
  // for the change goes on. The begin report precedes the connection, hence no message manager and
  // no Ready at the end.
  ASSERT_TRUE(w.StepUntil([&] { return w.Dialog() != nullptr || w.changed.has_value(); }));
  if (w.Dialog()) w.AnswerDialog();
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }));
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Title);
  EXPECT_FALSE(w.changed->force);
  EXPECT_TRUE(s.state().GetChild().IsTerm());
  EXPECT_EQ(w.vm->battleMessageManager(), nullptr);
  EXPECT_TRUE(w.server->received.empty());
}

TEST(TutorialBattleSequenceTest, APlayerIdBeyondThirtyTwoBitsIsRefusedWithTheConnectionErrorDialog) {
  const bool guides[] = {false, true};
  for (bool guide : guides) {
    SCOPED_TRACE(guide);
    TutorialWorld w;
    // 2^40 does not fit in 32 bits and its low 32 bits are all zero, so a silent narrowing would
    // yield player 0. The literal is made 64 bits wide first, since shifting an int by 40 is
    // undefined.
    const int64_t wide = int64_t{1} << 40;
    // A guide replay takes the id from the player record and a story battle from the tutorial row,
    // so the wide value goes where that mode reads it.
    if (guide) PlayerDataManager::PlayerDataSet()->t_player->id = wide;
    else w.SetTutorialRow(TutorialStep::Battle2, wide);
    w.Cache(2, guide);
    w.Begin();
    ASSERT_TRUE(w.StepUntil([&] { return w.Dialog() != nullptr; }));
    EXPECT_EQ(w.Dialog()->model->titleLabel, "Battle_ConnectionError_Title");
    EXPECT_EQ(w.vm->battleMessageManager(), nullptr);
    EXPECT_TRUE(w.server->received.empty());
  }
}

TEST(TutorialBattleFreeBattleTest, ConnectsWithTheReplyAndNeverLogsItsCredentials) {
  // Created before the world, the capture also covers the lines logged during its setup.
  eng::testing::LogCapture log;
  FreeBattleWorld w;
  w.Connect();
  EXPECT_EQ(w.socket()->connects, (std::vector<std::string>{"wss://battle.example.com/matching/TOKEN"}));
  EXPECT_EQ(w.Calls("battle/tutorial").size(), 1u);
  EXPECT_TRUE(w.Calls("player/tutorial").empty());
  EXPECT_TRUE(w.socket()->sent.empty()) << "the battle server starts by itself: no Ready";
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.message.find("TOKEN"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("battle.example.com"), std::string::npos) << line.message;
  }
}

TEST(TutorialBattleFreeBattleTest, ClosesAfterTheClientsOwnExitAreIgnoredAndAnApplicationErrorDisconnects) {
  struct Case {
    MessageHandlerID last;
    uint16_t code;
    bool dialog, reconnection;
  };
  // The last handler sent outweighs the close code: after ExitGame or BattleRetire even 4001 is
  // ignored, while after ActiveTurn 4001 brings the dialog and 4000 the reconnection.
  const Case cases[] = {
      {MessageHandlerID::ExitGame, 4001, false, false},
      {MessageHandlerID::BattleRetire, 4001, false, false},
      {MessageHandlerID::ActiveTurn, 4001, true, false},
      {MessageHandlerID::ActiveTurn, 4000, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.last));
    SCOPED_TRACE(c.code);
    FreeBattleWorld w;
    w.Connect();
    w.socket()->Deliver(ReadyAnswer());
    w.socket()->Deliver(BattleStartAnswer(1));
    w.PlayToReady();
    w.vm->battleMessageManager()->lastSendHandlerId = c.last;
    w.socket()->state->SetValue(WebSocketState{WebSocketStateType::Close, c.code, 0});
    w.Wait(0.5);
    EXPECT_EQ(w.Dialog() != nullptr, c.dialog);
    if (c.dialog && w.Dialog()) EXPECT_EQ(w.Dialog()->model->titleLabel, "Battle_ConnectionError_Title");
    EXPECT_EQ(w.Open<IUIPresenter>(UIType::Battle_Reversion) != nullptr, c.reconnection);
  }
}

TEST(TutorialBattleFreeBattleTest, NoBattleStartWithinThirtySecondsExitsAndShowsTheTimeOut) {
  FreeBattleWorld w;
  w.Connect();
  w.Wait(29.0, 0.25);
  EXPECT_EQ(w.Dialog(), nullptr);
  // The reference reads as null once the socket is gone, so the sent ids are copied in each frame
  // while it lives; after the loop they can no longer be read from it.
  const NodeRef<battletest::FakeConnection> socket = w.builder->built.back();
  std::vector<int32_t> sent;
  // Six frames of 0.25 s add 1.5 s to the 29 s already waited, which carries the clock past the
  // limit of 30 s.
  for (int i = 0; i < 6; ++i) {
    w.Step(0.25);
    if (socket) sent = socket->sentIds();
  }
  ASSERT_NE(w.Dialog(), nullptr);
  EXPECT_EQ(w.Dialog()->model->titleLabel, "BattleMatch_TimeoutTitle");
  EXPECT_EQ(sent, (std::vector<int32_t>{static_cast<int32_t>(MessageHandlerID::ExitGame)})) << "sent before the release";
  EXPECT_EQ(w.vm->battleMessageManager(), nullptr);
  EXPECT_FALSE(socket);
}

}  // namespace tutorialbattle_test
