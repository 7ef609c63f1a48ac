/*
 * Runs the debug tutorial battle sequence against an in-process server, from the choice of battle
 * to the return to the title. DirectWorld builds the tutorial manager, stores the battle index in
 * the cache and makes the sequence current with RoomServer as its local server. One test calls
 * EnterInit by hand to check the tutorial step it derives from the index. The other steps the
 * world, raises battle events itself and watches the sequence's flags and the scene change it asks
 * for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/SvCall.h"
#include "battle/rules/BattleEventSubscription.h"
#include "debug/tools/DebugTutorialBattleSequence.h"
#include "features/entry/BattleMatchWorld.h"
#include "features/tutorial/TutorialBattleServerConnection.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/testing/LogCapture.h"

namespace debug_tutorial_battle_test {

using namespace Vantor;
using Seq = DebugTutorialBattleSequence;

// Answers Ready with the room and the battle start, as the local tutorial server does.
struct RoomServer : ITutorialBattleServer {
  // Notes the id of each incoming request, then sends both replies to Ready from inside this call:
  // first the room, then the battle start. Other requests are recorded but get no answer.
  void OnRequest(const RequestMessage& request, Respond respond) override {
    received.push_back(request.HandlerID);
    if (request.HandlerID != static_cast<int32_t>(MessageHandlerID::Ready)) return;
    Room room = battletest::RoomWith(static_cast<int32_t>(battlematch_test::kPlayerId), std::nullopt);
    room.RoomId = 12;
    ResponseMessage ready;
    ready.HandlerID = static_cast<int32_t>(MessageHandlerID::Ready);
    ready.Body = Serializer::Serialize(room);
    respond(ready);
    BattleMessageData start;
    start.MessageSeq = 1;
    // SvCall is optional and has to be given a value before CallID can be written through it.
    start.SvCall.emplace();
    start.SvCall->CallID = static_cast<int32_t>(SvCallID::BattleStart);
    ResponseMessage begin;
    begin.HandlerID = static_cast<int32_t>(MessageHandlerID::BattleStart);
    begin.Body = Serializer::Serialize(start);
    respond(begin);
  }
  std::vector<int32_t> received;
};

struct DirectWorld : battlematch_test::MatchWorld {
  DirectWorld() {
    tutorial = MakeNode<TutorialManager>(*vm, &vm->transform());
    vm->tutorialManager = tutorial;
    BattleController::RegisterTemplate(eng::Engine::Current().Service<eng::PrefabRegistry>());
    auto player = PlayerDataManager::PlayerDataSet();
    // The init test expects this name to reappear in t_tutorial, so it must be set before the
    // sequence is initialised.
    player->t_player->name = "テスター";
  }
  // A test may already have killed the sequence, hence the null check. The extra frame runs the
  // teardown while the members of this world still exist.
  ~DirectWorld() {
    if (Seq* s = direct.get()) s->Kill();
    host.Frame();
  }
  // The cache entry has to be in place before the sequence initialises. With nullopt no entry is
  // written, and the sequence falls back to battle 1.
  Seq& Make(std::optional<int32_t> index) {
    if (index) {
      auto cache = std::make_shared<TutorialBattleCache>();
      cache->battleIndex = *index;
      vm->cache->Set(CacheKey::TutorialBattle, cache);
    }
    direct = MakeNode<Seq>(*manager, manager->refTransform());
    // Set before the sequence becomes current, so the server is there by the time the sequence is
    // stepped.
    direct->localServer = server;
    manager->SetCurrentSequence(direct);
    return *direct;
  }
  NodeRef<TutorialManager> tutorial;
  NodeRef<Seq> direct;
  // Shared with the sequence, which lets a test read the received ids while the battle runs.
  std::shared_ptr<RoomServer> server = std::make_shared<RoomServer>();
};

TEST(DebugTutorialBattleSequenceTest, InitPutsThePlayerOnTheBattlesBeginStep) {
  struct Case {
    std::optional<int32_t> index;
    TutorialStep step;
  };
  // Index n leads to step Battle n, so a cached 3 gives Battle3. The first case has no cache entry
  // and must give Battle1.
  for (const Case& c : {Case{std::nullopt, TutorialStep::Battle1}, Case{2, TutorialStep::Battle2},
                        Case{3, TutorialStep::Battle3}, Case{4, TutorialStep::Battle4}}) {
    // The case without an index is traced as 0.
    SCOPED_TRACE(c.index.value_or(0));
    DirectWorld w;
    Seq& sequence = w.Make(c.index);
    EXPECT_FALSE(sequence.HasSequenceFlag(SequenceFlag::Ready));
    // Called directly, without stepping the manager, so the checks below see the result of
    // initialisation alone.
    sequence.EnterInit();
    const auto player = PlayerDataManager::PlayerDataSet();
    ASSERT_NE(player->t_tutorial, nullptr);
    EXPECT_EQ(player->t_tutorial->step, static_cast<int32_t>(c.step));
    EXPECT_EQ(player->t_tutorial->t_player_id, battlematch_test::kPlayerId);
    EXPECT_EQ(player->t_tutorial->name, "テスター");
    EXPECT_EQ(player->t_player, nullptr) << "the player counts as being in the tutorial";
    EXPECT_TRUE(w.tutorial->IsRunning());
    EXPECT_EQ(sequence.cache->battleIndex, c.index.value_or(1));
  }
  // 0 and 5 lie just outside the range 1 to 4. EnterInit rejects them by throwing, and the world's
  // destructor then still has to kill a sequence that did not finish initialising.
  for (int32_t index : {0, 5, 7}) {
    SCOPED_TRACE(index);
    DirectWorld w;
    EXPECT_THROW(w.Make(index).EnterInit(), std::invalid_argument);
  }
}

TEST(DebugTutorialBattleSequenceTest, PlaysOnTheLocalServerAndEndsAtTheTitle) {
  DirectWorld w;
  // Opened before the sequence is made, so that the log lines of the connection are caught.
  eng::testing::LogCapture log;
  w.Make(3);
  ASSERT_TRUE(w.StepUntil([&] { return w.direct->battleController() != nullptr; }));
  // Ready must be the first message, since the server's answer to it carries both the room and the
  // battle start.
  EXPECT_EQ(w.server->received.front(), static_cast<int32_t>(MessageHandlerID::Ready));
  EXPECT_TRUE(log.Contains(" == Ready Response =="));
  EXPECT_TRUE(log.Contains("TutorialBattleStart"));
  EXPECT_EQ(PlayerDataManager::PlayerDataSet()->t_tutorial->step, static_cast<int32_t>(TutorialStep::Battle3));

  BattleController* scene = w.direct->battleController();
  ASSERT_NE(scene->subscription, nullptr);
  w.Step();
  // No battle is played out: the test raises the controller's events itself. OnSetupReady leads to
  // the sequence's Ready flag, and OnGameEnd further down leads to the scene change.
  scene->subscription->Notify(BattleEventType::OnSetupReady);
  ASSERT_TRUE(w.StepUntil([&] { return w.direct->HasSequenceFlag(SequenceFlag::Ready); }));
  EXPECT_TRUE(w.tutorial->IsRunning());
  // Being ready must not ask for a scene change; changed stays empty until the game ends.
  EXPECT_FALSE(w.changed);

  scene->subscription->Notify(BattleEventType::OnGameEnd);
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }));
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Title);
  EXPECT_TRUE(w.changed->force);
  EXPECT_FALSE(w.tutorial->IsRunning());

  // Kill takes effect over the following step, so the connection is checked after it.
  w.direct->Kill();
  w.Step();
  EXPECT_FALSE(w.vm->battleMessageManager()) << "killed, it clears the battle connection";
}

}  // namespace debug_tutorial_battle_test
