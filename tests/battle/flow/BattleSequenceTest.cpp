#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattlePeer.h"
#include "FakeBattleConnection.h"
#include "ServerMessages.h"
#include "WaitingBattleScene.h"
#include "ScriptedTutorialServer.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleSequence.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/app/GameLocalSettings.h"
#include "core/app/SubscriptionManager.h"
#include "sequence/SequenceBaseWorld.h"
#include "net/Serializer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/testing/LogCapture.h"

namespace battleseq_test {
namespace {

using namespace Vantor;
using battletest::FakeBuilder;
using battletest::FakeConnection;
using State = BattleSequence::State;
using Flag = BattleSequence::Flag;

constexpr int32_t kLocal = 31;


// A battle sequence under the probe manager with the battle connection on a fake socket; every text reads
// as its key. Reconnection: 3 further attempts of 5 s each.
struct SequenceWorld : seqbase_test::BaseWorld {
  SequenceWorld() {
    Serializer::RegistResolver();
    BattleConnectionSettings settings;
    settings.BattleCipherKey = "0102030405060708090a0b0c0d0e0f10";
    BattleConnectionSettings::Override(settings);
    vm->subscription = std::make_shared<SubscriptionManager>();
    battletest::RegisterWaitingBattleScene(eng::Engine::Current().Service<eng::PrefabRegistry>());
    for (const char* key : {"Battle_ConnectionError_Title", "Battle_ConnectionError_Main", "Battle_ConnectionError_Yes",
                            "Battle_OutOfSyncError_Title", "Battle_OutOfSyncError_Main", "Battle_OutOfSyncError_Yes"})
      texts->texts[key] = key;
    SetReconnection(3, 5.0f);
    connection = MakeNode<BattleMessageManager>(*vm);
    connection->Setup(BattleServerType::Default, builder, kLocal);
    connection->ConnectToMatching("wss://battle.example.com/", "TOKEN");
    connection->battleDataManager()->UpdateRoom(battletest::RoomWith(kLocal, "SESSION"));
    vm->SetBattleMessageManager(connection);
  }
  ~SequenceWorld() {
    eng::Time::SetTimeScale(1.0f);
    if (BattleSequence* s = sequence.get()) s->Kill();
    host.Frame();
    BattleConnectionSettings::ResetOverride();
  }

  void SetReconnection(int32_t count, float timeOut) {
    GameLocalSettings local;
    local.m_BattleRecconectionCount = count;
    local.m_BattleRecconectionTimeOut = timeOut;
    vm->localSettings = std::make_shared<eng::Settings<GameLocalSettings>>("GameLocalSettings", local);
  }

  // Created as the manager makes it, then frames until the scene is in and set-up is announced.
  BattleSequence& StartReady() {
    sequence = MakeNode<BattleSequence>(*manager, manager->refTransform());
    sequence->sequenceType = SequenceType::Battle;
    sequence->OnCreate();
    manager->SetCurrentSequence(sequence);
    EXPECT_FALSE(sequence->HasSequenceFlag(SequenceFlag::Ready));
    EXPECT_TRUE(host.RunUntil([&] { return Is(State::WaitSetup); }, 20));
    BattleController* controller = sequence->battleController();
    EXPECT_NE(controller, nullptr);
    if (controller) controller->subscription->Notify(BattleEventType::OnSetupReady);
    host.Frame();
    EXPECT_TRUE(Is(State::Ready));
    return *sequence;
  }

  State Now() const { return static_cast<State>(sequence->state().GetChild().GetState()); }
  bool Is(State s) const { return BaseWorld::StateOf(*sequence) == SequenceBase::State::Update && Now() == s; }
  FakeConnection& socket() { return *builder->built.back(); }
  // The socket's state as the manager publishes it, with the last request it sent.
  void Publish(WebSocketStateType type, uint16_t code = 0, MessageHandlerID last = MessageHandlerID::None) {
    connection->lastSendHandlerId = last;
    socket().state->SetValue(WebSocketState{type, code, 0});
    host.Frame();
  }
  int Attempts() { return static_cast<int>(socket().reconnects.size()); }
  int Overlays() const { return ui->Count(UIType::Battle_Reversion); }
  // Reconnecting overlays made and not closed since.
  int OpenOverlays() const {
    int open = 0;
    for (const auto& screen : ui->created)
      if (const seqbase_test::PromptScreen* p = screen.get(); p && p->uiType() == UIType::Battle_Reversion && !p->closed)
        ++open;
    return open;
  }

