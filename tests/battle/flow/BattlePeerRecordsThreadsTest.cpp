// The local battle peer's record bodies: a script's send step given as JSON of a named record arrives as
// the client's formatters encode that record, and an "auto" message sequence counts on across sessions; a
// session on a path with an opening of its own starts with that opening.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattlePeer.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleServerEndpoint.h"
#include "battle/flow/Room.h"
#include "battle/flow/WebSocketManager.h"
#include "net/Serializer.h"
#include "platform/services/web/WebSocket.h"
#include "platform/testing/Host.h"
#include "support/TestRoot.h"

namespace {

using namespace Vantor;

// Checks what BattlePeer::Server sends from a JSON script by receiving it through the client's own
// WebSocketManager and decoding it with Serializer. Session runs one connection from connect to
// dispose on the test thread and returns what its listener collected. A test runs several sessions
// against the same peer, one after another, which shows what the peer carries over between them:
// the "auto" numbering, the paths and the sent envelopes. Scripts are parsed before a server is
// made, so a bad body already fails in FromJson.
const std::array<uint8_t, 16> kRecordsKey = {0x92, 0x1C, 0xC1, 0x84, 0x6E, 0x2E, 0xD1, 0x01,
                                             0x8E, 0xEE, 0xD7, 0xD0, 0x95, 0xC6, 0x61, 0x89};

// Copies messages in arrival order, so they can be read after the connection is gone.
struct KeepingListener : IBattleMessageListener {
    std::vector<ResponseMessage> messages;
    void OnReceive(const ResponseMessage& message) override { messages.push_back(message); }
};

class BattlePeerRecordsThreadsTest : public ::testing::Test {
protected:
    BattlePeerRecordsThreadsTest() {
        Serializer::RegistResolver();
        host.engine().Service<plat::web::WebSocketFactory>().SetMaker({});  // real sockets
        BattleConnectionSettings settings;
        settings.BattleCipherKey = "921CC1846E2ED1018EEED7D095C66189";
        settings.AllowPlainLoopback = true;
        BattleConnectionSettings::Override(settings);
        root = &eng::CreateObject("Root").AddComponent<test_support::TestRoot>();
    }
    ~BattlePeerRecordsThreadsTest() override { BattleConnectionSettings::ResetOverride(); }

    // One session: connects, waits for `count` messages, then drops the socket.
    std::vector<ResponseMessage> Session(BattlePeer::Server& peer, size_t count, const std::string& path = "matching",
                                         std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        KeepingListener listener;
        auto manager = MakeNode<WebSocketManager>(*root, false);
        manager->SetListener(&listener);
        // The path has no leading slash because the endpoint supplies it: "matching/TOKEN" is
        // recorded by the peer as "/matching/TOKEN".
        manager->Connect(peer.endpoint() + path);
        const auto end = std::chrono::steady_clock::now() + limit;
        // Running out of time is not reported, so the result can be shorter than `count` and
        // callers must check its size. It can also be longer if one frame delivers several
        // messages.
        while (listener.messages.size() < count && std::chrono::steady_clock::now() < end) {
            host.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The manager was given a raw pointer to the local listener, so it is disposed of before
        // the listener goes out of scope.
        manager->Dispose();
        return listener.messages;
    }

    eng::testing::Host host;
    test_support::TestRoot* root = nullptr;
};

TEST_F(BattlePeerRecordsThreadsTest, RecordBodiesArriveAsTheClientEncodesThemAndAutoSequencesCountAcrossSessions) {
    // Only the first step uses "auto"; the Room and BattleServerEndpoint steps take no sequence
    // number. One session therefore advances the numbering by one.
    const std::string script = R"({"onOpen": [
        {"send": {"HandlerID": 9, "Record": "BattleMessageData",
                  "Body": {"c": 0, "s": "auto", "m": [{"a": 1, "r": {"x": 2}}, "plain"], "u": {"n": 3}}}},
        {"send": {"HandlerID": 16, "Record": "Room", "Body": {"id": 77, "host": 5, "mem": 2}}},
        {"send": {"HandlerID": 23, "Record": "BattleServerEndpoint",
                  "Body": {"endpoint": "ws://127.0.0.1:1/", "session": "S"}}}]})";
    BattlePeer::Server::Options o;
    o.key = kRecordsKey;
    o.script = BattlePeer::Script::FromJson(script);
    BattlePeer::Server peer(std::move(o));

    const auto first = Session(peer, 3);
    // Stops the test here if messages are missing, since the lines below index all three.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].HandlerID, 9);
    const auto message = Serializer::Deserialize<BattleMessageData>(*first[0].Body);
    EXPECT_EQ(message.MessageSeq, 1);
    ASSERT_TRUE(message.Messages.has_value());
    ASSERT_EQ(message.Messages->size(), 2u);
    // An object inside "m" arrives as a string of JSON text. It is parsed before comparing, so
    // spacing and key order do not matter.
    EXPECT_EQ(nlohmann::json::parse((*message.Messages)[0].value_or("")), (nlohmann::json{{"a", 1}, {"r", {{"x", 2}}}}));
    // A string element arrives unchanged, without added JSON quotes.
    EXPECT_EQ((*message.Messages)[1], "plain");
    ASSERT_TRUE(message.Updated.has_value());
    EXPECT_EQ(message.Updated->TurnCount, 3);
    const auto room = Serializer::Deserialize<Room>(*first[1].Body);
    EXPECT_EQ(room.RoomId, 77);
    EXPECT_EQ(room.HostId, 5);
    EXPECT_EQ(room.Members, 2);
    const auto endpoint = Serializer::Deserialize<BattleServerEndpoint>(*first[2].Body);
    EXPECT_EQ(endpoint.SessionId, "S");

    const auto second = Session(peer, 1);
    ASSERT_FALSE(second.empty());
    // The first session used up 1, so the same script now yields 2: the counter belongs to the
    // peer and not to the session.
    EXPECT_EQ(Serializer::Deserialize<BattleMessageData>(*second[0].Body).MessageSeq, 2);
}

