#pragma once
// The field manager's world over the real battle connection to the local battle peer, which plays
// `script` (set before SetUp).

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "BattlePeer.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleSequence.h"
#include "battle/rules/FieldManagerWorld.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "core/app/SubscriptionManager.h"
#include "sequence/SequenceManager.h"
#include "platform/services/web/WebSocket.h"

namespace Vantor::Tests {

// Must hold the same bytes as the hex text given to BattleCipherKey below; the peer uses this form
// and the client the other.
inline const std::array<uint8_t, 16> kPeerKey = {0x92, 0x1C, 0xC1, 0x84, 0x6E, 0x2E, 0xD1, 0x01,
                                                 0x8E, 0xEE, 0xD7, 0xD0, 0x95, 0xC6, 0x61, 0x89};

class FieldManagerOverPeer : public FieldManagerWorld {
 protected:
  // False leaves the manager without a queue of its own, so its Connection() falls back to the
  // base class.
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
    o.script = script;
    peer = std::make_unique<BattlePeer::Server>(std::move(o));
    connection = MakeNode<BattleMessageManager>(vm);
    connection->SetupDefault(kRulesOwn);
    // The VM knows the connection before it starts connecting.
    vm.SetBattleMessageManager(connection);
    connection->ConnectToMatching(peer->endpoint(), "TOKEN");
    ASSERT_TRUE(FramesUntil([&] {
      auto server = connection->battleServer();
      return server && server->GetReadyState() == 1;
    }));
  }
  void TearDown() override {
    // Null if SetUp stopped early, hence the test. The frame after it runs while the overridden
    // settings still apply.
    if (connection) connection->Kill();
    world.w.host.Frame();
    BattleConnectionSettings::ResetOverride();
    FieldManagerWorld::TearDown();
  }

  // Runs a frame before the first check, so `done` sees fresh state. Returns false once the time
  // limit has passed.
  bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      world.w.host.Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  BattlePeer::Script script;
  // Declared before `connection`, so it is destroyed after it.
  std::unique_ptr<BattlePeer::Server> peer;
  NodeRef<BattleMessageManager> connection;
};

}  // namespace Vantor::Tests
