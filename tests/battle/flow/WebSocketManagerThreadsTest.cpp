// The battle connection over real sockets against the local battle peer.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BattlePeer.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/WebSocketManager.h"
#include "core/tree/UIRootBehaviour.h"
#include "net/Serializer.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/WebSocket.h"
#include "platform/testing/Host.h"
#include "platform/testing/LoopbackServer.h"
#include "support/TestRoot.h"

namespace {

using namespace Vantor;
using BattlePeer::Step;

using Root = test_support::TestRoot;

// Filled while the test thread runs host.Frame, so ids is read without the lock that states needs.
struct Listener : IBattleMessageListener {
    std::vector<int32_t> ids;
    void OnReceive(const ResponseMessage& message) override { ids.push_back(message.HandlerID); }
};

// The peer's copy of the key. It has to match the hex BattleCipherKey in the fixture byte for
// byte, or neither side could read the other.
const std::array<uint8_t, 16> kFrameKey = {0x92, 0x1C, 0xC1, 0x84, 0x6E, 0x2E, 0xD1, 0x01,
                                      0x8E, 0xEE, 0xD7, 0xD0, 0x95, 0xC6, 0x61, 0x89};

ResponseMessage Response(MessageHandlerID id) {
    ResponseMessage m;
    m.HandlerID = static_cast<int32_t>(id);
    m.Body = std::vector<uint8_t>{0xC4, 0x00};
    return m;
}

RequestMessage Request(MessageHandlerID id) {
    RequestMessage r = RequestMessage::Create(id);
    r.Body = Serializer::Serialize(std::vector<uint8_t>{});
    return r;
}

// Runs the manager over real sockets, so states and queued messages can change while the test
// thread is working. Tests therefore wait with Reached or QueueHolds before checking a result, and
// call host.Frame themselves to move messages on to the listener.
class WebSocketManagerThreadsTest : public ::testing::Test {
protected:
    WebSocketManagerThreadsTest() {
        Serializer::RegistResolver();
        host.engine().Service<plat::web::WebSocketFactory>().SetMaker({});  // real sockets
        settings.BattleCipherKey = "921CC1846E2ED1018EEED7D095C66189";
        settings.AllowPlainLoopback = true;
        // The member settings stays as the baseline that the TLS test copies and extends with a
        // trust store.
        BattleConnectionSettings::Override(settings);
        root = &eng::CreateObject("Root").AddComponent<Root>();
    }
    ~WebSocketManagerThreadsTest() override {
        if (HasFailure()) {
            for (const auto& line : host.log().lines()) std::printf("  log: %s\n", line.message.c_str());
        }
        // Disposed while the members are still alive, because the state callback uses mutex and
        // states. The pointer is null if a test never called Make.
        if (manager) manager->Dispose();
        BattleConnectionSettings::ResetOverride();
    }

    // The caller owns the server, which stops existing with the returned pointer, so it must be
    // kept for as long as the connection is in use. Certificates are needed only when tls is true.
    std::unique_ptr<BattlePeer::Server> Peer(BattlePeer::Script script, bool tls = false,
                                             const eng::testing::TestCertificates* certs = nullptr,
                                             std::string address = "127.0.0.1") {
        BattlePeer::Server::Options o;
        o.host = std::move(address);
        o.key = kFrameKey;
        o.script = std::move(script);
        o.tls = tls;
        if (certs) {
            o.certPem = certs->certPem;
            o.keyPem = certs->keyPem;
        }
        return std::make_unique<BattlePeer::Server>(std::move(o));
    }

    void Make(bool heartbeat) {
        manager = MakeNode<WebSocketManager>(*root, heartbeat);
        manager->SetListener(&listener);
        subscription = manager->ConnectionState()->Subscribe([this](const WebSocketState& s) {
            // State changes can be published from a socket thread while the test reads states,
            // hence the lock here and in Last.
            std::lock_guard lock(mutex);
            states.push_back(s);
        });
    }
    // Returns a copy, so the result stays valid after the lock is released. There must be at least
    // one state, which the subscription in Make provides.
    WebSocketState Last() {
        std::lock_guard lock(mutex);
        return states.back();
    }
    // Looks at the latest state, not the history: an Open that has already turned into Close does
    // not count, and the wait then runs to its limit of ten seconds.
    bool Reached(WebSocketStateType type) {
        return BattlePeer::Server::WaitFor([&] { return Last().state == type; }, std::chrono::seconds(10));
    }
    // Accepts more than n, so a fast peer cannot slip past the condition; a test that needs the
    // exact number checks it afterwards.
    bool QueueHolds(size_t n) {
        return BattlePeer::Server::WaitFor([&] { return manager->QueuedCount() >= n; });
    }

