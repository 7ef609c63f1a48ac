// The field manager's requests over the real battle connection to the local battle peer.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "battle/rules/FieldManagerOverPeer.h"

namespace Vantor::Tests {
namespace {

TEST_F(FieldManagerOverPeer, AttacksACardPlayAndACounterArriveWithTheirHandlerIdsAndBodies) {
  FieldPermanent* attacker = Unit(1, 2, 4, false);
  FieldPermanent* target = Unit(2, 3, 3, true);
  ASSERT_TRUE(attacker && target);
  FieldAvatar* opponent = Avatar(true);
  // The five calls run back to back, and the checks below expect the peer to receive them in this
  // same order.
  manager->OnMinionPlayExec(*attacker, *target, {3, 3, 0});
  manager->OnMinionPlayExec(*attacker, *opponent, {2, 0, 0});
  RequesetCardPlay play;
  play.UID = 7;
  play.TargetObjUID = 2;
  play.XPos = 3;
  play.YPos = 3;
  manager->SendRequestUseCard(play);
  manager->CounterExec(9);
  manager->CancelCounter();
  // Messages need some frames to cross the connection. The assertion also ends the test here if
  // fewer than five arrive, since the checks below index up to 4.
  ASSERT_TRUE(FramesUntil([&] { return peer->received().size() >= 5; }));

  // This is a copy, so later arrivals cannot change what is being checked.
  const auto got = peer->received();
  auto id = [&](size_t i) { return static_cast<MessageHandlerID>(got[i].request.HandlerID); };
  auto body = [&](size_t i) { return *got[i].request.Body; };
  EXPECT_EQ(id(0), MessageHandlerID::MinionPlay);
  const auto onMinion = Serializer::Deserialize<RequestMinionAttack>(body(0));
  EXPECT_EQ(onMinion.UID, 1);
  EXPECT_EQ(onMinion.TargetObjUID, 2);
  EXPECT_EQ(onMinion.TargetPlayerID, 0);
  EXPECT_EQ(id(1), MessageHandlerID::MinionPlay);
  const auto onAvatar = Serializer::Deserialize<RequestMinionAttack>(body(1));
  // With an avatar as the target, the unit field stays 0 and the player id names the side.
  EXPECT_EQ(onAvatar.TargetObjUID, 0);
  EXPECT_EQ(onAvatar.TargetPlayerID, kRulesOpp);
  EXPECT_EQ(onAvatar.XPos, 2);
  EXPECT_EQ(onAvatar.YPos, 0);
  EXPECT_EQ(id(2), MessageHandlerID::ActiveTurn);
  const auto card = Serializer::Deserialize<RequesetCardPlay>(body(2));
  EXPECT_EQ(card.UID, 7);
  EXPECT_EQ(card.TargetObjUID, 2);
  EXPECT_EQ(id(3), MessageHandlerID::Counter);
  const auto counter = Serializer::Deserialize<SkillTargetRequest>(body(3));
  EXPECT_EQ(counter.Uids, (std::vector<int32_t>{9}));
  EXPECT_FALSE(counter.Cancel);
  EXPECT_EQ(id(4), MessageHandlerID::Counter);
  EXPECT_TRUE(Serializer::Deserialize<SkillTargetRequest>(body(4)).Cancel);

  // The opponent's turn: nothing leaves.
  data.UpdatePlayerActive(kRulesOpp);
  manager->OnMinionPlayExec(*attacker, *target, {3, 3, 0});
  manager->SendRequestUseCard(play);
  manager->CounterExec(9);
  manager->CancelCounter();
  // That nothing arrives can be shown only by waiting: 20 frames with 5 ms of sleep each give a
  // stray message at least 100 ms to reach the peer.
  for (int i = 0; i < 20; ++i) {
    world.w.host.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The count still stands at the five messages from the own turn.
  EXPECT_EQ(peer->received().size(), 5u);
}

}  // namespace
}  // namespace Vantor::Tests
