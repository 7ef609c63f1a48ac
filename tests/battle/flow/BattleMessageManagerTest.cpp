/*
 * Runs BattleMessageManager against a fake connection, controllable timers and the host's frames,
 * and checks addresses, message order, the send queue, heartbeat, reply time-out, server moves and
 * teardown. The fixture builds a VM with its subscription and sequence managers and records the
 * states and out-of-sync reports published there. Tests set the remote configuration with Remote
 * before Make or MakeOnClientClock builds and connects a manager. Messages then enter through
 * connection().Deliver and are taken with Dequeue, while requests wait in a queue and leave as
 * host.Frame() runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeBattleConnection.h"
#include "ServerMessages.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleMessageWatch.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/BattleSequence.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "net/Serializer.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/InFlight.h"
#include "platform/testing/Host.h"

namespace {

using namespace Vantor;
using Vantor::battletest::Message;
using Vantor::battletest::Move;
using Vantor::battletest::FakeBuilder;
using Vantor::battletest::FakeConnection;
using Vantor::battletest::RoomWith;

// Runs the scheduled actions when the test says so, on the test's thread.
class ScriptedExecutor : public Korvet::IDelayedExecutor {
public:
    struct Entry {
        std::function<void()> action;
        double seconds = 0;
        // Separate from fired, because a cancelled action can still be run through Fire.
        bool cancelled = false;
        bool fired = false;
    };
    // Nothing is timed here: the action is stored with its delay in seconds for the tests to read.
    // Ids start at 1, which leaves 0 free; heartbeatAction() is 0 when no beat is scheduled.
    uint32_t Execute(std::function<void()> action, std::chrono::duration<double> delay) override {
        const uint32_t id = next++;
        entries[id] = Entry{std::move(action), delay.count()};
        return id;
    }
    // The entry stays in the map, so a test can read its mark and fire it late.
    void Cancel(uint32_t id) override {
        cancelLog->push_back(id);
        if (auto it = entries.find(id); it != entries.end()) it->second.cancelled = true;
    }
    // Runs the action even when cancelled: a timer that has elapsed may still run it.
    void Fire(uint32_t id) {
        // The action may schedule a new entry while it runs. The reference stays valid, because
        // inserting into a std::map does not move the other elements. An unknown id makes at()
        // throw.
        Entry& e = entries.at(id);
        e.fired = true;
        e.action();
    }
    // The id handed out most recently, or 0 before the first Execute.
    uint32_t last() const { return next - 1; }
    // Counts the schedules that are neither cancelled nor run. A beat that ran and scheduled its
    // successor leaves 1, a stopped chain leaves 0.
    int pending() const {
        int n = 0;
        for (const auto& [id, e] : entries) n += !e.cancelled && !e.fired;
        return n;
    }

    std::map<uint32_t, Entry> entries;
    uint32_t next = 1;
    // Outlives the executor.
    std::shared_ptr<std::vector<uint32_t>> cancelLog = std::make_shared<std::vector<uint32_t>>();
};

// The data that opens a queue locked after a gap. It comes under the BattleStart id with the
// Reconnection call inside, and its number becomes the manager's sequenceId.
ResponseMessage Reversion(int32_t seq) {
    BattleMessageData data;
    data.MessageSeq = seq;
    SvCall call;
    call.CallID = static_cast<int32_t>(SvCallID::Reconnection);
    data.SvCall = call;
    ResponseMessage m;
    m.HandlerID = static_cast<int32_t>(MessageHandlerID::BattleStart);
    m.Body = Serializer::Serialize(data);
    return m;
}

// Passed to Setup and to RoomWith alike, so that the manager finds its own player, and with it the
// session id, in the room.
constexpr int32_t kPlayer = 77;
const std::string kEndpoint = "wss://battle.example.com/";

class BattleMessageManagerTest : public ::testing::Test {
protected:
    BattleMessageManagerTest() {
        Serializer::RegistResolver();
        BattleConnectionSettings settings;
        settings.BattleCipherKey = "0102030405060708090a0b0c0d0e0f10";
        settings.AllowPlainLoopback = true;
        BattleConnectionSettings::Override(settings);
        vm = &eng::CreateObject("VM1").AddComponent<VM>();
        vm->SetVm(vm);
        vm->subscription = std::make_shared<SubscriptionManager>();
        // Recorded where the VM's subscribers would hear them and not at the connection, so states
        // holds what the manager published, with the id it filled in.
        changed = vm->subscription->OnConnectionChangedAsObservable().Subscribe(
            [this](const SubscriptionManager::ConnectionState& s) { states.push_back(*s); });
        outOfSync = vm->subscription->OnConnectionOutOfSyncAsObservable().Subscribe(
            [this](const MessageHandlerID& id) { outOfSyncIds.push_back(id); });
        vm->sequence = MakeNode<SequenceManager>(*vm, &vm->transform());
    }
    // The callbacks write into this fixture, so they are removed before its vectors go. The
    // settings override is static and would reach the next test if it were not reset here.
    ~BattleMessageManagerTest() override {
        changed.Dispose();
        outOfSync.Dispose();
        BattleConnectionSettings::ResetOverride();
    }

    // The switch also decides what a gap in the message numbers does on the default server. With
    // it on, the queue is locked and SyncError is sent; with it off, the gap is reported through
    // the out-of-sync stream and the queue stays open.
    void Remote(bool heartbeat, int interval = 5) {
        RemoteConfigDataAsset remote;
        remote.m_EnableHeartBeat = heartbeat;
        remote.m_HeartBeatInterval = interval;
        vm->remoteSettings = std::make_shared<eng::Settings<RemoteConfigDataAsset>>("RemoteConfig", remote);
    }
    // Beats are sent while a battle sequence is current. Outside it the schedule goes on, but no
    // beat leaves.
    void EnterBattleSequence() {
        battleSequence = MakeNode<BattleSequence>(*vm->sequence, &vm->transform());
        vm->sequence->SetCurrentSequence(battleSequence);
    }
    void LeaveBattleSequence() { vm->sequence->SetCurrentSequence(nullptr); }

    // A manager set up on a fake connection and connected for matching.
    NodeRef<BattleMessageManager> Make(BattleServerType type = BattleServerType::Default) {
        manager = MakeNode<BattleMessageManager>(*vm);
        auto scripted = std::make_unique<ScriptedExecutor>();
        // The manager takes ownership on the next line, so this raw pointer is good only as long
        // as that manager keeps its executor. Another Make replaces it.
        executor = scripted.get();
        manager->SetDelayedExecutor(std::move(scripted));
        manager->Setup(type, builder, kPlayer);
        manager->ConnectToMatching(kEndpoint, "TOKEN");
        host.Frame();  // the connection's current state arrives
        // Drops the state that came with the connect, so that tests count from an empty list.
        states.clear();
        return manager;
    }
    // The same on the manager's own executor, which counts the client's clock (the host's).
    NodeRef<BattleMessageManager> MakeOnClientClock() {
        // Tests that loop over cases call this repeatedly; the earlier manager is killed so that
        // its timers do not run on into the next case.
        if (manager) manager->Kill();
        manager = MakeNode<BattleMessageManager>(*vm);
        // No scripted executor exists here: time passes through host.Seconds, and tests must not
        // use Fire or pending.
        executor = nullptr;
        manager->Setup(BattleServerType::Default, builder, kPlayer);
        manager->ConnectToMatching(kEndpoint, "TOKEN");
        host.Frame();
        states.clear();
        return manager;
    }
    int Closes() const {
        return static_cast<int>(std::count_if(states.begin(), states.end(),
                                              [](const WebSocketState& s) { return s.state == WebSocketStateType::Close; }));
    }
    // The connection built last. After a move to another server this is the new one, so a test
    // that needs the old one takes its address beforehand.
    FakeConnection& connection() { return *builder->built.back(); }
    // A state set on the connection needs a frame to reach the subscribers. The same frame can
    // also let a queued request leave.
    void Publish(WebSocketStateType type, uint16_t code = 0) {
        connection().state->SetValue(WebSocketState{type, code, 0});
        host.Frame();
    }
    // Delivers and takes one message at a time and returns the numbers that got through. From
    // sequenceId 7 with the heartbeat off, {7, 8, 10, 9} gives {8, 9}: 7 is a repeat, 10 a gap,
    // and 9 is still the next after 8.
    std::vector<int32_t> Accepted(const std::vector<int32_t>& seqs) {
        std::vector<int32_t> out;
        for (int32_t s : seqs) {
            connection().Deliver(Message(MessageHandlerID::TurnStart, s));
            auto [id, data] = manager->Dequeue();
            if (data) out.push_back(data->MessageSeq);
        }
        return out;
    }

    // Declared first, so it is destroyed after the other members.
    eng::testing::Host host;
    VM* vm = nullptr;
    // One builder serves the managers of a test, so built grows with every Make. A test that
    // checks its size uses one manager or clears the list first.
    std::shared_ptr<FakeBuilder> builder = std::make_shared<FakeBuilder>();
    ScriptedExecutor* executor = nullptr;
    NodeRef<BattleMessageManager> manager;
    NodeRef<BattleSequence> battleSequence;
    std::vector<WebSocketState> states;
    std::vector<MessageHandlerID> outOfSyncIds;
    rx::Disposable changed, outOfSync;
};

// One connection object serves matching, reversion and reconnection. Reconnection takes no
// address: it reuses the one from the last connect and adds the session id of the local player in
// the room, hence other.example.com with MINE.
TEST_F(BattleMessageManagerTest, ConnectionsUseTheirUrlsAndTheHandlerAsListener) {
    Remote(false);
    auto m = Make();
    EXPECT_EQ(connection().connects, (std::vector<std::string>{kEndpoint + "matching/TOKEN"}));
    EXPECT_EQ(connection().listener, m->battleMessageEventHandler());
    EXPECT_EQ(m->latestState, BattleMessageManager::State::Match);

    m->Reversion("wss://other.example.com/", "SESSION");
    EXPECT_EQ(connection().connects.back(), "wss://other.example.com/reversion/SESSION");
    EXPECT_EQ(m->latestState, BattleMessageManager::State::Rever);

    m->battleDataManager()->UpdateRoom(RoomWith(kPlayer, "MINE"));
    // Sets lastSendHandlerId to TurnEnd, so the None expected below shows that Reconnection reset
    // it.
    m->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), std::vector<uint8_t>{});
    m->Reconnection();
    EXPECT_EQ(connection().reconnects, (std::vector<std::string>{"wss://other.example.com/reconnection/MINE"}));
    EXPECT_EQ(m->latestState, BattleMessageManager::State::Recon);
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::None);
    EXPECT_EQ(builder->built.size(), 1u);
    EXPECT_EQ(m->battleDataManager()->tPlayerId(), kPlayer);
}

// A session id is one path segment on every road into a battle: "/", "?", "%" and a space in it can neither
// add path levels nor start a query.
TEST_F(BattleMessageManagerTest, EverySessionIdIsPercentEncodedIntoItsPath) {
    const std::string session = "a/b?c=%41 d#e";
    // The % of "%41" is encoded as well and gives %2541. A session that already looks encoded
    // therefore keeps its literal characters.
    const std::string encoded = "a%2Fb%3Fc%3D%2541%20d%23e";
    Remote(false);
    auto m = Make();
    m->Reversion("wss://other.example.com/", session);
    EXPECT_EQ(connection().connects.back(), "wss://other.example.com/reversion/" + encoded);
    m->battleDataManager()->UpdateRoom(RoomWith(kPlayer, session));
    m->Reconnection();
    EXPECT_EQ(connection().reconnects, (std::vector<std::string>{"wss://other.example.com/reconnection/" + encoded}));
    // The move builds a second connection, so connection() below is the new one. The join address
    // is found in its reconnects list, not in connects.
    connection().Deliver(Move("ws://127.0.0.1:9100/", session));
    ASSERT_EQ(builder->built.size(), 2u);
    EXPECT_EQ(connection().reconnects, (std::vector<std::string>{"ws://127.0.0.1:9100/join/" + encoded}));
}

// The first pass leaves the mirror without a room, the second gives it the session listed in the
// loop. In both, the failure is published as one Close with code 0 and id -1.
TEST_F(BattleMessageManagerTest, ReconnectionWithoutALocalRoomPlayerConnectsNothingAndCloses) {
    Remote(false);
    for (std::optional<std::string> session : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto m = Make();
        if (session) m->battleDataManager()->UpdateRoom(RoomWith(kPlayer, session));
        m->Reconnection();
        host.Frame();
        EXPECT_TRUE(connection().reconnects.empty());
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].state, WebSocketStateType::Close);
        EXPECT_EQ(states[0].code, 0);
        EXPECT_EQ(states[0].id, -1);
    }
}

TEST_F(BattleMessageManagerTest, AnEmptyTokenOrSessionOnTheBattleServerConnectsNothingAndCloses) {
    Remote(false);
    using Open = std::function<void(BattleMessageManager&)>;
    for (const Open& open : {Open([](BattleMessageManager& m) { m.ConnectToMatching(kEndpoint, ""); }),
                             Open([](BattleMessageManager& m) { m.Reversion(kEndpoint, ""); })}) {
        auto m = Make();
        // The connect done by Make is already in the list, so its size is compared before and
        // after.
        const size_t before = connection().connects.size();
        host.log().Clear();
        open(*m);
        host.Frame();
        EXPECT_EQ(connection().connects.size(), before);
        // The hub hears the connection's state again on the fresh subscription, then the Close.
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back().state, WebSocketStateType::Close);
        EXPECT_EQ(states.back().code, 0);
        EXPECT_EQ(std::count_if(states.begin(), states.end(),
                                [](const WebSocketState& s) { return s.state == WebSocketStateType::Close; }),
                  1);
        // The refused connect must not write the address to the log either. The log was cleared
        // before open, so lines from Make cannot disturb this.
        EXPECT_FALSE(host.log().Contains("battle.example.com"));
    }
    // The replay stream ignores the address and is opened without a token.
    auto replay = Make(BattleServerType::Reply);
    replay->ConnectToMatching("", "");
    EXPECT_EQ(connection().connects.back(), "matching/");
}

// In these inputs letters, digits and - . _ ~ stay as they are, and the other characters become
// %XX in upper-case hex. "../s?x" turns into "..%2Fs%3Fx": the dots remain, but without a slash
// after them they are no path level of their own.
TEST_F(BattleMessageManagerTest, TheTokenAndTheSessionAreOnePercentEncodedPathSegment) {
    Remote(false);
    auto m = Make();
    m->ConnectToMatching(kEndpoint, "a/b?c#d e%-._~Z9");
    EXPECT_EQ(connection().connects.back(), kEndpoint + "matching/a%2Fb%3Fc%23d%20e%25-._~Z9");
    m->Reversion(kEndpoint, "../s?x");
    EXPECT_EQ(connection().connects.back(), kEndpoint + "reversion/..%2Fs%3Fx");
}

// After 8 the manager expects 9, so 10 is a gap. It locks the queue, throws away what was
// received, queues a SyncError and refuses messages until reversion data sets a new number to
// count from.
TEST_F(BattleMessageManagerTest, DefaultServerSequenceRulesWithTheHeartbeatOn) {
    Remote(true);
    EnterBattleSequence();
    auto m = Make();
    m->sequenceId = 7;
    // 7 repeats the last number and is dropped without an error; 8 is the next one and is taken.
    EXPECT_EQ(Accepted({7, 8}), (std::vector<int32_t>{8}));
    EXPECT_FALSE(host.log().Contains("SyncError"));

    // Both are delivered before the Dequeue, so 11 is still waiting when the gap at 10 is found
    // and is thrown away with it.
    connection().Deliver(Message(MessageHandlerID::TurnStart, 10));
    connection().Deliver(Message(MessageHandlerID::TurnStart, 11));
    auto [id, data] = m->Dequeue();
    EXPECT_FALSE(data);
    EXPECT_EQ(id, MessageHandlerID::None);
    EXPECT_TRUE(host.log().Contains("SyncError:8 10", eng::LogType::Error));
    EXPECT_TRUE(m->lockedQue());
    EXPECT_TRUE(m->responseMessageQueue.empty());
    ASSERT_FALSE(m->requestMessageQueue.empty());
    // SyncError leaves lastSendHandlerId alone, so the id carried by connection states does not
    // change because of it.
    EXPECT_EQ(m->requestMessageQueue.back().HandlerID, static_cast<int32_t>(MessageHandlerID::SyncError));
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::None);

    // Locked: 9 and everything else is refused until the reversion data.
    EXPECT_EQ(Accepted({9, 12}), (std::vector<int32_t>{}));
    connection().Deliver(Reversion(20));
    EXPECT_FALSE(m->lockedQue());
    EXPECT_EQ(m->sequenceId, 20);
    // Counting from 20, the 20 is a repeat and 22 a gap that locks the queue. 21 would have been
    // next but meets that lock.
    EXPECT_EQ(Accepted({20, 22, 21}), (std::vector<int32_t>{}));
    // 22 was a new gap, so the queue is locked again; the next reversion opens it.
    connection().Deliver(Reversion(25));
    EXPECT_EQ(Accepted({26}), (std::vector<int32_t>{26}));
    EXPECT_TRUE(outOfSyncIds.empty());
}

// Here a gap costs just the one message: 10 is dropped and reported, the last number stays 8, and
// 9 is accepted afterwards.
TEST_F(BattleMessageManagerTest, DefaultServerSequenceRulesWithTheHeartbeatOff) {
    Remote(false);
    auto m = Make();
    m->sequenceId = 7;
    EXPECT_EQ(Accepted({7, 8, 10, 9}), (std::vector<int32_t>{8, 9}));
    EXPECT_TRUE(host.log().Contains("SyncError:8 10", eng::LogType::Error));
    EXPECT_FALSE(m->lockedQue());
    EXPECT_EQ(outOfSyncIds, (std::vector<MessageHandlerID>{MessageHandlerID::TurnStart}));
    // No SyncError is queued in this mode; the report through the out-of-sync stream takes its
    // place.
    EXPECT_TRUE(m->requestMessageQueue.empty());

    // Once the battle has its end message, a gap is not reported.
    connection().Deliver(Message(MessageHandlerID::Result, 10));
    // The flag is set when the result is delivered, before anybody takes it from the queue.
    EXPECT_TRUE(m->battleDataManager()->flag.HasFlag(BattleDataManager::Flag::HasBattleEndMessage));
    // Taking the result moves the number from 9 to 10, so 15 is a gap. It is still dropped, but
    // the list of reports stays at 1.
    m->Dequeue();
    EXPECT_EQ(Accepted({15}), (std::vector<int32_t>{}));
    EXPECT_EQ(outOfSyncIds.size(), 1u);
}

// With no number to compare, the first message sets the count, so 41 is taken. The reconnection
// keeps 42; if the server sends 42 again it is dropped as a repeat, and 43 continues.
TEST_F(BattleMessageManagerTest, TheFirstMessageIsAcceptedAndAReconnectionKeepsTheSequence) {
    Remote(false);
    auto m = Make();
    EXPECT_EQ(Accepted({41, 42}), (std::vector<int32_t>{41, 42}));
    m->battleDataManager()->UpdateRoom(RoomWith(kPlayer, "S"));
    m->Reconnection();
    EXPECT_EQ(m->sequenceId, 42);
    EXPECT_EQ(Accepted({42, 43}), (std::vector<int32_t>{43}));
}

// 5, 5, 1, 9 contains a repeat, a step back and a gap, and all four pass. The heartbeat setting is
// on and the battle sequence is current, so the server type is what keeps the beat off.
TEST_F(BattleMessageManagerTest, TutorialAndReplayServersAreNeverChecked) {
    Remote(true);
    EnterBattleSequence();
    for (auto type : {BattleServerType::Tutorial, BattleServerType::Reply}) {
        auto m = Make(type);
        EXPECT_EQ(Accepted({5, 5, 1, 9}), (std::vector<int32_t>{5, 5, 1, 9}));
        EXPECT_FALSE(m->IsEnableHeartbeat());
        Publish(WebSocketStateType::Open);
        EXPECT_EQ(executor->pending(), 0);
        EXPECT_TRUE(m->requestMessageQueue.empty());
        // A result does not mark the mirror on these servers.
        connection().Deliver(Message(MessageHandlerID::Result, 10));
        EXPECT_FALSE(m->battleDataManager()->flag.HasFlag(BattleDataManager::Flag::HasBattleEndMessage));
    }
    EXPECT_EQ(Make(BattleServerType::Reply)->battleDataManager()->isReplayMode(), true);
}

// The bad message waits in the queue until a Dequeue drops it and returns no data. A caller must
// therefore not take one result without data for an empty queue: the next call still returns 3.
TEST_F(BattleMessageManagerTest, ABodyThatDoesNotDecodeIsDroppedWithAnError) {
    Remote(false);
    auto m = Make();
    ResponseMessage bad;
    bad.HandlerID = static_cast<int32_t>(MessageHandlerID::TurnStart);
    bad.Body = std::vector<uint8_t>{0x92, 0x01};  // an array cut short
    connection().Deliver(bad);
    connection().Deliver(Message(MessageHandlerID::TurnStart, 3));
    EXPECT_FALSE(m->Dequeue().second);
    EXPECT_TRUE(host.log().Contains("does not decode", eng::LogType::Error));
    EXPECT_EQ(m->Dequeue().second->MessageSeq, 3);
    EXPECT_EQ(m->Dequeue().first, MessageHandlerID::None);
}

// Ordinary and system sends share one queue and keep their order. Four requests over five frames
// make the count of sent messages 1, 2, 3, 4 and then 4 again.
TEST_F(BattleMessageManagerTest, OneRequestLeavesPerFrameAndSystemSendsKeepTheLastHandler) {
    Remote(false);
    auto m = Make();
    m->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), std::vector<uint8_t>{});
    m->SendSystem(RequestMessage::Create(MessageHandlerID::HeartBeat), std::vector<uint8_t>{});
    m->Send(RequestMessage::Create(MessageHandlerID::MinionPlay), RequestMinionAttack{3, 4, 0, 1, 2});
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::MinionPlay);
    m->SendSystem(RequestMessage::Create(MessageHandlerID::SyncError), std::vector<uint8_t>{});
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::MinionPlay);
    EXPECT_TRUE(host.log().Contains("Message Send Start : TurnEnd"));
    EXPECT_FALSE(host.log().Contains("Message Send Start : HeartBeat"));

    std::vector<size_t> perFrame;
    for (int i = 0; i < 5; ++i) {
        host.Frame();
        perFrame.push_back(connection().sent.size());
    }
    EXPECT_EQ(perFrame, (std::vector<size_t>{1, 2, 3, 4, 4}));
    // In the order queued: 4 is TurnEnd, 29 HeartBeat, 5 MinionPlay and 30 SyncError.
    EXPECT_EQ(connection().sentIds(), (std::vector<int32_t>{4, 29, 5, 30}));
    // An empty byte vector still serialises to two bytes, so the request has a body.
    EXPECT_EQ(connection().sent[0].Body, (std::vector<uint8_t>{0xC4, 0x00}));
    EXPECT_EQ(Serializer::Deserialize<RequestMinionAttack>(*connection().sent[2].Body).TargetObjUID, 4);
    EXPECT_TRUE(host.log().Contains("Success:TurnEnd"));

    // ExitGame and Clean set the last handler too, Clean to Result. A Close that follows carries
    // that id.
    m->ExitGame();
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::ExitGame);
    m->Clean();
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::Result);
}

// The watch is told about a request when it was sent, not when it was queued, and about a received
// message when it passed the sequence check.
TEST_F(BattleMessageManagerTest, TheWatchSeesRequestsAsTheyLeaveAndOnlyTheMessagesTaken) {
    Remote(false);
    EnterBattleSequence();
    auto m = Make();
    std::vector<int32_t> sent, taken;
    // The callbacks refer to the local vectors, so the watch is replaced with an empty one at the
    // end, before they go out of scope.
    SetBattleMessageWatch({[&](const RequestMessage& r) { sent.push_back(r.HandlerID); },
                                    [&](MessageHandlerID id, const BattleMessageData& d) { taken.push_back(d.MessageSeq); }});
    m->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), std::vector<uint8_t>{});
    m->SendSystem(RequestMessage::Create(MessageHandlerID::HeartBeat), std::vector<uint8_t>{});
    EXPECT_TRUE(sent.empty()) << "queued is not sent";
    host.Frame();
    host.Frame();
    connection().failSends = true;
    m->Send(RequestMessage::Create(MessageHandlerID::Mulligan), std::vector<uint8_t>{});
    host.Frame();
    EXPECT_EQ(sent, (std::vector<int32_t>{4, 29})) << "a failed send is not seen";

    m->sequenceId = 3;
    // 4 follows 3 and is taken. The second 4 is a repeat and 6 is a gap, since 5 was expected.
    EXPECT_EQ(Accepted({4, 4, 6}), (std::vector<int32_t>{4}));
    EXPECT_EQ(taken, (std::vector<int32_t>{4})) << "neither a repeat nor a gap is taken";
    SetBattleMessageWatch({});
}

// The failed request is removed and the one behind it stays queued. Because the last handler is
// reset to None, the Close carries -1 and not the id of the request that failed.
TEST_F(BattleMessageManagerTest, AFailedSendPublishesCloseWithTheIdCleared) {
    Remote(false);
    auto m = Make();
    connection().failSends = true;
    m->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), std::vector<uint8_t>{});
    m->Send(RequestMessage::Create(MessageHandlerID::Mulligan), std::vector<uint8_t>{});
    host.Frame();
    EXPECT_TRUE(host.log().Contains("Failed:TurnEnd", eng::LogType::Error));
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::None);
    EXPECT_EQ(m->requestMessageQueue.size(), 1u);  // dropped, not retried
    // This frame brings the Close to the subscribers and also tries the second request. The fake
    // records a send that fails, so sentIds shows both 4 and 2.
    host.Frame();
    ASSERT_GE(states.size(), 1u);
    EXPECT_EQ(states[0].state, WebSocketStateType::Close);
    EXPECT_EQ(states[0].code, 0);
    EXPECT_EQ(states[0].id, -1);
    EXPECT_EQ(connection().sentIds(), (std::vector<int32_t>{4, 2}));
}

// A published state carries the value of lastSendHandlerId: Result after Clean, and -1 when it is
// None.
TEST_F(BattleMessageManagerTest, ConnectionStatesCarryTheLastHandlerAndAreLogged) {
    Remote(false);
    auto m = Make();
    m->Clean();
    Publish(WebSocketStateType::Close, 4001);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].id, static_cast<int32_t>(MessageHandlerID::Result));
    EXPECT_EQ(states[0].code, 4001);
    EXPECT_TRUE(host.log().Contains("WebSocket Connection State=Close lastSendHandlerId=Result"));
    // Subscribing again for another connect holds the state stream once.
    m->ConnectToMatching(kEndpoint, "T2");
    m->ConnectToMatching(kEndpoint, "T3");
    host.Frame();
    states.clear();
    Publish(WebSocketStateType::Open);
    // A second entry would mean that the subscription of an earlier connect was still alive.
    EXPECT_EQ(states.size(), 1u);
    // Connecting anew reset the last handler, which Clean had set to Result.
    EXPECT_EQ(states[0].id, -1);
}

// The first beat is queued on Open, later ones on timer ticks. sendHeartBeat() is true while a
// beat waits for its answer, and a tick sends again only if it is false.
TEST_F(BattleMessageManagerTest, OpenSendsABeatAtOnceAndSchedulesTheNext) {
    Remote(true, 7);
    EnterBattleSequence();
    auto m = Make();
    m->Send(RequestMessage::Create(MessageHandlerID::Ready), std::vector<uint8_t>{});
    Publish(WebSocketStateType::Open);
    EXPECT_TRUE(m->sendHeartBeat());
    EXPECT_EQ(m->heartbeatAction(), executor->last());
    EXPECT_DOUBLE_EQ(executor->entries.at(executor->last()).seconds, 7.0);
    // Ready was queued before the connection opened, so 21 leaves ahead of 29. The beat does not
    // replace Ready as the last handler.
    host.Frames(3);
    EXPECT_EQ(connection().sentIds(), (std::vector<int32_t>{21, 29}));
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::Ready);

    // Answered: the next tick sends again.
    connection().Deliver(Message(MessageHandlerID::HeartBeat, 0));
    EXPECT_FALSE(m->sendHeartBeat());
    const uint32_t first = m->heartbeatAction();
    executor->Fire(first);
    EXPECT_EQ(connection().sent.size(), 2u);  // handed over, not run on the timer's call
    host.Frame();
    host.Frame();
    EXPECT_EQ(connection().sentIds(), (std::vector<int32_t>{21, 29, 29}));
    // A different id shows that the tick scheduled a successor.
    EXPECT_NE(m->heartbeatAction(), first);
}

// The tick finds sendHeartBeat() still true, so it times the connection out where it would
// otherwise send the next beat, and the chain ends.
TEST_F(BattleMessageManagerTest, AnUnansweredBeatTimesTheConnectionOut) {
    Remote(true);
    EnterBattleSequence();
    auto m = Make();
    Publish(WebSocketStateType::Open);
    const uint32_t tick = m->heartbeatAction();
    // An empty answer does not count.
    ResponseMessage empty;
    empty.HandlerID = static_cast<int32_t>(MessageHandlerID::HeartBeat);
    // The event handler drops a message without a body before it reaches the HeartBeat stream, so
    // sendHeartBeat() stays true.
    connection().Deliver(empty);
    executor->Fire(tick);
    host.Frame();
    EXPECT_TRUE(host.log().Contains("通讯超时", eng::LogType::Error));
    EXPECT_EQ(connection().timeouts, 1);
    EXPECT_EQ(executor->pending(), 0);  // not scheduled again
    host.Frame();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().state, WebSocketStateType::Close);
    EXPECT_EQ(m->heartbeatAction(), 0u);
}

// The heartbeat counts the client's clock, not a timer of the wall's: a peer that stops answering is timed out
// one interval after its last unanswered beat, however fast the client's clock runs.
TEST_F(BattleMessageManagerTest, TheHeartbeatCountsTheClientClockAndTimesOutASilentPeer) {
    Remote(true, 5);
    EnterBattleSequence();
    auto m = MakeOnClientClock();
    // Other waits may already be counted, so the test compares with this value and not with 0.
    const int awaitedBefore = plat::web::InFlight::Count();
    Publish(WebSocketStateType::Open);
    host.Frames(2);
    EXPECT_EQ(connection().sentIds(), (std::vector<int32_t>{29}));
    // An outstanding beat is a wait on the server: the test clock's frames keep to the wall's meanwhile.
    EXPECT_EQ(plat::web::InFlight::Count(), awaitedBefore + 1);
    // Answered: the next beat leaves 5 s later on the client's clock.
    connection().Deliver(Message(MessageHandlerID::HeartBeat, 0));
    host.Frame();
    EXPECT_EQ(plat::web::InFlight::Count(), awaitedBefore);
    // The interval of 5 s started with the first beat. 4.8 s bring no new one, and the 0.4 s after
    // that pass the 5 s mark.
    host.Seconds(4.8);
    EXPECT_EQ(connection().sent.size(), 1u);
    host.Seconds(0.4);
    EXPECT_EQ(connection().sentIds(), (std::vector<int32_t>{29, 29}));
    // Unanswered: one interval later the connection is timed out, once, and the beat stops.
    host.Seconds(4.7);
    // The second beat is not yet a full interval old after these 4.7 s; the next 0.5 s complete
    // it.
    EXPECT_EQ(connection().timeouts, 0);
    host.Seconds(0.5);
    EXPECT_EQ(connection().timeouts, 1);
    EXPECT_TRUE(host.log().Contains("通讯超时", eng::LogType::Error));
    EXPECT_EQ(m->heartbeatAction(), 0u);
    // Four further intervals pass without a second time-out or another beat, so the chain has
    // really ended.
    host.Seconds(20);
    EXPECT_EQ(connection().timeouts, 1);
    EXPECT_EQ(connection().sent.size(), 2u);
    EXPECT_EQ(plat::web::InFlight::Count(), awaitedBefore);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().state, WebSocketStateType::Close);
}

// A battle server that says nothing after a request it answers (the battle start, a set-up choice, a turn's
// play) or after a reconnection opened is timed out at the reply time-out, on the client's clock; any battle
// message ends the wait, heartbeat answers do not, and requests without an answer of their own start none.
TEST_F(BattleMessageManagerTest, ASilentServerAfterARequestOrAReconnectionIsTimedOut) {
    struct Case {
        const char* name;
        bool heartbeat;
        // Makes the request and gives any answers. The loop below then lets 61 s pass, one more
        // than the 60 s limit named in the log line.
        std::function<void(BattleMessageManager&, FakeConnection&)> act;
        bool timedOut;
        const char* awaited;  // named in the error line
    };
    const std::vector<uint8_t> none;
    const Case cases[] = {
        {"battle start unanswered", false,
         [&](BattleMessageManager& m, FakeConnection&) { m.Send(RequestMessage::Create(MessageHandlerID::BattleStart), none); },
         true, "BattleStart"},
        {"mulligan unanswered, heartbeats answered", true,
         [&](BattleMessageManager& m, FakeConnection& c) {
             m.Send(RequestMessage::Create(MessageHandlerID::Mulligan), none);
             // 14 rounds of 4.5 s make 63 s, so the 60 s wait runs out inside this loop. The beats
             // have to be answered meanwhile, or the heartbeat would close the connection first.
             for (int i = 0; i < 14; ++i) {
                 host.Seconds(4.5);
                 if (m.sendHeartBeat()) c.Deliver(Message(MessageHandlerID::HeartBeat, 0));
             }
         },
         true, "Mulligan"},
        {"answered by a battle message", false,
         [&](BattleMessageManager& m, FakeConnection& c) {
             m.Send(RequestMessage::Create(MessageHandlerID::TurnEnd), none);
             // 30 s lie within the limit. The answer then ends the wait, so the 61 s that follow
             // bring no time-out.
             host.Seconds(30);
             c.Deliver(Message(MessageHandlerID::TurnEnd, 1));
         },
         false, nullptr},
        {"a relayed pointer and an exit await nothing", false,
         [&](BattleMessageManager& m, FakeConnection&) {
             m.Send(RequestMessage::Create(MessageHandlerID::MessageRelay), none);
             m.Send(RequestMessage::Create(MessageHandlerID::ExitGame), none);
         },
         false, nullptr},
        {"a reconnection that opens and hears nothing", false,
         [&](BattleMessageManager& m, FakeConnection&) {
             m.battleDataManager()->UpdateRoom(RoomWith(kPlayer, "MINE"));
             m.Reconnection();
             Publish(WebSocketStateType::Open);
         },
         true, "the reconnection"},
        {"a reconnection answered with the battle's state", false,
         [&](BattleMessageManager& m, FakeConnection& c) {
             m.battleDataManager()->UpdateRoom(RoomWith(kPlayer, "MINE"));
             m.Reconnection();
             Publish(WebSocketStateType::Open);
             host.Seconds(1);
             // Reversion data ends the wait too, although the event handler delivers it on its own
             // stream and not as a battle message.
             c.Deliver(Reversion(4));
         },
         false, nullptr},
    };
    EnterBattleSequence();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remote(c.heartbeat, 5);
        auto m = MakeOnClientClock();
        Publish(WebSocketStateType::Open);
        // Open has already sent a beat. It is answered here so that act starts with none
        // outstanding.
        if (c.heartbeat) connection().Deliver(Message(MessageHandlerID::HeartBeat, 0));
        states.clear();
        host.log().Clear();
        c.act(*m, connection());
        host.Seconds(61);
        EXPECT_EQ(connection().timeouts, c.timedOut ? 1 : 0);
        EXPECT_EQ(Closes(), c.timedOut ? 1 : 0);
        EXPECT_EQ(host.log().Contains("the battle server sent nothing in 60 s after", eng::LogType::Error), c.timedOut);
        if (c.awaited) EXPECT_TRUE(host.log().Contains(std::string("after ") + c.awaited));
        // Empty in every case: the wait was answered, timed out or not begun.
        EXPECT_TRUE(m->replyAwaited().empty());
        // The heartbeat has an error line of its own. Its absence shows that a closed connection
        // was closed by the reply limit.
        EXPECT_FALSE(host.log().Contains("通讯超时"));
    }
    LeaveBattleSequence();
}

// A reply time-out set to 0 ends no wait.
TEST_F(BattleMessageManagerTest, NoReplyTimeOutWhenTheSettingIsOff) {
    // Copies the settings made by the fixture and changes one field, so the others stay as the
    // connect needs them.
    BattleConnectionSettings settings = BattleConnectionSettings::Current();
    settings.ReplyTimeoutSeconds = 0;
    BattleConnectionSettings::Override(settings);
    Remote(false);
    auto m = MakeOnClientClock();
    Publish(WebSocketStateType::Open);
    m->Send(RequestMessage::Create(MessageHandlerID::BattleStart), std::vector<uint8_t>{});
    // Five times the 60 s after which the same request timed out in the test above.
    host.Seconds(300);
    EXPECT_EQ(connection().timeouts, 0);
}

// Cancelling cannot call back a timer that has already elapsed, so the manager has to recognise an
// outdated tick itself. The first tick is fired after a new Open replaced it and the second after
// a Close; neither sends anything.
TEST_F(BattleMessageManagerTest, ACancelledOrReplacedTickDoesNothing) {
    Remote(true);
    EnterBattleSequence();
    auto m = Make();
    Publish(WebSocketStateType::Open);
    const uint32_t first = m->heartbeatAction();
    // A second Open replaces the chain: the first schedule is cancelled, a new beat goes out.
    connection().Deliver(Message(MessageHandlerID::HeartBeat, 0));
    Publish(WebSocketStateType::Open);
    EXPECT_TRUE(executor->entries.at(first).cancelled);
    const uint32_t second = m->heartbeatAction();
    ASSERT_NE(first, second);
    host.Frames(3);
    const size_t sent = connection().sent.size();
    executor->Fire(first);  // elapsed before its cancel took hold
    host.Frames(2);
    EXPECT_EQ(connection().sent.size(), sent);
    // The beat from the second Open is still unanswered, so an outdated tick taken for the current
    // one would have timed the connection out.
    EXPECT_EQ(connection().timeouts, 0);
    EXPECT_EQ(m->heartbeatAction(), second);

    // A Close stops the chain: its tick does nothing either.
    Publish(WebSocketStateType::Close);
    EXPECT_TRUE(executor->entries.at(second).cancelled);
    executor->Fire(second);
    host.Frames(2);
    EXPECT_EQ(connection().sent.size(), sent);
    EXPECT_EQ(executor->pending(), 0);
}

// A beat that was not sent has no answer to wait for, so sendHeartBeat() stays false and the next
// tick does not time the connection out. The chain keeps one pending schedule, and the first tick
// inside the battle sequence sends.
TEST_F(BattleMessageManagerTest, OutsideTheBattleSequenceNothingIsSentButTheBeatGoesOn) {
    Remote(true);
    auto m = Make();
    Publish(WebSocketStateType::Open);
    EXPECT_FALSE(m->sendHeartBeat());
    const uint32_t first = m->heartbeatAction();
    ASSERT_NE(first, 0u);
    executor->Fire(first);
    host.Frames(2);
    EXPECT_TRUE(connection().sent.empty());
    EXPECT_NE(m->heartbeatAction(), first);
    EXPECT_EQ(executor->pending(), 1);

    EnterBattleSequence();
    executor->Fire(m->heartbeatAction());
    host.Frames(2);
    EXPECT_EQ(connection().sentIds(), (std::vector<int32_t>{29}));
    LeaveBattleSequence();
}

// An interval of 0 or -3 schedules nothing even with the heartbeat on, while 1 does.
TEST_F(BattleMessageManagerTest, NoHeartbeatWhenTheSettingIsOffOrTheIntervalIsNotUsable) {
    struct Case {
        bool on;
        int interval;
        bool scheduled;
    } cases[] = {{false, 5, false}, {true, 0, false}, {true, -3, false}, {true, 1, true}};
    EnterBattleSequence();
    for (const auto& c : cases) {
        Remote(c.on, c.interval);
        auto m = Make();
        Publish(WebSocketStateType::Open);
        EXPECT_EQ(executor->pending(), c.scheduled ? 1 : 0) << c.on << " " << c.interval;
        EXPECT_EQ(m->heartbeatAction() != 0, c.scheduled) << c.on << " " << c.interval;
    }
}

// The beat stops when the result is delivered, before it is dequeued. The unanswered beat is
// forgotten with it and cannot time the connection out later, and the result stays in the queue
// for the caller.
TEST_F(BattleMessageManagerTest, AResultStopsTheHeartbeat) {
    Remote(true);
    EnterBattleSequence();
    auto m = Make();
    Publish(WebSocketStateType::Open);
    const uint32_t tick = m->heartbeatAction();
    connection().Deliver(Message(MessageHandlerID::Result, 1));
    EXPECT_TRUE(m->battleDataManager()->flag.HasFlag(BattleDataManager::Flag::HasBattleEndMessage));
    EXPECT_EQ(m->heartbeatAction(), 0u);
    EXPECT_FALSE(m->sendHeartBeat());
    EXPECT_TRUE(executor->entries.at(tick).cancelled);
    EXPECT_EQ(m->Dequeue().first, MessageHandlerID::Result);
}

TEST_F(BattleMessageManagerTest, AMoveToAnAllowedServerReplacesTheConnection) {
    Remote(false);
    auto m = Make();
    // Taken before the move, because connection() means the new connection afterwards. The old one
    // can be read until the next frame removes it.
    FakeConnection* old = &connection();
    old->Deliver(Move("ws://127.0.0.1:9100/", "S2"));
    ASSERT_EQ(builder->built.size(), 2u);
    EXPECT_TRUE(old->disposed);
    EXPECT_EQ(m->latestState, BattleMessageManager::State::Join);
    // The move counts as the last handler, so states of the new connection carry its id.
    EXPECT_EQ(m->lastSendHandlerId, MessageHandlerID::RequestConnectBattleServer);
    EXPECT_EQ(connection().reconnects, (std::vector<std::string>{"ws://127.0.0.1:9100/join/S2"}));
    EXPECT_TRUE(host.log().Contains(" == RequestConnectBattleServer Response =="));

    // The new connection's states and messages reach the manager once each.
    host.Frame();
    states.clear();
    Publish(WebSocketStateType::Close, 1000);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].id, static_cast<int32_t>(MessageHandlerID::RequestConnectBattleServer));
    connection().Deliver(Message(MessageHandlerID::TurnStart, 1));
    // Two entries would mean that the manager listened to the new connection twice.
    EXPECT_EQ(m->responseMessageQueue.size(), 1u);

    // A later reconnection goes to the new server.
    m->battleDataManager()->UpdateRoom(RoomWith(kPlayer, "S3"));
    // The move also replaced the stored address, so the reconnection goes to port 9100 and not to
    // kEndpoint.
    m->Reconnection();
    EXPECT_EQ(connection().reconnects.back(), "ws://127.0.0.1:9100/reconnection/S3");
    host.Frame();
    EXPECT_FALSE(builder->built[0]);  // the old node is gone
}

TEST_F(BattleMessageManagerTest, AMoveToAServerTheRulesRefuseEndsAsAConnectionError) {
    Remote(false);
    for (const auto& [endpoint, session] : std::vector<std::pair<std::string, std::string>>{
             {"ws://10.1.2.3:9100/", "S"}, {"http://127.0.0.1/", "S"}, {"", "S"}, {"wss://x.example.com/", ""},
             {"ws://127.0.0.1.evil.example/", "S"}}) {
        // Emptied in each round, so that a size of 1 after the move means no further connection
        // was built.
        builder->built.clear();
        auto m = Make();
        host.log().Clear();
        connection().Deliver(Move(endpoint, session));
        EXPECT_EQ(builder->built.size(), 1u) << endpoint;
        EXPECT_FALSE(connection().disposed) << endpoint;
        EXPECT_TRUE(connection().reconnects.empty()) << endpoint;
        EXPECT_TRUE(host.log().Contains("refused", eng::LogType::Error)) << endpoint;
        host.Frame();
        ASSERT_EQ(states.size(), 1u) << endpoint;
        EXPECT_EQ(states[0].state, WebSocketStateType::Close);
        EXPECT_EQ(states[0].code, 0);
        EXPECT_EQ(states[0].id, -1) << endpoint;
        // The refused address must not be repeated in the log; this word is part of the last
        // address in the list.
        for (const auto& line : host.log().lines()) EXPECT_EQ(line.message.find("evil"), std::string::npos);
        states.clear();
    }
}

// Taking the manager off the VM kills it at once: the timer is cancelled, the connection disposed
// and the listener removed. The node can still be read through m until the next frame.
TEST_F(BattleMessageManagerTest, KillingTheManagerReleasesEverything) {
    Remote(true);
    EnterBattleSequence();
    auto m = Make();
    Publish(WebSocketStateType::Open);
    const uint32_t tick = m->heartbeatAction();
    ASSERT_NE(tick, 0u);
    // The executor goes with the manager, so its list of cancelled ids is held through its own
    // shared pointer. The executor member must not be used after the kill.
    auto cancels = executor->cancelLog;
    FakeConnection* conn = &connection();
    vm->SetBattleMessageManager(m);
    vm->SetBattleMessageManager(nullptr);
    EXPECT_TRUE(m.killed());
    EXPECT_TRUE(conn->disposed);
    EXPECT_EQ(conn->listener, nullptr);
    EXPECT_EQ(cancels->back(), tick);
    EXPECT_EQ(m->delayedExecutor(), nullptr);
    EXPECT_EQ(m->battleMessageEventHandler(), nullptr);
    EXPECT_TRUE(host.log().Contains("[BattleMessageManager] OnKill"));
    EXPECT_FALSE(m->IsEnableHeartbeat());
    EXPECT_EQ(m->heartbeatAction(), 0u);
    // A gap found while going away is not reported.
    m->responseMessageQueue.push_back(Message(MessageHandlerID::TurnStart, 50));
    // 50 after 1 is a gap. The message was put into the queue directly, because the connection no
    // longer has a listener.
    m->sequenceId = 1;
    m->Dequeue();
    EXPECT_TRUE(outOfSyncIds.empty());
    host.Frame();
    EXPECT_FALSE(m);
    EXPECT_FALSE(builder->built.back());
}

// The kill does not play the queue out. ExitGame is sent at once, without a frame and before the
// connection is disposed, while the TurnEnd queued ahead of it is dropped.
TEST_F(BattleMessageManagerTest, AnExitQueuedAsTheManagerGoesStillLeavesOthersDoNot) {
    Remote(false);
    auto m = Make();
    FakeConnection* conn = &connection();
    m->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), std::vector<uint8_t>{});
    m->ExitGame();
    vm->SetBattleMessageManager(m);
    vm->SetBattleMessageManager(nullptr);
    EXPECT_EQ(conn->sentIds(), (std::vector<int32_t>{static_cast<int32_t>(MessageHandlerID::ExitGame)}));
    EXPECT_TRUE(conn->disposed);
    EXPECT_TRUE(m->requestMessageQueue.empty());
}

// The mirror is held by a shared pointer, so it stays alive after the node is gone. Updating it
// and looking up the local player must work without the manager.
TEST_F(BattleMessageManagerTest, TheMirrorOutlivesTheManagerThatMadeIt) {
    Remote(false);
    auto m = Make();
    std::shared_ptr<BattleDataManager> mirror = m->battleDataManager();
    vm->SetBattleMessageManager(m);
    vm->SetBattleMessageManager(nullptr);
    host.Frame();
    ASSERT_FALSE(m);
    // The controller and the result still read and write it.
    mirror->UpdateRoom(RoomWith(kPlayer, "AFTER"));
    EXPECT_EQ(mirror->GetRoomPlayer()->SessionId, "AFTER");
    EXPECT_EQ(mirror->tPlayerId(), kPlayer);
    EXPECT_TRUE(mirror->IsMatchingCompleted());
}

TEST_F(BattleMessageManagerTest, ToStringSummarisesTheManager) {
    Remote(false);
    auto m = Make();
    m->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), std::vector<uint8_t>{});
    connection().Deliver(Message(MessageHandlerID::TurnStart, 1));
    // With one request queued and one message received, the last two numbers are 1 and 1.
    EXPECT_EQ(m->ToString(), "M:Match L:TurnEnd\nS:None R:1 S:1 R:1");
    EXPECT_EQ(m->name(), "Vantor.BattleMessageManager");

    // Neither set up nor connected, so there is no connection to describe: the first two fields of
    // the second line stay blank and the last two are 0.
    auto bare = MakeNode<BattleMessageManager>(*vm);
    EXPECT_EQ(bare->ToString(), "M:Unknown L:None\nS: R: S:0 R:0");
}

}  // namespace