    eng::testing::Host host;
    BattleConnectionSettings settings;
    Root* root = nullptr;
    NodeRef<WebSocketManager> manager;
    Listener listener;
    std::mutex mutex;
    std::vector<WebSocketState> states;
    rx::Disposable subscription;
};

TEST_F(WebSocketManagerThreadsTest, TurnEndRoundTripAndBadFramesAreDropped) {
    BattlePeer::Script script;
    // The good response comes last on purpose. Once it is queued, the three bad frames ahead of it
    // have been handled, so the error count can be checked without another wait.
    script.rules.push_back({static_cast<int32_t>(MessageHandlerID::TurnEnd), 0,
                            {Step::Raw(std::vector<uint8_t>(15, 1)), Step::Raw(std::vector<uint8_t>(16, 1)),
                             Step::Junk(24), Step::Send(Response(MessageHandlerID::TurnStart))}});
    auto peer = Peer(script);
    Make(true);
    manager->Connect(peer->endpoint() + "matching?token=abc");
    ASSERT_TRUE(Reached(WebSocketStateType::Open));
    ASSERT_TRUE(manager->Send(Request(MessageHandlerID::TurnEnd)));
    ASSERT_TRUE(QueueHolds(1));
    const auto got = peer->received();
    ASSERT_EQ(got.size(), 1u);
    // The token in the URL's query is not part of the path the peer records.
    EXPECT_EQ(got[0].path, "/matching");
    EXPECT_EQ(got[0].plain.size(), 31u);
    // 47 bytes on the wire for 31 of plaintext means 16 bytes of framing. The raw frames above are
    // 15 and 16 bytes long, one just too short for that and one with no room for a message.
    EXPECT_EQ(got[0].frameBytes, 47u);
    EXPECT_EQ(got[0].request.HandlerID, 4);
    EXPECT_EQ(host.log().Count("error:"), 3u);
    host.Frame();
    EXPECT_EQ(listener.ids, std::vector<int32_t>{9});
}

TEST_F(WebSocketManagerThreadsTest, BurstOfThreeOverThreeFramesAndPingsStayOut) {
    auto peer = Peer({});
    Make(true);
    manager->Connect(peer->endpoint() + "join");
    ASSERT_TRUE(Reached(WebSocketStateType::Open));
    // The ping goes first, so it has been received by the time three messages are queued, and an
    // exact count of three proves that it was kept out.
    peer->Inject({Step::Ping(), Step::Send(Response(MessageHandlerID::MinionPlay)),
                  Step::Send(Response(MessageHandlerID::Counter)), Step::Send(Response(MessageHandlerID::Special))});
    ASSERT_TRUE(QueueHolds(3));
    EXPECT_TRUE(host.log().Contains("  Ping:"));
    EXPECT_EQ(manager->QueuedCount(), 3u);
    for (size_t frame = 1; frame <= 3; ++frame) {
        host.Frame();
        EXPECT_EQ(listener.ids.size(), frame);
    }
    EXPECT_EQ(listener.ids, (std::vector<int32_t>{5, 6, 7}));
}

TEST_F(WebSocketManagerThreadsTest, ServerCloseCodes) {
    struct Case {
        uint16_t code;
        bool applicationError;
    } cases[] = {{4000, false}, {4001, true}};
    for (const auto& c : cases) {
        BattlePeer::Script script;
        // Closing after the second request rather than the first lets both Sends below succeed
        // before the connection ends.
        script.rules.push_back({std::nullopt, 2, {Step::Close(c.code)}});  // after the second request
        auto peer = Peer(script);
        Make(true);
        manager->Connect(peer->endpoint() + "reversion");
        ASSERT_TRUE(Reached(WebSocketStateType::Open));
        ASSERT_TRUE(manager->Send(Request(MessageHandlerID::TurnEnd)));
        ASSERT_TRUE(manager->Send(Request(MessageHandlerID::TurnEnd)));
        ASSERT_TRUE(Reached(WebSocketStateType::Close));
        EXPECT_EQ(Last().code, c.code);
        EXPECT_EQ(Last().IsApplicationError(), c.applicationError);
        // The next case makes a new manager and peer, so this one is shut down and given a frame
        // to leave the tree first.
        manager->Dispose();
        manager->Kill();
        host.Frame();
    }
}

// With the heartbeat off, Send waits for an answer to its ping, and this peer never gives one. The
// wait is 3000 ms; the bounds allow 100 ms below it and 1500 ms above for scheduling.
TEST_F(WebSocketManagerThreadsTest, PeerIgnoringPingsMakesSendFailWithinTheWait) {
    BattlePeer::Script script;
    script.onOpen = {Step::Mute()};
    auto peer = Peer(script);
    Make(false);
    manager->SetTimeoutAndClose(true);
    manager->Connect(peer->endpoint() + "matching");
    ASSERT_TRUE(Reached(WebSocketStateType::Open));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the peer has stopped reading
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(manager->Send(Request(MessageHandlerID::TurnEnd)));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(2900));
    EXPECT_LT(waited, std::chrono::milliseconds(4500));
    EXPECT_TRUE(peer->received().empty());
}

