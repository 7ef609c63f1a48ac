// The battle message manager over real threads: its heartbeat on the executor's timer thread, and a move
// to another battle server over real sockets against the local battle peer.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BattlePeer.h"
#include "ServerMessages.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleSequence.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/TimerBasedExecutor.h"
#include "sequence/SequenceManager.h"
#include "net/Serializer.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/WebSocket.h"
#include "platform/testing/Host.h"

namespace {

using namespace Vantor;
using Vantor::battletest::Message;
using Vantor::battletest::Move;
using BattlePeer::Step;

// Drives BattleMessageManager from the test thread with real time passing, first over a connection
// that only counts beats, then over real sockets against local peers. The fixture overrides the
// connection settings, builds a VM with its subscription and sequence managers, and records each
// published connection state in `states`. Each test sets the remote settings, creates and sets up
// the manager, connects, and then pumps host.Frame() until a condition holds. Frames and the
// peers' work overlap in time, so results are polled for with a limit instead of being checked
// straight after a call.
const std::array<uint8_t, 16> kKey = {0x92, 0x1C, 0xC1, 0x84, 0x6E, 0x2E, 0xD1, 0x01,
                                      0x8E, 0xEE, 0xD7, 0xD0, 0x95, 0xC6, 0x61, 0x89};

// A connection that is always open and counts what is sent.
class CountingConnection : public IBattleServerConnection {
public:
    explicit CountingConnection(IBehaviour* parent)
        : IBattleServerConnection(parent, parent->refTransform()),
          state(std::make_shared<WebSocketStateReactiveProperty>(WebSocketState{})) {}
    std::shared_ptr<WebSocketStateReactiveProperty> ConnectionState() const override { return state; }
    void SetConnectionState(std::shared_ptr<WebSocketStateReactiveProperty> s) override { state = std::move(s); }
    void SetListener(IBattleMessageListener* l) override { listener = l; }
    void Connect(const std::string&) override {}
    void ReConnect(const std::string&) override {}
    // The only place where this class itself reports Close, so a Close seen by the heartbeat test
    // points to the manager having called Timeout.
    void Timeout() override { state->SetValue(WebSocketState{WebSocketStateType::Close, 0, 0}); }
    bool Send(const RequestMessage& request) override {
        // Other requests are accepted and dropped uncounted, so `beats` measures heartbeats alone.
        if (request.HandlerID == static_cast<int32_t>(MessageHandlerID::HeartBeat)) ++beats;
        return true;
    }
    int GetReadyState() const override { return 1; }
    void Dispose() override { listener = nullptr; }

    std::shared_ptr<WebSocketStateReactiveProperty> state;
    // Not owned; null until SetListener and again after Dispose, so check it before use.
    IBattleMessageListener* listener = nullptr;
    int beats = 0;
};

// Keeps the connection built last, which lets a test set its state and feed its listener directly.
// Another Build overwrites `last`.
struct CountingBuilder : IBattleServerManagerBuilder {
    NodeRef<CountingConnection> last;
    NodeRef<IBattleServerConnection> Build(IBehaviour& parent) override {
        last = MakeNode<CountingConnection>(parent);
        return last;
    }
};

class BattleMessageManagerThreadsTest : public ::testing::Test {
protected:
    BattleMessageManagerThreadsTest() {
        Serializer::RegistResolver();
        host.engine().Service<plat::web::WebSocketFactory>().SetMaker({});  // real sockets
        BattleConnectionSettings settings;
        settings.BattleCipherKey = "921CC1846E2ED1018EEED7D095C66189";
        settings.AllowPlainLoopback = true;
        // Static settings would carry over into later tests, so the destructor resets them.
        BattleConnectionSettings::Override(settings);
        vm = &eng::CreateObject("VM1").AddComponent<VM>();
        vm->SetVm(vm);
        vm->subscription = std::make_shared<SubscriptionManager>();
        // The callback captures `this` and appends to `states`, so the subscription must be
        // disposed of before the fixture goes.
        changed = vm->subscription->OnConnectionChangedAsObservable().Subscribe(
            [this](const SubscriptionManager::ConnectionState& s) { states.push_back(*s); });
        vm->sequence = MakeNode<SequenceManager>(*vm, &vm->transform());
    }
    ~BattleMessageManagerThreadsTest() override {
        if (HasFailure()) {
            for (const auto& line : host.log().lines()) std::printf("  log: %s\n", line.message.c_str());
        }
        // The manager is still null if a test stopped before creating it. The kill and one more
        // frame come while the subscription and the settings override are still in place.
        if (manager) manager->Kill();
        host.Frame();
        changed.Dispose();
        BattleConnectionSettings::ResetOverride();
    }

    // Installs a whole new settings object on each call; the tests call it before they create the
    // manager.
    void Remote(bool heartbeat, int interval) {
        RemoteConfigDataAsset remote;
        remote.m_EnableHeartBeat = heartbeat;
        remote.m_HeartBeatInterval = interval;
        vm->remoteSettings = std::make_shared<eng::Settings<RemoteConfigDataAsset>>("RemoteConfig", remote);
    }
    // The test body owns the returned server, so it is destroyed before the fixture's destructor
    // kills the manager.
    std::unique_ptr<BattlePeer::Server> Peer(BattlePeer::Script script) {
        BattlePeer::Server::Options o;
        o.key = kKey;
        o.script = std::move(script);
        return std::make_unique<BattlePeer::Server>(std::move(o));
    }
    // Frames (with real time passing) until done or the limit.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            // The frame runs before the check, so `done` sees that frame's effects. The sleep
            // afterwards gives the timer and socket threads time to work.
            host.Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Searches the whole history, so a state that has since been replaced by another still counts.
    bool HasState(WebSocketStateType type) const {
        for (const auto& s : states)
            if (s.state == type) return true;
        return false;
    }