// What each session sends first, as handler ids with the message sequence of the battle messages.
using Sent = std::vector<std::pair<int32_t, int32_t>>;
// Bodies are decoded only for ids 1 and 9, which must hold a BattleMessageData. Any other id gets
// a 0 in place of a sequence, so the room's Matching with id 0 shows as {0, 0}.
Sent Openers(const std::vector<ResponseMessage>& messages) {
    Sent out;
    for (const ResponseMessage& m : messages)
        out.emplace_back(m.HandlerID, m.HandlerID == 1 || m.HandlerID == 9
                                          ? Serializer::Deserialize<BattleMessageData>(*m.Body).MessageSeq
                                          : 0);
    return out;
}

TEST_F(BattlePeerRecordsThreadsTest, ASessionOnAPathWithAnOpeningStartsWithItAndTheSequenceCountsOn) {
    // The room script's Matching and onOpen go to the matching session only; the reconnection's opening
    // carries on the numbering, so a client that kept the last number takes it.
    const std::string script = R"({
        "room": {"self": 5, "autoStart": false, "Body": {"id": 81, "p": [{"player_id": 5, "sid": "S"}]}},
        "onOpen": [{"send": {"HandlerID": 1, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}},
                   {"send": {"HandlerID": 9, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}}],
        "openings": {"reconnection": [
            {"send": {"HandlerID": 1, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto", "l": {"c": 16, "a": [3]}}}},
            {"send": {"HandlerID": 9, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}}]}})";
    BattlePeer::Server::Options o;
    o.key = kRecordsKey;
    o.script = BattlePeer::Script::FromJson(script);
    BattlePeer::Server peer(std::move(o));

    EXPECT_EQ(Openers(Session(peer, 3, "matching/TOKEN")), (Sent{{1, 1}, {9, 2}, {0, 0}}))
        << "onOpen first, then the room's Matching";
    // Asks for three messages although two are expected, so the session waits out the full 1.5
    // seconds. That gives a wrongly sent Matching time to arrive and fail the comparison below.
    const auto back = Session(peer, 3, "reconnection/S", std::chrono::milliseconds(1500));
    EXPECT_EQ(Openers(back), (Sent{{1, 3}, {9, 4}}));
    // The check above does not stop the test, so at() is used: on an empty result it throws, where
    // operator[] would be undefined.
    const auto reversion = Serializer::Deserialize<BattleMessageData>(*back.at(0).Body);
    ASSERT_TRUE(reversion.SvCall.has_value());
    EXPECT_EQ(reversion.SvCall->CallID, 16);
    // A path without an opening of its own opens as the matching session does.
    EXPECT_EQ(Openers(Session(peer, 3, "join/S")), (Sent{{1, 5}, {9, 6}, {0, 0}}));
    EXPECT_EQ(peer.paths(), (std::vector<std::string>{"/matching/TOKEN", "/reconnection/S", "/join/S"}));
}

