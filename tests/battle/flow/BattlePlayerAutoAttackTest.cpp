/*
 * Drives the auto attack node against a scripted server and judges it by the requests that server
 * records. The fixture puts the connected message queue into the VM and a hand-set phase into the
 * controller, so a test decides when the node may send by switching two flags. A test places units
 * and their allowed targets first, then creates the node with Press, runs frames and counts the
 * requests sent so far. The cases cover the order of attacks and turn end, an early phase end, no
 * map and no connection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedTutorialServer.h"
#include "battle/flow/BattlePlayerAutoAttack.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldManagerWorld.h"

namespace {

using namespace Vantor;
using namespace Vantor::Tests;

namespace auto_attack_test {

// The main phase as the test sets it: idle or playing a message.
class PhaseFlow : public BattleStateController {
 public:
  bool IsMainWait() const override { return idle; }
  bool IsMainPlay() const override { return playing; }
  // Both flags start false, a state that is neither waiting nor playing, in which the node has to
  // hold its messages back.
  bool idle = false;
  bool playing = false;
};

class BattlePlayerAutoAttackTest : public FieldManagerWorld {
 protected:
  void SetUp() override {
    FieldManagerWorld::SetUp();
    manager->queue = nullptr;
    world.w.vm->SetBattleMessageManager(queue);
    controller.stateController = &flow;
    // An empty script has neither opening nor rules, so the server records requests and sends
    // nothing back; the tests act out the answers through the flow flags.
    server = BattlePeer::ScriptedTutorialServer::FromJson("{}");
    queue->Setup(BattleServerType::Tutorial, std::make_shared<TutorialBattleServerConnectionBuilder>(server), kRulesOwn);
    queue->ConnectToMatching("ws://127.0.0.1/", "token");
  }
  void TearDown() override {
    world.w.vm->SetBattleMessageManager(nullptr);
    FieldManagerWorld::TearDown();
  }

  // The tiles next to the opponent's avatar, in the map's order.
  std::vector<BattleTile*> NextToOpponent() {
    BattleMapManager* map = controller.mapManager;
    BattleTile* tile = map ? map->GetTile(Avatar(true)) : nullptr;
    return tile ? map->GetNeighbors(*tile, false, 1) : std::vector<BattleTile*>{};
  }
  NodeRef<BattlePlayerAutoAttack> Press() {
    NodeRef<BattlePlayerAutoAttack> node = MakeNode<BattlePlayerAutoAttack>(*world.root, &controller);
    attack = node;
    return node;
  }
  size_t Sent(MessageHandlerID id) const {
    const auto& r = server->received();
    return std::count_if(r.begin(), r.end(), [id](const RequestMessage& m) { return m.HandlerID == static_cast<int32_t>(id); });
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 30) { return world.w.host.RunUntil(done, frames); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.w.host.Frame();
  }

  PhaseFlow flow;
  std::shared_ptr<BattlePeer::ScriptedTutorialServer> server;
  NodeRef<BattlePlayerAutoAttack> attack;
};

TEST_F(BattlePlayerAutoAttackTest, EachAllowedNeighbourAttacksAfterThePreviousAnswerThenTheTurnEnds) {
  std::vector<BattleTile*> tiles = NextToOpponent();
  ASSERT_GE(tiles.size(), 3u);
  const auto opponentTile = Avatar(true) ? controller.mapManager->GetTile(Avatar(true)) : nullptr;
  ASSERT_NE(opponentTile, nullptr);
  // Units 1 to 3 take the first three neighbouring tiles, indices 0 to 2, and just 1 and 3 are
  // given the opponent's tile as target.
  for (int32_t uid : {1, 2, 3}) {
    BattleTile* t = tiles[static_cast<size_t>(uid - 1)];
    ASSERT_NE(Unit(uid, t->x(), t->y(), false), nullptr);
  }
  Allow(1, {{opponentTile->x(), opponentTile->y()}});
  Allow(3, {{opponentTile->x(), opponentTile->y()}});
  world.w.host.Seconds(1.2);

  Press();
  Frames(3);
  EXPECT_EQ(attack->targets.size(), 2u) << "unit 2 may not attack the avatar";
  EXPECT_EQ(Sent(MessageHandlerID::MinionPlay), 0u) << "not before the play state is idle";
  flow.idle = true;
  ASSERT_TRUE(RunUntil([&] { return Sent(MessageHandlerID::MinionPlay) == 1; }));
  // The flags act out an answer: playing, then neither, then idle again. The second attack may go
  // at the last step and not in the gap.
  flow.idle = false;
  flow.playing = true;
  Frames(3);
  flow.playing = false;
  Frames(3);
  EXPECT_EQ(Sent(MessageHandlerID::MinionPlay), 1u) << "the next attack waits for the answer to be played out";
  flow.idle = true;
  ASSERT_TRUE(RunUntil([&] { return Sent(MessageHandlerID::MinionPlay) == 2; }));
  EXPECT_EQ(Sent(MessageHandlerID::TurnEnd), 0u);
  // The second answer never starts playing: 2 s later the turn end goes.
  ASSERT_TRUE(RunUntil([&] { return Sent(MessageHandlerID::TurnEnd) == 1; }, 200));
  const auto& r = server->received();
  EXPECT_EQ(r.back().HandlerID, static_cast<int32_t>(MessageHandlerID::TurnEnd));
  ASSERT_TRUE(RunUntil([&] { return attack.killed(); }, 200));
}

TEST_F(BattlePlayerAutoAttackTest, WithoutAnAttackerTheTurnEndGoesOnceIdleAndThePhaseEndEndsIt) {
  Press();
  Frames(3);
  EXPECT_EQ(Sent(MessageHandlerID::TurnEnd), 0u);
  // The phase ends while the turn end is still held back, so the node has to remember it until it
  // has sent its request.
  world.hub.Notify(BattleEventType::OnEndPhase);
  flow.idle = true;
  ASSERT_TRUE(RunUntil([&] { return Sent(MessageHandlerID::TurnEnd) == 1; }));
  EXPECT_TRUE(attack.killed()) << "a phase end before the turn end ends the node as soon as it is sent";
  EXPECT_EQ(Sent(MessageHandlerID::MinionPlay), 0u);
}

TEST_F(BattlePlayerAutoAttackTest, NoTileUnderTheOpponentSendsNothing) {
  // Without a map no tile can be found; idle is set so that the phase cannot be what keeps the
  // node quiet.
  controller.mapManager = nullptr;
  flow.idle = true;
  Press();
  Frames(5);
  EXPECT_FALSE(attack);
  EXPECT_TRUE(server->received().empty());
}

TEST_F(BattlePlayerAutoAttackTest, WithoutAConnectionItStillEndsAfterASecond) {
  world.w.vm->SetBattleMessageManager(nullptr);
  flow.idle = true;
  Press();
  world.w.host.Seconds(0.8);
  EXPECT_TRUE(attack && !attack.killed());
  // 0.8 s and 0.5 s make 1.3 s, past the one second the node lives without a queue.
  world.w.host.Seconds(0.5);
  EXPECT_TRUE(attack.killed());
}

}  // namespace auto_attack_test

}  // namespace