TEST_F(WebSocketManagerThreadsTest, ReConnectDetachesTheLiveSocket) {
    auto peer = Peer({});
    Make(true);
    manager->Connect(peer->endpoint() + "matching");
    ASSERT_TRUE(Reached(WebSocketStateType::Open));
    // Read before ReConnect, since webSocket() returns the replacement afterwards. The id is how
    // the log lines of the two sockets are told apart.
    const int oldId = manager->webSocket()->id();
    // The old socket is busy receiving while it is replaced.
    std::vector<Step> burst;
    for (int i = 0; i < 50; ++i) burst.push_back(Step::Send(Response(MessageHandlerID::MessageRelay)));
    peer->Inject(burst);
    manager->ReConnect(peer->endpoint() + "reconnection");
    ASSERT_TRUE(Reached(WebSocketStateType::Open));
    // A count of one on the peer's side shows that the old session has really ended and not merely
    // been forgotten by the manager.
    ASSERT_TRUE(BattlePeer::Server::WaitFor([&] { return peer->openSessions() == 1; }));
    host.Frames(3);
    const auto lines = host.log().lines();
    bool after = false;
    for (const auto& line : lines) {
        // Messages the old socket logged before this marker are legitimate, as the burst may
        // already have been arriving. From the marker on, its id must not appear.
        if (line.message == "== WebSocket Close= InConnect") after = true;
        if (!after) continue;
        EXPECT_EQ(line.message.find("OnMessage:" + std::to_string(oldId)), std::string::npos);
        EXPECT_EQ(line.message.find("OnClose:" + std::to_string(oldId) + " "), std::string::npos);
    }
    EXPECT_TRUE(after);
    // Part of the burst may have been accepted before the switch, so the baseline is not zero.
    // Adding queued and delivered gives a total that does not change when a frame moves a message
    // from one to the other.
    const size_t queued = manager->QueuedCount() + listener.ids.size();
    peer->Inject({Step::Send(Response(MessageHandlerID::Ready))});
    ASSERT_TRUE(BattlePeer::Server::WaitFor([&] { return manager->QueuedCount() + listener.ids.size() > queued; }));
}

// Each failing case breaks one condition: no trust store, a certificate the trusted CA did not
// issue, or a host other than the one the certificate is for.
TEST_F(WebSocketManagerThreadsTest, WssOpensOnlyWithTrustAndTheRightHost) {
    const auto trusted = eng::testing::TestCertificates::Make(true);
    const auto selfSigned = eng::testing::TestCertificates::Make(false);
    struct Case {
        const char* name;
        const eng::testing::TestCertificates* certs;
        bool trust;
        const char* address;
        bool opens;
    } cases[] = {
        {"trusted", &trusted, true, "127.0.0.1", true},
        {"no trust store", &trusted, false, "127.0.0.1", false},
        {"self-signed, other CA trusted", &selfSigned, true, "127.0.0.1", false},
        {"wrong host", &trusted, true, "127.0.0.2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = Peer({}, true, c.certs, c.address);
        BattleConnectionSettings s = settings;
        s.TrustStorePem = c.trust ? trusted.caPem : "";
        BattleConnectionSettings::Override(s);
        Make(true);
        // The working case connects by name, although the peer listens on the numeric address,
        // because the host in the URL is what gets compared with the certificate.
        const std::string host_ = std::string(c.address) == "127.0.0.1" ? "localhost" : c.address;
        manager->Connect("wss://" + host_ + ":" + std::to_string(peer->port()) + "/matching");
        // Waits for either outcome, so a refused handshake ends the wait as soon as Close is
        // published. The states of earlier cases are still in the list, but the new manager's None
        // and Start come after them.
        ASSERT_TRUE(BattlePeer::Server::WaitFor([&] {
            const auto t = Last().state;
            return t == WebSocketStateType::Open || t == WebSocketStateType::Close;
        }, std::chrono::seconds(10)));
        EXPECT_EQ(Last().state == WebSocketStateType::Open, c.opens);
        if (c.opens) {
            // A request that reaches the peer shows that the TLS connection carries data, beyond
            // the state saying Open.
            ASSERT_TRUE(manager->Send(Request(MessageHandlerID::TurnEnd)));
            EXPECT_TRUE(BattlePeer::Server::WaitFor([&] { return peer->received().size() == 1; }));
        }
        manager->Dispose();
        manager->Kill();
        host.Frame();
    }
}

// The refusal happens before a session starts: the manager goes to Close and the peer's session
// count stays at 0.
TEST_F(WebSocketManagerThreadsTest, PeerRefusesOtherPaths) {
    auto peer = Peer({});
    Make(true);
    manager->Connect(peer->endpoint() + "other");
    ASSERT_TRUE(Reached(WebSocketStateType::Close));
    EXPECT_EQ(peer->sessions(), 0);
}

}  // namespace