TEST_F(BattlePeerRecordsThreadsTest, EachSessionKeepsTheEnvelopesItSentInOrderAndHandsThemOverOnClose) {
    const std::string script = R"({
        "onOpen": [{"send": {"HandlerID": 1, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}},
                   {"send": {"HandlerID": 9, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}}]})";
    // Guards `closed`, which the peer's handler fills while the test polls it. Both are declared
    // before the peer and so outlive it, as the handler holds references to them.
    std::mutex mutex;
    std::vector<std::pair<size_t, BattlePeer::SentSession>> closed;
    BattlePeer::Server::Options o;
    o.key = kRecordsKey;
    o.script = BattlePeer::Script::FromJson(script);
    o.onClosed = [&](size_t index, const BattlePeer::SentSession& sent) {
        std::lock_guard lock(mutex);
        closed.emplace_back(index, sent);
    };
    BattlePeer::Server peer(std::move(o));

    const auto first = Session(peer, 2, "matching/TOKEN");
    // The second session starts only after the first close has been recorded. The loop below
    // relies on this when it expects closed[i] to carry index i.
    ASSERT_TRUE(BattlePeer::Server::WaitFor([&] {
        std::lock_guard lock(mutex);
        return closed.size() == 1;
    }));
    const auto second = Session(peer, 2, "reconnection/S");
    ASSERT_TRUE(BattlePeer::Server::WaitFor([&] {
        std::lock_guard lock(mutex);
        return closed.size() == 2;
    }));
    // Read after both sessions have closed, so it also shows that the peer keeps its own record
    // once the handler has been given one.
    const std::vector<BattlePeer::SentSession> kept = peer.sent();
    ASSERT_EQ(kept.size(), 2u);
    // Held to the end of the test; being declared after the peer, it is released before the peer
    // is destroyed.
    std::lock_guard lock(mutex);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& received = i == 0 ? first : second;
        EXPECT_EQ(closed[i].first, i);
        EXPECT_TRUE(closed[i].second.closed);
        EXPECT_EQ(closed[i].second.path, i == 0 ? "/matching/TOKEN" : "/reconnection/S");
        // A differing count stops the test here, before the loop indexes both lists by the same
        // position.
        ASSERT_EQ(closed[i].second.messages.size(), received.size());
        for (size_t m = 0; m < received.size(); ++m) {
            EXPECT_EQ(closed[i].second.messages[m].HandlerID, received[m].HandlerID);
            EXPECT_EQ(closed[i].second.messages[m].Body, received[m].Body) << "the sequence number as sent";
        }
        EXPECT_EQ(kept[i].messages.size(), received.size());
    }
    // This script has no "openings", so the reconnection path gets onOpen again. The first session
    // took 1 and 2, which leaves 3 and 4 for this one.
    EXPECT_EQ(Openers(closed[1].second.messages), (Sent{{1, 3}, {9, 4}}));
}

TEST_F(BattlePeerRecordsThreadsTest, AScriptWithABodyTheClientCannotReadIsRefused) {
    // Three kinds of mismatch: a record name, Deck, that is not accepted with an empty body, a
    // string where Room's "id" is a number, and an array where BattleMessageData is written as an
    // object.
    for (const char* script : {
             R"({"onOpen": [{"send": {"HandlerID": 9, "Record": "Deck", "Body": {}}}]})",
             R"({"onOpen": [{"send": {"HandlerID": 9, "Record": "Room", "Body": {"id": "seventy"}}}]})",
             R"({"onOpen": [{"send": {"HandlerID": 9, "Record": "BattleMessageData", "Body": [1, 2]}}]})",
         }) {
        SCOPED_TRACE(script);
        // The exception comes from parsing alone; no server or connection is involved, so a bad
        // script is caught before a session could receive it.
        EXPECT_THROW(BattlePeer::Script::FromJson(script), std::runtime_error);
    }
}

}  // namespace