  std::shared_ptr<FakeBuilder> builder = std::make_shared<FakeBuilder>();
  NodeRef<BattleMessageManager> connection;
  NodeRef<BattleSequence> sequence;
};

TEST(BattleSequenceTest, LoadsTheSceneUnderItselfAndIsReadyOnceSetUpIsAnnounced) {
  SequenceWorld w;
  eng::testing::LogCapture logs;
  BattleSequence& s = w.StartReady();
  BattleController* controller = s.battleController();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->parent(), &s);
  EXPECT_TRUE(s.HasSequenceFlag(SequenceFlag::Ready));
  EXPECT_EQ(s.battleAsset().path(), "battle/battle");
  EXPECT_FALSE(s.battleAsset().isCache);
  EXPECT_TRUE(logs.Contains("WaitLoading"));
  EXPECT_TRUE(logs.Contains("WaitSetup"));
  EXPECT_TRUE(logs.Contains("Ready"));
}

// The battle screen gone while the set-up waits for it: the controller cannot go on, and the sequence
// leaves as for a lost connection, before set-up and after it alike; a replay goes back to its list.
TEST(BattleSequenceTest, ABattleThatCannotGoOnTakesItsWayOutInsteadOfWaitingForEver) {
  struct Case {
    const char* name;
    bool ready;
    bool replay;
  };
  for (const Case& c : {Case{"before set-up", false, false}, Case{"after set-up", true, false}, Case{"a replay", false, true}}) {
    SCOPED_TRACE(c.name);
    SequenceWorld w;
    eng::testing::LogCapture logs;
    if (c.ready) {
      w.StartReady();
    } else {
      w.sequence = MakeNode<BattleSequence>(*w.manager, w.manager->refTransform());
      w.sequence->sequenceType = SequenceType::Battle;
      w.sequence->OnCreate();
      w.manager->SetCurrentSequence(w.sequence);
      ASSERT_TRUE(w.host.RunUntil([&] { return w.Is(State::WaitSetup); }, 20));
    }
    auto* controller = dynamic_cast<battletest::WaitingController*>(w.sequence->battleController());
    ASSERT_NE(controller, nullptr);
    if (c.replay) controller->battleDataManager->SetIsReplayMode(true);
    ASSERT_TRUE(w.host.RunUntil([&] { return controller->screen.get() != nullptr; }, 20));
    w.host.Frames(3);
    ASSERT_FALSE(controller->HasFailed()) << "a screen that still loads is waited for";
    controller->screen->Kill();
    w.host.Frames(3);
    EXPECT_TRUE(controller->HasFailed());
    EXPECT_TRUE(logs.Contains("The battle cannot go on: the battle screen is gone before it loaded", eng::LogType::Error));
    if (c.replay) {
      ASSERT_TRUE(w.Requested());
      EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Replay);
      continue;
    }
    EXPECT_EQ(seqbase_test::BaseWorld::StateOf(*w.sequence), SequenceBase::State::ToTitle);
    ASSERT_TRUE(w.sequence->systemDialogData);
    EXPECT_EQ(w.sequence->systemDialogData->titleLabel, "Battle_ConnectionError_Title");
    EXPECT_EQ(logs.Count("The battle cannot go on", eng::LogType::Error), 1u);
  }
}

TEST(BattleSequenceTest, ClosesAfterTheClientsOwnEndsChangeNothing) {
  SequenceWorld w;
  BattleSequence& s = w.StartReady();
  for (MessageHandlerID id : {MessageHandlerID::BattleRetire, MessageHandlerID::Result,
                              MessageHandlerID::RequestConnectBattleServer, MessageHandlerID::ExitGame}) {
    SCOPED_TRACE(static_cast<int>(id));
    w.Publish(WebSocketStateType::Close, 4000, id);
    w.Publish(WebSocketStateType::Close, 4001, id);
    w.vm->subscription->NotifyConnectionOutOfSync(id);
    w.host.Frames(3);
    EXPECT_TRUE(w.Is(State::Ready));
    EXPECT_EQ(s.flags.flag, 0u);
  }
  EXPECT_EQ(w.Attempts(), 0);
}

