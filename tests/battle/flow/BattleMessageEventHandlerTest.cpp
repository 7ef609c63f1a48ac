/*
 * Feeds hand-built ResponseMessages into BattleMessageEventHandler::OnReceive and checks which
 * stream fires, what is logged and where the sequence marks end up. Message wraps a handler id and
 * an optional body, DataBody and Body supply serialised bytes, and Recorder subscribes to the
 * streams and appends to one shared list. The fixture builds host, handler and recorder and then
 * registers the serializer's resolver, before a test body serialises anything. Tests compare
 * recorder.events and the host's log after OnReceive, and clear them between steps where an
 * earlier entry could satisfy a later check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattlePeer.h"
#include "battle/flow/BattleMessageEventHandler.h"
#include "net/Serializer.h"
#include "platform/testing/Host.h"

namespace {

using namespace Vantor;

// The id is stored as a raw integer, so a test can cast a number without an enumerator to
// MessageHandlerID and send it. The body stays optional because an absent body and a present but
// empty one are separate inputs.
ResponseMessage Message(MessageHandlerID id, std::optional<std::vector<uint8_t>> body) {
    ResponseMessage m;
    m.HandlerID = static_cast<int32_t>(id);
    m.Body = std::move(body);
    return m;
}

// Without a call the SvCall field is left as constructed, which gives data that names neither a
// start nor a reversion. DataBody(5, SvCallID::BattleStart) gives a start numbered 5.
std::vector<uint8_t> DataBody(int32_t seq, std::optional<SvCallID> call = std::nullopt) {
    BattleMessageData data;
    data.MessageSeq = seq;
    if (call) {
        SvCall c;
        c.CallID = static_cast<int32_t>(*call);
        data.SvCall = c;
    }
    return Serializer::Serialize(data);
}

// A default-constructed record is enough for the routing tests, because they check that a stream
// fires and not what it carries.
template <class T>
std::vector<uint8_t> Body(const T& record) {
    return Serializer::Serialize(record);
}

// Subscribes to every stream and writes down which one fired, with the sequence number where there is one.
struct Recorder {
    // Names in order of arrival across the streams. A message that reached two streams leaves two
    // entries, so an equality check catches it.
    std::vector<std::string> events;
    // MessageSeq of the delivered starts and reversions. Separate lists make a mix-up of the two
    // filters visible as a number in the wrong one.
    std::vector<int32_t> starts, reversions;
    // Kept so that a test can still dispose them after the handler itself was disposed.
    std::vector<rx::Disposable> subscriptions;

    // The callbacks capture this, so a Recorder must stay where it was built and must not be
    // copied or moved while the handler can still fire.
    explicit Recorder(BattleMessageEventHandler& h) {
        // Makes the callback for a stream that carries a Room. The name is captured as a bare
        // pointer, which holds because the callers pass string literals.
        auto room = [this](const char* name) {
            return [this, name](const Room&) { events.push_back(name); };
        };
        subscriptions.push_back(h.OnMatchingAsObservable().Subscribe(room("Matching")));
        subscriptions.push_back(h.OnSetDeckAsObservable().Subscribe(room("SetDeck")));
        subscriptions.push_back(h.OnRoomMatchAsObservable().Subscribe(room("RoomMatch")));
        subscriptions.push_back(h.OnKickPlayerAsObservable().Subscribe(room("KickPlayer")));
        subscriptions.push_back(h.OnExitGameAsObservable().Subscribe(room("ExitGame")));
        subscriptions.push_back(h.OnReadyAsObservable().Subscribe(room("Ready")));
        subscriptions.push_back(h.OnReconnectAsObservable().Subscribe([this](const GameData&) { events.push_back("Reconnect"); }));
        subscriptions.push_back(
            h.OnReconMulliganAsObservable().Subscribe([this](const ReconMulligan&) { events.push_back("ReconMulligan"); }));
        subscriptions.push_back(
            h.OnCardFactoryAsObservable().Subscribe([this](const ReceptionCard&) { events.push_back("CardFactory"); }));
        subscriptions.push_back(h.OnActionShareAsObservable().Subscribe(
            [this](const BattleActionShareData&) { events.push_back("ActionShare"); }));
        subscriptions.push_back(h.OnBattleStartAsObservable().Subscribe([this](const BattleMessageData& d) {
            events.push_back("BattleStart");
            starts.push_back(d.MessageSeq);
        }));
        subscriptions.push_back(h.OnReversionAsObservable().Subscribe([this](const BattleMessageData& d) {
            events.push_back("Reversion");
            reversions.push_back(d.MessageSeq);
        }));
        subscriptions.push_back(h.OnRequestConnectBattleServerAsObservable().Subscribe(
            [this](const BattleServerEndpoint&) { events.push_back("ConnectBattleServer"); }));
        // This stream hands over the ResponseMessage with its body still serialised, while the
        // other streams carry a decoded record.
        subscriptions.push_back(
            h.OnBattleMessageAsObservable().Subscribe([this](const ResponseMessage&) { events.push_back("BattleMessage"); }));
        subscriptions.push_back(
            h.OnHeartBeatAsObservable().Subscribe([this](const BattleMessageData&) { events.push_back("HeartBeat"); }));
    }
};

class BattleMessageEventHandlerTest : public ::testing::Test {
protected:
    // The members below are built before this body runs. That is early enough for the tests, which
    // serialise their bodies later.
    BattleMessageEventHandlerTest() { Serializer::RegistResolver(); }

    // The order of these members matters: recorder takes a reference to handler, so handler comes
    // first, and destruction runs the other way round.
    eng::testing::Host host;
    BattleMessageEventHandler handler;
    Recorder recorder{handler};
};

// The rows run through one handler, so they also show that a message does not change how later
// ones are routed. The event list is compared as a whole, which catches an extra stream as well as
// a wrong one.
TEST_F(BattleMessageEventHandlerTest, EachHandlerIdReachesItsOwnStreamWithItsLogLine) {
    const std::vector<uint8_t> room = Body(Room{});
    // The call inside is TurnStart, so the same bytes can also be sent under the BattleStart id,
    // where they match neither the start filter nor the reversion filter.
    const std::vector<uint8_t> data = DataBody(1, SvCallID::TurnStart);
    struct Case {
        MessageHandlerID id;
        std::vector<uint8_t> body;
        const char* line;
        // Empty for Special and SkillTarget: these ids are logged by name but raise no stream.
        std::vector<std::string> events;
    };
    // The log name is not always the enumerator's name: RequestConnectBattleServer is logged as
    // ConnectBattleServer.
    const std::vector<Case> cases = {
        {MessageHandlerID::Matching, room, "  == BattleMessage Matching ==", {"Matching"}},
        {MessageHandlerID::Mulligan, data, "  == BattleMessage Mulligan ==", {"BattleMessage"}},
        {MessageHandlerID::ActiveTurn, data, "  == BattleMessage ActiveTurn ==", {"BattleMessage"}},
        {MessageHandlerID::TurnEnd, data, "  == BattleMessage TurnEnd ==", {"BattleMessage"}},
        {MessageHandlerID::MinionPlay, data, "  == BattleMessage MinionPlay ==", {"BattleMessage"}},
        {MessageHandlerID::Counter, data, "  == BattleMessage Counter ==", {"BattleMessage"}},
        {MessageHandlerID::Special, data, "  == BattleMessage Special ==", {}},
        {MessageHandlerID::Result, data, "  == BattleMessage Result ==", {"BattleMessage"}},
        {MessageHandlerID::TurnStart, data, "  == BattleMessage TurnStart ==", {"BattleMessage"}},
        {MessageHandlerID::MessageRelay, Body(BattleActionShareData{}), "  == BattleMessage MessageRelay ==",
         {"ActionShare"}},
        {MessageHandlerID::CardSkill, data, "  == BattleMessage CardSkill ==", {"BattleMessage"}},
        {MessageHandlerID::KickPlayer, room, "  == BattleMessage KickPlayer ==", {"KickPlayer"}},
        {MessageHandlerID::SetDeck, room, "  == BattleMessage SetDeck ==", {"SetDeck"}},
        {MessageHandlerID::SkillTarget, data, "  == BattleMessage SkillTarget ==", {}},
        {MessageHandlerID::ExitGame, room, "  == BattleMessage ExitGame ==", {"ExitGame"}},
        {MessageHandlerID::RoomMatch, room, "  == BattleMessage RoomMatch ==", {"RoomMatch"}},
        {MessageHandlerID::Reconnect, Body(GameData{}), "  == BattleMessage Reconnect ==", {"Reconnect"}},
        {MessageHandlerID::ReconMulligan, Body(ReconMulligan{}), "  == BattleMessage ReconMulligan ==",
         {"ReconMulligan"}},
        {MessageHandlerID::CardFactory, Body(ReceptionCard{}), "  == BattleMessage CardFactory ==", {"CardFactory"}},
        {MessageHandlerID::Ready, room, "  == BattleMessage Ready ==", {"Ready"}},
        {MessageHandlerID::RequestConnectBattleServer, Body(BattleServerEndpoint{}),
         "  == BattleMessage ConnectBattleServer ==", {"ConnectBattleServer"}},
        {MessageHandlerID::StoryEvent, data, "  == BattleMessage StoryEvent ==", {"BattleMessage"}},
        {MessageHandlerID::HeartBeat, data, "  == BattleMessage HeartBeat ==", {"HeartBeat"}},
        // HandlerID 1 that carries neither a start nor a reversion is a battle message.
        {MessageHandlerID::BattleStart, data, "  == BattleMessage BattleStart ==", {"BattleMessage"}},
        {MessageHandlerID::BattleStart, DataBody(1), "  == BattleMessage BattleStart ==", {"BattleMessage"}},
    };
    for (const auto& c : cases) {
        // Events and log are emptied for each row. Otherwise the header line of an earlier message
        // would satisfy the Contains checks below.
        recorder.events.clear();
        host.log().Clear();
        handler.OnReceive(Message(c.id, c.body));
        EXPECT_EQ(recorder.events, c.events) << c.line;
        EXPECT_TRUE(host.log().Contains(c.line)) << c.line;
        EXPECT_TRUE(host.log().Contains("## MessageEvent ##"));
        EXPECT_TRUE(host.log().Contains("  HandlerID=" + std::to_string(static_cast<int>(c.id)) +
                                        " Body.length=" + std::to_string(c.body.size())))
            << c.line;
        EXPECT_FALSE(host.log().Contains("Deserialize error")) << c.line;
    }
}

// The bodies decode as BattleMessageData, so nothing but the id keeps these messages from a
// stream. 30 is the id under which the manager sends SyncError; coming in, it counts as unknown
// like the large and negative numbers.
TEST_F(BattleMessageEventHandlerTest, HandlerIdsWithoutARowRaiseNothing) {
    for (int32_t id : {17, 22, 24, 25, 26, 27, 30, 31, 99, -1, -7}) {
        handler.OnReceive(Message(static_cast<MessageHandlerID>(id), DataBody(1)));
        EXPECT_TRUE(host.log().Contains("  BattleMessage HandlerID Non = " + std::to_string(id))) << id;
    }
    EXPECT_TRUE(recorder.events.empty());
}

// Four ids with two messages each give the 8 length lines, since an absent body is logged as
// length 0 just like an empty one. The line with the id's name is not written, so the drop falls
// between the header and the routing.
TEST_F(BattleMessageEventHandlerTest, AbsentOrEmptyBodiesAreDroppedBeforeDecoding) {
    for (auto id : {MessageHandlerID::HeartBeat, MessageHandlerID::BattleStart, MessageHandlerID::TurnEnd,
                    MessageHandlerID::Matching}) {
        handler.OnReceive(Message(id, std::nullopt));
        handler.OnReceive(Message(id, std::vector<uint8_t>{}));
    }
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(host.log().Count("Body.length=0"), 8u);
    EXPECT_FALSE(host.log().Contains("Deserialize error"));
    EXPECT_FALSE(host.log().Contains("== BattleMessage"));
}

// A battle peer started without a script must keep a connection alive: its answer to a HeartBeat is one the
// client reads as a heartbeat, not an empty body dropped unread.
TEST_F(BattleMessageEventHandlerTest, TheUnscriptedPeersHeartBeatAnswerIsReadAsAHeartBeat) {
    const BattlePeer::Script script = BattlePeer::Script::HeartBeatOnly();
    // These size checks are ASSERTs because the lines after them index rules[0] and steps[0].
    ASSERT_EQ(script.rules.size(), 1u);
    EXPECT_EQ(script.rules[0].handlerId, static_cast<int32_t>(MessageHandlerID::HeartBeat));
    ASSERT_EQ(script.rules[0].steps.size(), 1u);
    ASSERT_EQ(script.rules[0].steps[0].kind, BattlePeer::Step::Kind::Send);
    // The peer's message goes straight into OnReceive without a connection, so the result depends
    // on the content of the answer alone.
    handler.OnReceive(script.rules[0].steps[0].message);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"HeartBeat"});
    EXPECT_FALSE(host.log().Contains("Deserialize error"));
}

// A start or reversion passes when its number is above the mark of its own kind, and then becomes
// that mark. For starts 5, 5, 3, 6 the first 5 passes, the second 5 and the 3 are not above 5, and
// 6 passes, which leaves the mark at 6.
TEST_F(BattleMessageEventHandlerTest, StartAndReversionFiltersKeepTheirOwnMarks) {
    struct Case {
        const char* name;
        std::vector<std::pair<SvCallID, int32_t>> received;
        std::vector<int32_t> starts, reversions;
    };
    // In the last row reversion 5 is delivered although the start mark is already 9, so it is not
    // compared with that mark. Start 8 is above the reversion mark 7 but is dropped, because its
    // own mark is 9.
    const std::vector<Case> cases = {
        {"repeated and older starts are dropped",
         {{SvCallID::BattleStart, 5}, {SvCallID::BattleStart, 5}, {SvCallID::BattleStart, 3}, {SvCallID::BattleStart, 6}},
         {5, 6},
         {}},
        {"0 after the unset mark is delivered once",
         {{SvCallID::BattleStart, 0}, {SvCallID::BattleStart, 0}},
         {0},
         {}},
        {"reversion data is filtered apart from the starts",
         {{SvCallID::BattleStart, 9}, {SvCallID::Reconnection, 5}, {SvCallID::Reconnection, 5},
          {SvCallID::Reconnection, 7}, {SvCallID::BattleStart, 8}},
         {9},
         {5, 7}},
    };
    for (const auto& c : cases) {
        // Each row needs a handler with unset marks; the fixture's handler would carry numbers
        // over from the row before.
        BattleMessageEventHandler fresh;
        Recorder r(fresh);
        // Reversion data travels under the BattleStart handler id too. The call id inside the body
        // tells the two apart.
        for (const auto& [call, seq] : c.received) fresh.OnReceive(Message(MessageHandlerID::BattleStart, DataBody(seq, call)));
        EXPECT_EQ(r.starts, c.starts) << c.name;
        EXPECT_EQ(r.reversions, c.reversions) << c.name;
        // A dropped start or reversion is not passed on as a battle message either.
        for (const auto& e : r.events) EXPECT_NE(e, "BattleMessage") << c.name;
        // -1 is the value of a mark that nothing has moved yet, which is why a first message
        // numbered 0 gets through.
        EXPECT_EQ(fresh.latestBattleStartEventSequenceId(), c.starts.empty() ? -1 : c.starts.back()) << c.name;
        EXPECT_EQ(fresh.latestReversionEventSequenceId(), c.reversions.empty() ? -1 : c.reversions.back()) << c.name;
    }
}

// A failure ends the handling of that one message. An exception from a subscriber is written with
// the same prefix as a decoding failure, so "Deserialize error" in the log does not prove that the
// bytes were bad; the text after the colon tells more.
TEST_F(BattleMessageEventHandlerTest, ABadBodyOrAThrowingSubscriberIsLoggedAndTheNextMessageWorks) {
    // A Room that is not a map.
    handler.OnReceive(Message(MessageHandlerID::Matching, Serializer::Serialize(std::vector<int32_t>{1, 2})));
    EXPECT_TRUE(host.log().Contains("  Deserialize error:", eng::LogType::Error));
    EXPECT_TRUE(recorder.events.empty());

    // Bytes that are no MessagePack value at all.
    host.log().Clear();
    handler.OnReceive(Message(MessageHandlerID::BattleStart, std::vector<uint8_t>{0xC1}));
    EXPECT_TRUE(host.log().Contains("  Deserialize error:", eng::LogType::Error));

    // The event list stayed empty through both bad bodies, so a single Matching shows that the
    // same handler still decodes and delivers.
    handler.OnReceive(Message(MessageHandlerID::Matching, Body(Room{})));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Matching"}));

    host.log().Clear();
    // Joins the recorder on the Ready stream. It is disposed before the second Ready, so that
    // message is delivered without the throw.
    auto throwing = handler.OnReadyAsObservable().Subscribe([](const Room&) { throw std::runtime_error("boom"); });
    handler.OnReceive(Message(MessageHandlerID::Ready, Body(Room{})));
    EXPECT_TRUE(host.log().Contains("  Deserialize error:boom", eng::LogType::Error));
    throwing.Dispose();
    handler.OnReceive(Message(MessageHandlerID::Ready, Body(Room{})));
    EXPECT_EQ(recorder.events.back(), "Ready");
}

// Dispose removes the subscribers but not the ability to receive. The start numbered 6 reaches
// nobody and still moves the mark from 4 to 6, so whoever subscribes later does not get a start
// numbered 6 or lower.
TEST_F(BattleMessageEventHandlerTest, DisposeRemovesEveryHandlerButKeepsTheMarks) {
    handler.OnReceive(Message(MessageHandlerID::BattleStart, DataBody(4, SvCallID::BattleStart)));
    ASSERT_EQ(recorder.starts, (std::vector<int32_t>{4}));
    handler.Dispose();
    // Start 4 is already in the list and would hide whether something fired after the Dispose.
    recorder.events.clear();
    handler.OnReceive(Message(MessageHandlerID::Matching, Body(Room{})));
    handler.OnReceive(Message(MessageHandlerID::TurnEnd, DataBody(2)));
    handler.OnReceive(Message(MessageHandlerID::BattleStart, DataBody(6, SvCallID::BattleStart)));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(handler.latestBattleStartEventSequenceId(), 6);
    // Subscriptions made before the Dispose may still be disposed without harm.
    for (auto& s : recorder.subscriptions) s.Dispose();
}

// The first message raises both counters to 1. After a is disposed, the second message raises just
// second, to 2.
TEST_F(BattleMessageEventHandlerTest, DisposingOneSubscriptionRemovesOnlyThatHandler) {
    int first = 0, second = 0;
    auto a = handler.OnBattleMessageAsObservable().Subscribe([&](const ResponseMessage&) { ++first; });
    auto b = handler.OnBattleMessageAsObservable().Subscribe([&](const ResponseMessage&) { ++second; });
    handler.OnReceive(Message(MessageHandlerID::TurnEnd, DataBody(1)));
    a.Dispose();
    handler.OnReceive(Message(MessageHandlerID::TurnEnd, DataBody(2)));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // The callback refers to a local counter while the handler belongs to the fixture, so it is
    // taken off before the counter goes out of scope.
    b.Dispose();
}

}  // namespace
