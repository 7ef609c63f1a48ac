/*
 * Drives WebSocketManager against a fake socket whose peer side is played by the test, so opens,
 * messages, pings and closes happen at known points without a network. Make builds a manager with
 * the shared listener attached and its state changes recorded, and OpenSocket then connects it and
 * opens the peer. Incoming frames are checked on arrival and wait in a queue, from which
 * host.Frame hands one to the listener. The battle settings are global, so the fixture overrides
 * them before a test and resets them after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleFrameCipher.h"
#include "battle/flow/WebSocketManager.h"
#include "core/tree/UIRootBehaviour.h"
#include "net/Serializer.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeWebSocket.h"
#include "platform/testing/Host.h"
#include "support/TestRoot.h"

namespace {

using namespace Vantor;

using Root = test_support::TestRoot;

struct Listener : IBattleMessageListener {
    std::vector<ResponseMessage> got;
    void OnReceive(const ResponseMessage& message) override { got.push_back(message); }
    std::vector<int32_t> ids() const {
        std::vector<int32_t> out;
        for (const auto& m : got) out.push_back(m.HandlerID);
        return out;
    }
};

// Must hold the same bytes as the hex BattleCipherKey set in the fixture, or the manager could not
// read the frames built here.
const BattleFrameCipher::Key kSocketKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const std::string kUrl = "wss://battle.example.com/matching?token=SECRET-TOKEN";

// Builds a frame the way the server would: the response is serialized first and then enciphered,
// the reverse of what the manager does on arrival.
plat::web::Bytes Frame(int32_t handlerId, int32_t eventType = 0) {
    ResponseMessage m;
    m.HandlerID = handlerId;
    m.EventType = eventType;
    m.Body = std::vector<uint8_t>{0xC4, 0x00};
    return BattleFrameCipher::EncipherFrame(kSocketKey, Serializer::Serialize(m));
}

class WebSocketManagerTest : public ::testing::Test {
protected:
    WebSocketManagerTest() {
        Serializer::RegistResolver();
        BattleConnectionSettings settings;
        settings.BattleCipherKey = "0102030405060708090a0b0c0d0e0f10";
        settings.AllowPlainLoopback = true;
        // Small enough that the 2000-byte message in the bad-frame test exceeds it, while ordinary
        // test frames stay below.
        settings.MaxMessageBytes = 1024;
        BattleConnectionSettings::Override(settings);
        root = &eng::CreateObject("Root").AddComponent<Root>();
    }
    // Without the reset, these settings would carry over into later tests in the same process.
    ~WebSocketManagerTest() override { BattleConnectionSettings::ResetOverride(); }

    // Subscribes before anything connects, so states starts with the manager's initial None. The
    // builder returns the connection interface; the cast gives the tests access to members such as
    // QueuedCount and webSocket.
    NodeRef<WebSocketManager> Make(bool heartbeat) {
        WebSocketManagerBuilder builder(heartbeat);
        auto node = builder.Build(*root).As<WebSocketManager>();
        node->SetListener(&listener);
        auto state = node->ConnectionState();
        subscription = state->Subscribe([this](const WebSocketState& s) { states.push_back(s); });
        return node;
    }
    // Use it with a URL the settings allow, because a refused one makes no socket. The fake stays
    // connecting until PeerOpen, so the manager has reached Open by the time this returns.
    std::shared_ptr<plat::web::FakeWebSocket> OpenSocket(WebSocketManager& m, const std::string& url = kUrl) {
        m.Connect(url);
        auto socket = host.sockets().last();
        socket->PeerOpen();
        return socket;
    }
    std::vector<WebSocketStateType> stateTypes() const {
        std::vector<WebSocketStateType> out;
        for (const auto& s : states) out.push_back(s.state);
        return out;
    }

    eng::testing::Host host;
    Root* root = nullptr;
    Listener listener;
    std::vector<WebSocketState> states;
    rx::Disposable subscription;
};

TEST_F(WebSocketManagerTest, SendBeforeConnectIsNull) {
    auto m = Make(true);
    EXPECT_FALSE(m->Send(RequestMessage::Create(MessageHandlerID::TurnEnd)));
    EXPECT_TRUE(host.log().Contains("WebSocket Null"));
    // 3 is also what the manager reports after a refused URL and after Dispose; a connecting
    // socket gives 0 and an open one 1.
    EXPECT_EQ(m->GetReadyState(), 3);
}

TEST_F(WebSocketManagerTest, ConnectPublishesStartThenOpenAndNeverLogsTheUrl) {
    auto m = Make(true);
    auto socket = OpenSocket(*m);
    EXPECT_EQ(stateTypes(), (std::vector<WebSocketStateType>{WebSocketStateType::None, WebSocketStateType::Start,
                                                             WebSocketStateType::Open}));
    EXPECT_EQ(socket->url(), kUrl);
    EXPECT_EQ(socket->options().waitTime, std::chrono::milliseconds(3000));
    // Equal minimum and maximum pin wss to a single protocol version. A plain ws socket leaves the
    // maximum at 0.
    EXPECT_EQ(socket->options().tlsMinVersion, 0x0303);
    EXPECT_EQ(socket->options().tlsMaxVersion, 0x0303);
    EXPECT_EQ(m->GetReadyState(), 1);
    EXPECT_TRUE(host.log().Contains("Create WebSocket : " + std::to_string(socket->id())));
    EXPECT_TRUE(host.log().Contains("## WebSocket ## OnOpen:"));
    // Both the token and the host name are searched for, so logging even a URL with its query
    // stripped would fail.
    for (const auto& line : host.log().lines()) {
        EXPECT_EQ(line.message.find("SECRET-TOKEN"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("battle.example.com"), std::string::npos) << line.message;
    }
}

// The host must match exactly: 127.0.0.1.example.com starts like a loopback address but is
// refused. The flag matters for ws alone, since wss passes with it off and http fails with it on.
TEST_F(WebSocketManagerTest, PlainWsOnlyToLoopbackAndOnlyWhenAllowed) {
    struct Case {
        const char* url;
        bool allow;
        bool opens;
    } cases[] = {
        {"ws://127.0.0.1:9000/matching", true, true},  {"ws://localhost:9000/join", true, true},
        {"ws://127.0.0.1:9000/matching", false, false}, {"ws://10.0.0.1:9000/matching", true, false},
        {"ws://127.0.0.1.example.com/matching", true, false}, {"http://127.0.0.1/matching", true, false},
        {"wss://battle.example.com/matching", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsBattleUrlAllowed(c.url, c.allow), c.opens) << c.url << " allow " << c.allow;
    }
    // Refused: no socket is made and the attempt ends as a Close the client made.
    BattleConnectionSettings settings = BattleConnectionSettings::Current();
    settings.AllowPlainLoopback = false;
    BattleConnectionSettings::Override(settings);
    // Made after the override, so the manager never sees the fixture's permissive setting.
    auto m = Make(true);
    m->Connect("ws://127.0.0.1:9000/matching");
    EXPECT_TRUE(host.sockets().sockets().empty());
    EXPECT_EQ(stateTypes().back(), WebSocketStateType::Close);
    EXPECT_EQ(states.back().code, 0);
    EXPECT_EQ(m->GetReadyState(), 3);
}

TEST_F(WebSocketManagerTest, PlainWsHasNoTlsRestriction) {
    auto m = Make(true);
    auto socket = OpenSocket(*m, "ws://127.0.0.1:9000/matching");
    EXPECT_EQ(socket->options().tlsMaxVersion, 0);
}

TEST_F(WebSocketManagerTest, OneMessagePerFrameInArrivalOrder) {
    auto m = Make(true);
    // Takes away the listener that Make attached, to show that messages are held rather than lost
    // while there is none.
    m->SetListener(nullptr);
    auto socket = OpenSocket(*m);
    for (int id : {4, 5, 6}) socket->PeerSend(Frame(id));
    host.Frame();
    EXPECT_TRUE(listener.got.empty());  // no listener yet: they wait
    EXPECT_EQ(m->QueuedCount(), 3u);
    m->SetListener(&listener);
    host.Frame();
    EXPECT_EQ(listener.ids(), std::vector<int32_t>{4});
    host.Frame();
    EXPECT_EQ(listener.ids(), (std::vector<int32_t>{4, 5}));
    host.Frame();
    // The frame before delivered 6 and emptied the queue; this one shows that nothing is delivered
    // twice.
    host.Frame();
    EXPECT_EQ(listener.ids(), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_TRUE(host.log().Contains("  ## unpack ##"));
    EXPECT_TRUE(host.log().Contains("EventType:0 HandlerID:4 CastType:0"));
}

TEST_F(WebSocketManagerTest, BadFramesAreDroppedAndTheNextIsDelivered) {
    auto m = Make(true);
    auto socket = OpenSocket(*m);
    // This plaintext is enciphered properly below, so it gets through the cipher and has to be
    // rejected when it is unpacked.
    std::vector<uint8_t> junkPlain(20, 0xC1);
    std::vector<plat::web::Bytes> bad = {
        plat::web::Bytes(15, 7),
        plat::web::Bytes(16, 7),
        BattleFrameCipher::EncipherFrame(kSocketKey, junkPlain),
        BattleFrameCipher::EncipherFrame(kSocketKey, std::vector<uint8_t>(2000, 0x90)),  // over the size cap
    };
    plat::web::Bytes truncated = Frame(4);
    // Cuts the last three bytes off an otherwise valid frame.
    truncated.resize(truncated.size() - 3);
    bad.push_back(truncated);
    for (const auto& frame : bad) socket->PeerSend(frame);
    socket->PeerSend(Frame(9));
    // Counted before a frame has run, so the five bad frames are rejected on arrival and never
    // take a place in the queue. The good frame behind them is the single entry left, and the
    // connection stays open.
    EXPECT_EQ(host.log().Count("error:"), bad.size());
    EXPECT_EQ(m->QueuedCount(), 1u);
    host.Frame();
    EXPECT_EQ(listener.ids(), std::vector<int32_t>{9});
    EXPECT_EQ(m->GetReadyState(), 1);
}

TEST_F(WebSocketManagerTest, PingsNeverReachTheQueue) {
    auto m = Make(true);
    auto socket = OpenSocket(*m);
    socket->PeerPing();
    EXPECT_TRUE(host.log().Contains("  Ping:"));
    EXPECT_EQ(m->QueuedCount(), 0u);
}

TEST_F(WebSocketManagerTest, SendEnciphersOneBinaryFrame) {
    auto m = Make(true);
    auto socket = OpenSocket(*m);
    RequestMessage request = RequestMessage::Create(MessageHandlerID::TurnEnd);
    request.Body = Serializer::Serialize(std::vector<uint8_t>{});
    ASSERT_TRUE(m->Send(request));
    EXPECT_EQ(socket->pings(), 0);  // heartbeat on: no liveness ping
    ASSERT_EQ(socket->sent().size(), 1u);
    // Deciphering what was sent and comparing it with the serialized request checks the key and
    // the content together.
    const auto plain = BattleFrameCipher::DecipherFrame(kSocketKey, socket->sent()[0]);
    EXPECT_EQ(plain, Serializer::Serialize(request));
    EXPECT_EQ(plain.size(), 31u);
}

// Without the heartbeat, Send first pings the peer. An answer lets the request go out; silence
// makes Send return false with nothing sent, and the socket is closed only if SetTimeoutAndClose
// was given true.
TEST_F(WebSocketManagerTest, LivenessPingWithoutHeartbeat) {
    struct Case {
        bool answers;
        bool timeoutAndClose;
        bool sent;
        bool closed;
    } cases[] = {{true, true, true, false}, {false, true, false, true}, {false, false, false, false}};
    for (const auto& c : cases) {
        auto m = Make(false);
        m->SetTimeoutAndClose(c.timeoutAndClose);
        auto socket = OpenSocket(*m);
        // Set after OpenSocket because the fake does not exist until Connect has made it, and
        // before Send because that is where the ping happens.
        socket->answersPings = c.answers;
        EXPECT_EQ(m->Send(RequestMessage::Create(MessageHandlerID::HeartBeat)), c.sent);
        EXPECT_EQ(socket->pings(), 1);
        EXPECT_EQ(socket->sent().size(), c.sent ? 1u : 0u);
        EXPECT_EQ(socket->closeRequested(), c.closed);
        // Ends this case's manager before the next one is built on the same root.
        m->Kill();
        host.Frame();
    }
}

TEST_F(WebSocketManagerTest, SendWhenNotOpenIsFalse) {
    auto m = Make(true);
    m->Connect(kUrl);  // still connecting
    EXPECT_FALSE(m->Send(RequestMessage::Create(MessageHandlerID::TurnEnd)));
    EXPECT_EQ(m->GetReadyState(), 0);
}

TEST_F(WebSocketManagerTest, TimeoutClosesWithCodeZero) {
    auto m = Make(true);
    auto socket = OpenSocket(*m);
    // The peer never confirms the close, so the Close state has to come from Timeout itself rather
    // than from a reply.
    socket->answersClose = false;
    m->Timeout();
    EXPECT_TRUE(socket->closeRequested());
    EXPECT_EQ(stateTypes().back(), WebSocketStateType::Close);
    EXPECT_EQ(states.back().code, 0);
}

TEST_F(WebSocketManagerTest, ServerCloseCarriesItsCode) {
    auto m = Make(true);
    auto socket = OpenSocket(*m);
    socket->PeerClose(4001, "room gone");
    EXPECT_EQ(stateTypes().back(), WebSocketStateType::Close);
    EXPECT_EQ(states.back().code, 4001);
    EXPECT_TRUE(states.back().IsApplicationError());
    EXPECT_TRUE(host.log().Contains("Code:4001 Reason:room gone"));
}

// A replaced socket can still produce events. They must reach neither the queue nor the published
// state, or a late close of the old connection would look like the end of the new one.
TEST_F(WebSocketManagerTest, ConnectDetachesTheLiveSocket) {
    auto m = Make(true);
    auto first = OpenSocket(*m);
    m->ReConnect(kUrl);
    EXPECT_TRUE(host.log().Contains("== WebSocket Close= InConnect"));
    EXPECT_TRUE(first->closeRequested());
    // Taken after ReConnect, so the states which that call publishes are not counted as coming
    // from the old socket.
    const size_t before = states.size();
    first->PeerSend(Frame(4));
    first->PeerClose(1006);
    EXPECT_EQ(m->QueuedCount(), 0u);
    EXPECT_EQ(states.size(), before);
    EXPECT_EQ(host.sockets().sockets().size(), 2u);
    EXPECT_NE(m->webSocket().get(), first.get());
}

// Covers both sides of Dispose: message 4 is already queued and must be dropped, and message 5
// arrives later and must be ignored. The listener ends up with neither.
TEST_F(WebSocketManagerTest, DisposeReleasesEverything) {
    auto m = Make(true);
    auto socket = OpenSocket(*m);
    socket->PeerSend(Frame(4));
    bool completed = false;
    // The fixture's own subscription records values only, so a second one is needed to see the
    // property complete.
    auto d = m->ConnectionState()->Subscribe([](const WebSocketState&) {}, {}, [&] { completed = true; });
    m->Dispose();
    EXPECT_TRUE(host.log().Contains("Dispose"));
    EXPECT_TRUE(socket->closeRequested());
    EXPECT_EQ(m->QueuedCount(), 0u);
    EXPECT_TRUE(completed);
    EXPECT_EQ(m->GetReadyState(), 3);
    socket->PeerSend(Frame(5));
    host.Frame();
    EXPECT_TRUE(listener.got.empty());
}

}  // namespace