TEST(BattleSequenceTest, CloseCodesPickReconnectionOrTheConnectionErrorDialog) {
  struct Case {
    uint16_t code;
    State next;
  };
  for (const Case& c : {Case{4000, State::Reconnection}, Case{1006, State::Reconnection}, Case{0, State::Reconnection},
                        Case{4001, State::Disconnect}}) {
    SCOPED_TRACE(c.code);
    SequenceWorld w;
    BattleSequence& s = w.StartReady();
    w.Publish(WebSocketStateType::Close, c.code, MessageHandlerID::TurnEnd);
    if (c.next == State::Reconnection) {
      EXPECT_TRUE(w.Is(State::Reconnection));
      EXPECT_EQ(w.Attempts(), 1);
      EXPECT_EQ(w.socket().reconnects[0], "wss://battle.example.com/reconnection/SESSION");
      EXPECT_EQ(w.Overlays(), 1);
      EXPECT_TRUE(s.flags.HasFlag(Flag::Reconnecting));
    } else {
      EXPECT_EQ(seqbase_test::BaseWorld::StateOf(s), SequenceBase::State::ToTitle);
      ASSERT_TRUE(s.systemDialogData);
      EXPECT_EQ(s.systemDialogData->titleLabel, "Battle_ConnectionError_Title");
      EXPECT_EQ(s.systemDialogData->messageLabel, "Battle_ConnectionError_Main");
      EXPECT_EQ(s.systemDialogData->selectButtonLabel, "Battle_ConnectionError_Yes");
      EXPECT_EQ(w.Attempts(), 0);
    }
  }
}

TEST(BattleSequenceTest, AnOpenWithinHalfASecondIsSeenOnlyAfterIt) {
  SequenceWorld w;
  w.StartReady();
  w.Publish(WebSocketStateType::Close, 4000);
  ASSERT_TRUE(w.Is(State::Reconnection));
  w.Publish(WebSocketStateType::Open);
  w.host.Seconds(0.4);
  EXPECT_TRUE(w.Is(State::Reconnection));
  EXPECT_EQ(w.OpenOverlays(), 1);
  w.host.Seconds(0.2);
  EXPECT_TRUE(w.Is(State::Ready));
  EXPECT_EQ(w.OpenOverlays(), 0);
  EXPECT_FALSE(w.sequence->reconnectionPresenter);
  EXPECT_EQ(w.Attempts(), 1);
}

TEST(BattleSequenceTest, GivesUpAfterCountPlusOneFurtherAttemptsEachGivenTheTimeOut) {
  SequenceWorld w;
  BattleSequence& s = w.StartReady();
  w.Publish(WebSocketStateType::Close, 4000);
  std::vector<int> attemptsAt;
  for (int second = 1; second <= 26; ++second) {
    w.host.Seconds(1.0);
    attemptsAt.push_back(w.Attempts());
  }
  // The first attempt on entry, then one each 5 s; the fifth attempt's time-out ends it.
  EXPECT_EQ(attemptsAt[4], 1);
  EXPECT_EQ(attemptsAt[5], 2);
  EXPECT_EQ(attemptsAt[20], 5);
  EXPECT_EQ(w.Attempts(), 5);
  EXPECT_EQ(s.reconectionCount, 4);
  EXPECT_EQ(seqbase_test::BaseWorld::StateOf(s), SequenceBase::State::ToTitle);
  EXPECT_EQ(s.systemDialogData->titleLabel, "Battle_ConnectionError_Title");
  EXPECT_EQ(w.OpenOverlays(), 0);
  EXPECT_FALSE(s.flags.HasFlag(Flag::Reconnecting));
}

TEST(BattleSequenceTest, ClosesDuringAReconnectionStartNoOtherAndTheCountCarriesOver) {
  SequenceWorld w;
  BattleSequence& s = w.StartReady();
  w.Publish(WebSocketStateType::Close, 4000);
  w.host.Seconds(5.6);  // one further attempt
  w.Publish(WebSocketStateType::Close, 4000);  // the attempt failed: no new reconnection
  EXPECT_FALSE(s.flags.HasFlag(Flag::Reconnection));
  EXPECT_EQ(w.Attempts(), 2);
  w.Publish(WebSocketStateType::Open);
  w.socket().Deliver(battletest::Message(MessageHandlerID::TurnStart, 5));  // the battle came back
  w.host.Seconds(0.6);
  ASSERT_TRUE(w.Is(State::Ready));
  EXPECT_EQ(s.reconectionCount, 1);

  // A second reconnection starts counting where the first stopped: 3 more further attempts, not 4.
  w.Publish(WebSocketStateType::Close, 4000);
  ASSERT_TRUE(w.Is(State::Reconnection));
  EXPECT_EQ(w.Overlays(), 2);
  w.host.Seconds(21.0);
  EXPECT_EQ(w.Attempts(), 2 + 1 + 3);
  EXPECT_EQ(s.reconectionCount, 4);
  EXPECT_EQ(seqbase_test::BaseWorld::StateOf(s), SequenceBase::State::ToTitle);
}