    // Declared first and therefore destroyed last, after the manager and the subscription.
    eng::testing::Host host;
    VM* vm = nullptr;
    NodeRef<BattleMessageManager> manager;
    std::vector<WebSocketState> states;
    rx::Disposable changed;
};

TEST_F(BattleMessageManagerThreadsTest, HeartbeatTicksComeFromTheTimerThread) {
    Remote(true, 1);
    vm->sequence->SetCurrentSequence(MakeNode<BattleSequence>(*vm->sequence, &vm->transform()));
    auto builder = std::make_shared<CountingBuilder>();
    manager = MakeNode<BattleMessageManager>(*vm);
    // The manager's own executor counts the client's clock; one with a timer thread hands its ticks over.
    manager->SetDelayedExecutor(std::make_unique<Korvet::TimerBasedExecutor>());
    manager->Setup(BattleServerType::Default, builder, 1);
    manager->ConnectToMatching("wss://battle.example.com/", "T");
    host.Frame();
    // Connect does nothing on this connection, so the test reports the socket as open itself.
    // `last` must have been built by now.
    builder->last->state->SetValue(WebSocketState{WebSocketStateType::Open, 0, 0});
    // A beat at once, then one per interval, each answered in time.
    auto answer = [&] {
        if (!manager->sendHeartBeat() || !builder->last->listener) return;
        builder->last->listener->OnReceive(Message(MessageHandlerID::HeartBeat, 0));
    };
    ASSERT_TRUE(FramesUntil([&] {
        answer();
        return builder->last->beats >= 3;
    }));
    // Checked before the wait below, which would otherwise be satisfied by a timeout logged while
    // beats were still being answered.
    EXPECT_FALSE(host.log().Contains("通讯超时"));
    // Unanswered now: the next tick times the connection out.
    ASSERT_TRUE(FramesUntil([&] { return host.log().Contains("通讯超时"); }));
    ASSERT_TRUE(FramesUntil([&] { return HasState(WebSocketStateType::Close); }));
    EXPECT_EQ(manager->heartbeatAction(), 0u);
}

TEST_F(BattleMessageManagerThreadsTest, AMoveToAListedServerReplacesTheConnection) {
    Remote(false, 5);
    BattlePeer::Script second;
    second.onOpen = {Step::Send(Message(MessageHandlerID::TurnStart, 1)), Step::Send(Message(MessageHandlerID::TurnEnd, 2))};
    // The target has to exist first, because the origin's opening message carries the target's
    // endpoint.
    auto target = Peer(second);
    BattlePeer::Script first;
    first.onOpen = {Step::Send(Move(target->endpoint(), "SESSION-2"))};
    auto origin = Peer(first);

    manager = MakeNode<BattleMessageManager>(*vm);
    manager->SetupDefault(5);
    manager->ConnectToMatching(origin->endpoint(), "TOKEN-1");
    // Dropping the old socket may hold the frame until the socket's close has run out (its connect timeout).
    ASSERT_TRUE(FramesUntil([&] { return manager->responseMessageQueue.size() >= 2; }, std::chrono::seconds(60)));
    // Comparing the whole list also proves that each peer was connected to just once: the token
    // went to the origin and the session id to the target.
    EXPECT_EQ(origin->paths(), (std::vector<std::string>{"/matching/TOKEN-1"}));
    EXPECT_EQ(target->paths(), (std::vector<std::string>{"/join/SESSION-2"}));
    EXPECT_EQ(manager->latestState, BattleMessageManager::State::Join);

    // Nothing more arrives: each message came once.
    for (int i = 0; i < 20; ++i) {
        host.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::vector<int32_t> seqs;
    for (;;) {
        auto [id, data] = manager->Dequeue();
        // Null data marks the empty queue and ends the drain.
        if (!data) break;
        seqs.push_back(data->MessageSeq);
    }
    EXPECT_EQ(seqs, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(BattlePeer::Server::WaitFor([&] { return origin->openSessions() == 0; }));
    // The old connection's close was never published as a connection error.
    for (const auto& s : states) {
        // A Close with another id is allowed here; -1 is the id that the refusal test below waits
        // for.
        if (s.state == WebSocketStateType::Close) {
            EXPECT_NE(s.id, -1);
        }
    }
}

TEST_F(BattleMessageManagerThreadsTest, AMoveToAnUnlistedServerIsRefused) {
    Remote(false, 5);
    BattlePeer::Script first;
    // This address lies in a range reserved for documentation, and the test starts no peer for it.
    first.onOpen = {Step::Send(Move("ws://192.0.2.10:9/", "SESSION-2"))};
    auto origin = Peer(first);

    manager = MakeNode<BattleMessageManager>(*vm);
    manager->SetupDefault(5);
    manager->ConnectToMatching(origin->endpoint(), "TOKEN-1");
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& s : states)
            if (s.state == WebSocketStateType::Close && s.id == -1) return true;
        return false;
    }));
    EXPECT_TRUE(host.log().Contains("RequestConnectBattleServer refused", eng::LogType::Error));
    // Still one session, so the refusal has not led to a second connection to the origin by this
    // point.
    EXPECT_EQ(origin->sessions(), 1);
    // The refused move's session id must stay out of every log line, so a message added on this
    // path must not print it.
    for (const auto& line : host.log().lines()) EXPECT_EQ(line.message.find("SESSION-2"), std::string::npos);
}

}  // namespace
