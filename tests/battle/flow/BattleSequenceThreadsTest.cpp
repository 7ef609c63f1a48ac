// The battle sequence against the local battle peer over real sockets: the peer drops the battle with
// close code 4000 and the sequence comes back on the reconnection path of the room player's session.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BattlePeer.h"
#include "FakeBattleConnection.h"
#include "WaitingBattleScene.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleSequence.h"
#include "battle/rules/BattleEventSubscription.h"
#include "core/app/GameLocalSettings.h"
#include "core/app/SubscriptionManager.h"
#include "sequence/SequenceBaseWorld.h"
#include "net/Serializer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/WebSocket.h"

namespace battleseq_peer_test {
namespace {

using namespace Vantor;
using State = BattleSequence::State;

// The peer's half of the shared cipher key. The settings string in the fixture spells the same
// sixteen bytes, and the two ends can only read each other while both stay equal, so a change here
// has to be made there too.
const std::array<uint8_t, 16> kPeerKey = {0x92, 0x1C, 0xC1, 0x84, 0x6E, 0x2E, 0xD1, 0x01,
                                          0x8E, 0xEE, 0xD7, 0xD0, 0x95, 0xC6, 0x61, 0x89};
constexpr int32_t kLocal = 44;

// Runs one battle sequence in a test world against a peer that listens on a real socket. The
// constructor has to leave settings, subscriptions, scene prefab and peer ready, because the test
// body creates the sequence and connects straight away.
class BattleSequenceThreadsTest : public ::testing::Test {
 protected:
  BattleSequenceThreadsTest() {
    Serializer::RegistResolver();
    w.host.engine().Service<plat::web::WebSocketFactory>().SetMaker({});  // real sockets
    BattleConnectionSettings settings;
    settings.BattleCipherKey = "921CC1846E2ED1018EEED7D095C66189";
    settings.AllowPlainLoopback = true;
    BattleConnectionSettings::Override(settings);
    w.vm->subscription = std::make_shared<SubscriptionManager>();
    GameLocalSettings local;
    local.m_BattleRecconectionCount = 3;
    local.m_BattleRecconectionTimeOut = 5.0f;
    w.vm->localSettings = std::make_shared<eng::Settings<GameLocalSettings>>("GameLocalSettings", local);
    battletest::RegisterWaitingBattleScene(eng::Engine::Current().Service<eng::PrefabRegistry>());
    BattlePeer::Server::Options o;
    o.key = kPeerKey;
    peer = std::make_unique<BattlePeer::Server>(std::move(o));
  }
  ~BattleSequenceThreadsTest() override {
    // The log is printed for a failed test only, and before the sequence is killed, so it ends
    // with what the test itself caused.
    if (HasFailure())
      for (const auto& line : w.host.log().lines()) std::printf("  log: %s\n", line.message.c_str());
    if (BattleSequence* s = sequence.get()) s->Kill();
    w.host.Frame();
    BattleConnectionSettings::ResetOverride();
  }

  // Frames (with real time passing) until done or the limit.
  bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // The limit is real time and not a number of frames, since the socket answers at its own pace.
    // The condition is asked after each frame, and the short sleep leaves the peer time to work
    // between two frames.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      w.host.Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  // The battle state is held by the child of the base state machine, so it is read only once the
  // base is in Update; before that the answer is false.
  bool Is(State s) const {
    return seqbase_test::BaseWorld::StateOf(*sequence) == SequenceBase::State::Update &&
           static_cast<State>(sequence->state().GetChild().GetState()) == s;
  }

  // Declared first so that it is destroyed last, after the sequence reference and the peer.
  seqbase_test::BaseWorld w;
  std::unique_ptr<BattlePeer::Server> peer;
  NodeRef<BattleSequence> sequence;
};

TEST_F(BattleSequenceThreadsTest, AClose4000AfterSomeFramesReconnectsOnTheSessionAndReturnsToReady) {
  NodeRef<BattleMessageManager> connection = MakeNode<BattleMessageManager>(*w.vm);
  connection->SetupDefault(kLocal);
  // The session id given here must come back later in the path /reconnection/SESSION-7, while the
  // first connection carries the matching token.
  connection->battleDataManager()->UpdateRoom(battletest::RoomWith(kLocal, "SESSION-7"));
  w.vm->SetBattleMessageManager(connection);

  sequence = MakeNode<BattleSequence>(*w.manager, w.manager->refTransform());
  sequence->sequenceType = SequenceType::Battle;
  sequence->OnCreate();
  w.manager->SetCurrentSequence(sequence);
  connection->ConnectToMatching(peer->endpoint(), "TOKEN-1");
  ASSERT_TRUE(FramesUntil([&] { return Is(State::WaitSetup) && peer->openSessions() == 1; }));
  BattleController* controller = sequence->battleController();
  ASSERT_NE(controller, nullptr);
  controller->subscription->Notify(BattleEventType::OnSetupReady);
  ASSERT_TRUE(FramesUntil([&] { return Is(State::Ready); }));

  for (int i = 0; i < 10; ++i) w.host.Frame();
  peer->Inject({BattlePeer::Step::Close(4000)});
  // Reconnection is awaited as a step of its own. Without it the next wait would pass at once,
  // because the sequence is still in Ready until the close has arrived.
  ASSERT_TRUE(FramesUntil([&] { return Is(State::Reconnection); }));
  ASSERT_TRUE(FramesUntil([&] { return Is(State::Ready); }));
  EXPECT_EQ(peer->paths(), (std::vector<std::string>{"/matching/TOKEN-1", "/reconnection/SESSION-7"}));
  EXPECT_EQ(peer->openSessions(), 1);
  // A completed return leaves no trace of the attempt: the count stands at zero and the presenter
  // is gone.
  EXPECT_EQ(sequence->reconectionCount, 0);
  EXPECT_FALSE(sequence->reconnectionPresenter);
  EXPECT_EQ(w.ui->Count(UIType::Battle_Reversion), 1);
}

}  // namespace
}  // namespace battleseq_peer_test