// A server that takes every reconnection and then says nothing until the connection is lost again (a silent
// peer, timed out by the heartbeat or the reply watch) does not get the battle back: each such reconnection
// counts as a failed attempt, and past the limit the battle leaves with the connection error dialog. One that
// sends the battle's state back keeps the count where it was.
TEST(BattleSequenceTest, ReconnectionsThatHearNothingBackCountUntilTheBattleIsGivenUp) {
  for (bool answered : {false, true}) {
    SCOPED_TRACE(answered);
    SequenceWorld w;
    eng::testing::LogCapture logs;
    BattleSequence& s = w.StartReady();
    for (int lost = 0; lost < 6 && seqbase_test::BaseWorld::StateOf(s) == SequenceBase::State::Update; ++lost) {
      w.Publish(WebSocketStateType::Close, 0);
      if (!w.Is(State::Reconnection)) break;
      w.Publish(WebSocketStateType::Open);
      if (answered) w.socket().Deliver(battletest::Message(MessageHandlerID::TurnStart, 5 + lost));
      w.host.Seconds(0.6);
      EXPECT_TRUE(w.Is(State::Ready));
    }
    w.host.Frames(2);
    if (answered) {
      EXPECT_EQ(s.reconectionCount, 0);
      EXPECT_EQ(w.Attempts(), 6);
      EXPECT_TRUE(w.Is(State::Ready));
      continue;
    }
    // Three reconnections counted as the three further attempts; the fourth lost one gives up at once.
    EXPECT_EQ(w.Attempts(), 4);
    EXPECT_EQ(s.reconectionCount, 4);
    EXPECT_EQ(seqbase_test::BaseWorld::StateOf(s), SequenceBase::State::ToTitle);
    ASSERT_TRUE(s.systemDialogData);
    EXPECT_EQ(s.systemDialogData->titleLabel, "Battle_ConnectionError_Title");
    EXPECT_EQ(w.OpenOverlays(), 0);
    EXPECT_TRUE(logs.Contains("the battle server answers no reconnection", eng::LogType::Error));
  }
}

TEST(BattleSequenceTest, AnApplicationErrorDuringAReconnectionEndsItAtTheTimeOut) {
  SequenceWorld w;
  BattleSequence& s = w.StartReady();
  w.Publish(WebSocketStateType::Close, 4000);
  w.Publish(WebSocketStateType::Close, 4003);
  w.Publish(WebSocketStateType::Open);  // ignored from now on
  w.host.Seconds(4.0);
  EXPECT_TRUE(w.Is(State::Reconnection));
  w.host.Seconds(1.2);
  EXPECT_EQ(seqbase_test::BaseWorld::StateOf(s), SequenceBase::State::ToTitle);
  EXPECT_EQ(s.systemDialogData->titleLabel, "Battle_ConnectionError_Title");
  EXPECT_EQ(w.Attempts(), 1);
}

TEST(BattleSequenceTest, OutOfSyncLeavesWithItsDialogFromReadyAndDuringAReconnection) {
  for (bool reconnecting : {false, true}) {
    SCOPED_TRACE(reconnecting);
    SequenceWorld w;
    BattleSequence& s = w.StartReady();
    if (reconnecting) {
      w.Publish(WebSocketStateType::Close, 4000);
      ASSERT_TRUE(w.Is(State::Reconnection));
    }
    w.vm->subscription->NotifyConnectionOutOfSync(MessageHandlerID::SyncError);
    w.host.Frame();
    EXPECT_EQ(seqbase_test::BaseWorld::StateOf(s), SequenceBase::State::ToTitle);
    ASSERT_TRUE(s.systemDialogData);
    EXPECT_EQ(s.systemDialogData->titleLabel, "Battle_OutOfSyncError_Title");
    EXPECT_EQ(s.systemDialogData->messageLabel, "Battle_OutOfSyncError_Main");
    EXPECT_EQ(s.systemDialogData->selectButtonLabel, "Battle_OutOfSyncError_Yes");
    EXPECT_FALSE(s.flags.HasFlag(Flag::Reconnecting));
  }
}

