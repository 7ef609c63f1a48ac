// The field manager's requests over the real battle connection to the local battle peer.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "BattlePeer.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleSequence.h"
#include "battle/rules/FieldManagerWorld.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "core/app/SubscriptionManager.h"
#include "core/sequence/SequenceManager.h"
#include "platform/services/web/WebSocket.h"

namespace Vantor::Tests {
namespace {

const std::array<uint8_t, 16> kPeerKey = {0x92, 0x1C, 0xC1, 0x84, 0x6E, 0x2E, 0xD1, 0x01,
                                          0x8E, 0xEE, 0xD7, 0xD0, 0x95, 0xC6, 0x61, 0x89};

class FieldManagerOverPeer : public FieldManagerWorld {
 protected:
  FieldManagerOverPeer() : FieldManagerWorld(false) {}

  void SetUp() override {
    FieldManagerWorld::SetUp();
    world.w.host.engine().Service<plat::web::WebSocketFactory>().SetMaker({});  // real sockets
    BattleConnectionSettings settings;
    settings.BattleCipherKey = "921CC1846E2ED1018EEED7D095C66189";
    settings.AllowPlainLoopback = true;
    BattleConnectionSettings::Override(settings);
    VM& vm = *world.w.vm;
    vm.subscription = std::make_shared<SubscriptionManager>();
    vm.sequence = MakeNode<SequenceManager>(vm, &vm.transform());
    vm.sequence->SetCurrentSequence(MakeNode<BattleSequence>(*vm.sequence, &vm.transform()));
    RemoteConfigDataAsset remote;
    remote.m_EnableHeartBeat = false;
    vm.remoteSettings = std::make_shared<eng::Settings<RemoteConfigDataAsset>>("RemoteConfig", remote);
    BattlePeer::Server::Options o;
    o.key = kPeerKey;
    peer = std::make_unique<BattlePeer::Server>(std::move(o));
    connection = MakeNode<BattleMessageManager>(vm);
    connection->SetupDefault(kRulesOwn);
    vm.SetBattleMessageManager(connection);
    connection->ConnectToMatching(peer->endpoint(), "TOKEN");
    ASSERT_TRUE(FramesUntil([&] {
      auto server = connection->battleServer();
      return server && server->GetReadyState() == 1;
    }));
  }
  void TearDown() override {
    if (connection) connection->Kill();
    world.w.host.Frame();
    BattleConnectionSettings::ResetOverride();
    FieldManagerWorld::TearDown();
  }

  bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      world.w.host.Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  std::unique_ptr<BattlePeer::Server> peer;
  NodeRef<BattleMessageManager> connection;
};

TEST_F(FieldManagerOverPeer, AttacksACardPlayAndACounterArriveWithTheirHandlerIdsAndBodies) {
  FieldPermanent* attacker = Unit(1, 2, 4, false);
  FieldPermanent* target = Unit(2, 3, 3, true);
  ASSERT_TRUE(attacker && target);
  FieldAvatar* opponent = Avatar(true);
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
  ASSERT_TRUE(FramesUntil([&] { return peer->received().size() >= 5; }));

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
  for (int i = 0; i < 20; ++i) {
    world.w.host.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(peer->received().size(), 5u);
}

}  // namespace
}  // namespace Vantor::Tests