TEST(BattleSequenceTest, LeavingDropsTheConnectionAndEndsFastPlay) {
  SequenceWorld w;
  BattleSequence& s = w.StartReady();
  BattleController* controller = s.battleController();
  ASSERT_NE(controller, nullptr);
  NodeRef<BattleController> scene(controller);
  eng::Time::SetTimeScale(1.5f);
  w.Publish(WebSocketStateType::Close, 4001);
  ASSERT_EQ(seqbase_test::BaseWorld::StateOf(s), SequenceBase::State::ToTitle);
  s.Kill();
  w.host.Frame();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_FALSE(w.vm->battleMessageManager());
  EXPECT_TRUE(w.connection.killed());
  EXPECT_FALSE(scene);
}

// The demo's battle scripts as the launcher lays them: free_battle.json, with an overlay over it when named.
std::string DemoScript(const char* overlay = nullptr) {
  const auto dir = std::filesystem::path(__FILE__).parent_path() / "../../../tools/demo/battle";
  const auto read = [&](const char* name) {
    std::ifstream in(dir / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  return overlay ? BattlePeer::Script::Overlaid(read("free_battle.json"), read(overlay)) : read("free_battle.json");
}

// A demo peer played in-process behind the fake socket: the client's requests go to the script, its messages
// come back through the connection, its close drops the socket and the client's reconnection opens the
// script's reconnection opening. Every message the state machines would read is dequeued and kept.
struct ScriptedRoad {
  ScriptedRoad(SequenceWorld& world, const std::string& script)
      : w(world), server(BattlePeer::ScriptedTutorialServer::FromJson(script, [this](int code) { closes.push_back(code); })) {
    w.StartReady();
    server->OnOpen(Respond());
    Frames(2);
  }
  std::function<void(ResponseMessage)> Respond() {
    return [this](ResponseMessage m) { pending.push_back(std::move(m)); };
  }
  // One frame of the wire: requests to the script, its messages to the client, its close to the socket.
  void Frame() {
    FakeConnection& socket = w.socket();
    for (; forwarded < socket.sent.size(); ++forwarded) server->OnRequest(socket.sent[forwarded], Respond());
    for (; reopened < socket.reconnects.size(); ++reopened) {
      const std::string& url = socket.reconnects[reopened];
      socket.state->SetValue(WebSocketState{WebSocketStateType::Open, 0, 0});
      server->Reopen(url.substr(url.find("/reconnection")));
    }
    std::vector<ResponseMessage> now;
    now.swap(pending);
    for (const ResponseMessage& m : now) socket.Deliver(m);
    if (!closes.empty()) {
      socket.state->SetValue(WebSocketState{WebSocketStateType::Close, static_cast<uint16_t>(closes.back()), 0});
      closes.clear();
    }
    w.host.Frame();
    while (!w.connection->responseMessageQueue.empty())
      if (auto [id, data] = w.connection->Dequeue(); data) taken.emplace_back(static_cast<int32_t>(id), *data);
    const int state = static_cast<int>(w.Now());
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Send(MessageHandlerID id) {
    w.connection->Send(RequestMessage::Create(id), std::vector<uint8_t>{});
    Frames(3);
  }
  // Handler id and message sequence of every message taken, in order.
  std::vector<std::pair<int32_t, int32_t>> Sequence() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& [id, data] : taken) out.emplace_back(id, data.MessageSeq);
    return out;
  }

  SequenceWorld& w;
  std::vector<int> closes;
  std::shared_ptr<BattlePeer::ScriptedTutorialServer> server;
  std::vector<ResponseMessage> pending;
  size_t forwarded = 0, reopened = 0;
  std::vector<std::pair<int32_t, BattleMessageData>> taken;
  std::vector<int> states;
};

// The reconnect run's peer. The message manager checks the sequence as against the battle server: every
// message after the reversion must be taken, none dropped as old or refused as a gap.
TEST(BattleSequenceTest, TheReconnectScriptComesBackOnTheSessionAndTheMessagesAfterTheReversionAreTaken) {
  SequenceWorld w;
  eng::testing::LogCapture logs;
  ScriptedRoad road(w, DemoScript("battle-reconnect.json"));
  // The client's side of the road: its battle start, special pick, mulligan and turn end.
  for (MessageHandlerID id : {MessageHandlerID::BattleStart, MessageHandlerID::SpecialSelect, MessageHandlerID::Mulligan,
                              MessageHandlerID::TurnEnd})
    road.Send(id);
  ASSERT_TRUE(w.Is(State::Reconnection)) << "the peer drops the battle in the opponent's turn";
  EXPECT_EQ(w.OpenOverlays(), 1);
  w.host.Seconds(0.6);
  road.Frames(3);
  EXPECT_TRUE(w.Is(State::Ready));
  EXPECT_EQ(w.OpenOverlays(), 0);
  ASSERT_EQ(w.Attempts(), 1);
  EXPECT_EQ(w.socket().reconnects[0], "wss://battle.example.com/reconnection/SESSION");
  EXPECT_EQ(w.sequence->reconectionCount, 0);

  // Every battle message the state machines read, in the script's order and numbering; the reversion itself
  // (16 on BattleStart) goes to its own stream and sets the number the next ones follow.
  using Taken = std::vector<std::pair<int32_t, int32_t>>;
  const Taken expected = {{1, 2}, {2, 3}, {2, 4}, {2, 5}, {9, 6}, {9, 7}, {4, 8}, {9, 9}, {4, 11}, {9, 12}, {8, 13}};
  EXPECT_EQ(road.Sequence(), expected);
  EXPECT_FALSE(logs.Contains("SyncError")) << "no message after the reversion is refused as out of sequence";
  EXPECT_EQ(road.states, (std::vector<int>{static_cast<int>(State::Ready), static_cast<int>(State::Reconnection),
                                           static_cast<int>(State::Ready)}));

  // The close the client makes after the battle's end starts no reconnection.
  w.Publish(WebSocketStateType::Close, 1000, MessageHandlerID::Result);
  w.host.Seconds(1.0);
  EXPECT_TRUE(w.Is(State::Ready));
  EXPECT_EQ(w.Attempts(), 1);
}

// The battle run's peer to the end of its road. The skill's deck pick comes after the attack as a skill target
// call offering three cards with their costs, and the answer to the choice must come on a handler the client
// reads (it drops what comes back on SkillTarget itself), in sequence, before the retire's result.
TEST(BattleSequenceTest, TheBattleScriptOffersTheDeckPickAfterTheAttackAndAnswersThePickOnAHandlerTheClientReads) {
  SequenceWorld w;
  eng::testing::LogCapture logs;
  ScriptedRoad road(w, DemoScript());
  for (MessageHandlerID id : {MessageHandlerID::BattleStart, MessageHandlerID::SpecialSelect, MessageHandlerID::Mulligan,
                              MessageHandlerID::ActiveTurn, MessageHandlerID::TurnEnd, MessageHandlerID::Counter,
                              MessageHandlerID::MinionPlay})
    road.Send(id);
  w.host.Seconds(2.0);  // the opponent's turn comes with its pauses
  road.Frames(3);
  ASSERT_FALSE(road.taken.empty());
  const BattleMessageData& choice = road.taken.back().second;
  EXPECT_EQ(road.taken.back().first, static_cast<int32_t>(MessageHandlerID::MinionPlay));
  ASSERT_TRUE(choice.SvCall);
  EXPECT_EQ(choice.SvCall->CallID, static_cast<int32_t>(SvCallID::SkillSelectTarget));
  ASSERT_TRUE(choice.SvCall->ExistEtcArgs());
  const nlohmann::json offer = nlohmann::json::parse((*choice.SvCall->EtcArgs)[0].value_or(""));
  EXPECT_EQ(offer.value("f", 0), 2) << "from the deck";
  EXPECT_EQ(offer["a"], nlohmann::json::parse(R"([{"i": 28, "c": 0}, {"i": 29, "c": 2}, {"i": 30, "c": 1}])"));

  const size_t before = road.taken.size();
  road.Send(MessageHandlerID::SkillTarget);
  ASSERT_EQ(road.taken.size(), before + 1) << "the pick is answered with one message the client takes";
  const BattleMessageData& answer = road.taken.back().second;
  std::vector<int64_t> actions;
  for (const std::optional<std::string>& text : answer.Messages.value_or(BattleStringArray::value_type{}))
    actions.push_back(nlohmann::json::parse(text.value_or("{}")).value("i", int64_t{-1}));
  EXPECT_EQ(actions, (std::vector<int64_t>{1, 12})) << "the picked card's draw, then the unit's bounce";

  road.Send(MessageHandlerID::BattleRetire);
  EXPECT_EQ(road.taken.back().first, static_cast<int32_t>(MessageHandlerID::Result));
  const auto sequence = road.Sequence();
  for (size_t i = 1; i < sequence.size(); ++i) EXPECT_EQ(sequence[i].second, sequence[i - 1].second + 1) << i;
  EXPECT_FALSE(logs.Contains("SyncError"));
}

}  // namespace
}  // namespace battleseq_test
