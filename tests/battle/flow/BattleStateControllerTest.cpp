/*
 * Drives the battle's state controller through set-up, play, reversion and game end, frame by
 * frame, and checks its states, its log and the calls noted by test doubles. Server messages come
 * in three ways: from a scripted server in the same process, as records put straight on the
 * response queue, or as a reversion handed to the event handler. The held doubles stop card
 * actions, cut-ins and the mulligan where they are, so a test decides when each one finishes and
 * can look at the waiting in between. Where a test needs a script or a battle type, it sets it
 * before the controller node is started. The last group runs the rebuild on its own, without the
 * state controller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedTutorialServer.h"
#include "StepCommandViews.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/BattleCardMulliganAction.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleReversion.h"
#include "battle/flow/BattleStateController.h"
#include "battle/flow/BattleStatePlay.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldManagerWorld.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "features/entry/BattleResultController.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/core/Time.h"

namespace {

using namespace Vantor;
using namespace Vantor::Tests;

namespace state_controller_test {

using State = BattleStateController::State;
using Flag = BattleStateController::Flag;
using BattleType = BattleConstDefines::BattleType;

// Busy from a queued action until the test says it has played; notes every record.
class HeldCardActions : public BattleCardActionManager {
 public:
  using BattleCardActionManager::BattleCardActionManager;
  // Keeps the record and turns busy. Nothing in this class clears busy again, so IsDone stays
  // false until a test does it. A Play that comes while busy is still recorded, which is how
  // several draws can follow one another within one wait.
  void Play(std::shared_ptr<IBattleCardActionData> data) override {
    played.push_back(std::move(data));
    busy = true;
  }
  bool IsDone() const override { return !busy; }
  // Filters by action type and casts without a check, so T has to be the data class that belongs
  // to the given type. The order of playing is kept.
  template <class T>
  std::vector<std::shared_ptr<T>> Of(BattleCardActionType type) const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& d : played)
      if (d->actionType() == type) out.push_back(std::static_pointer_cast<T>(d));
    return out;
  }
  std::vector<std::shared_ptr<IBattleCardActionData>> played;
  bool busy = false;
};

class UidCards : public BattleCardManager {
 public:
  using BattleCardManager::BattleCardManager;
  // Goes through the list in order: the first match wins and an unknown uid gives null. The list
  // owns the card, so the pointer is good only while its entry stays.
  BattleCard* FindCard(int32_t uid) const override {
    for (const auto& [id, card] : cards)
      if (id == uid) return card.get();
    return nullptr;
  }
  std::vector<std::pair<int32_t, NodeRef<BattleCard>>> cards;
};

// A card with just a uid and the own player as its data, which is enough to find it by uid and to
// put it into the hand.
class CardWithUid : public BattleCard {
 public:
  CardWithUid(IBehaviour* parent, eng::Transform* transform, int32_t uid) : BattleCard(parent, transform) {
    HandCardData card;
    card.UID = uid;
    card.PlayerId = kRulesOwn;
    param.card = std::make_shared<BattleCardData>(card);
  }
};

// The versus cut-in plays until the test completes it.
class HeldVsController : public BattleStateController {
 public:
  using BattleStateController::BattleStateController;
  // Empty until OpenVs has run, and calling an empty function throws. Callers therefore wait for
  // vsOpened or test it first.
  std::function<void()> complete;
  int vsOpened = 0;

 protected:
  bool OpenVs(std::function<void()> onComplete) override {
    ++vsOpened;
    complete = std::move(onComplete);
    return true;
  }
};

// The win or lose cut-in closes when the test says so.
class HeldWinLoseUI : public RecordingUI {
 public:
  using RecordingUI::RecordingUI;
  // Notes only the outcome, as OpenWinLose:win or OpenWinLose:lose, and drops the puzzle flag. The
  // callback and the end flag are separate, so a test can close the cut-in while it still counts
  // as running.
  void OpenWinLose(bool isWin, bool isPuzzleStage, std::function<void()> onClose) override {
    calls.push_back(std::string("OpenWinLose:") + (isWin ? "win" : "lose"));
    close = std::move(onClose);
  }
  bool IsWinLoseEnd() const override { return ended; }
  std::function<void()> close;
  bool ended = false;
};

// A mulligan that stays open until it is cancelled, for the case where the own finish arrives
// while the player is still choosing.
class HeldMulligan : public BattleCardMulliganAction {
 public:
  using BattleCardMulliganAction::BattleCardMulliganAction;
  // Held while the player chooses: it never moves on by itself.
  void OnUpdateState() override {}
  // Counted outside: a cancelled mulligan is gone.
  bool Cancel() override {
    // The counter belongs to the test body and may be null. The base Cancel still runs, so the
    // node really ends and only the count outlasts it.
    if (cancels) ++*cancels;
    return BattleCardMulliganAction::Cancel();
  }
  int* cancels = nullptr;
};

// One battle-state message; hand card uids are the own player's.
BattleMessageData Message(SvCallID call, std::vector<int64_t> args = {}, std::vector<int32_t> hand = {}) {
  BattleMessageData m;
  m.StatusCode = 10001;
  SvCall sv;
  sv.CallID = static_cast<int32_t>(call);
  sv.Args = std::move(args);
  m.SvCall = sv;
  SyncValues values;
  std::vector<std::optional<HandCardData>> cards;
  for (int32_t uid : hand) {
    HandCardData c;
    c.UID = uid;
    c.PlayerId = kRulesOwn;
    cards.emplace_back(c);
  }
  // An empty hand leaves HandCards unset and does not send an empty list. Updated is set in either
  // case, so a test can write further values through it, as the special selection test does with
  // the deck cost.
  if (!hand.empty()) values.HandCards = cards;
  m.Updated = values;
  return m;
}

// Builds the state controller's surroundings on top of the field world: message queue, caches,
// tutorial, held card actions and recording timer. The controller node itself is not made in SetUp
// but by Start, so that a test can first choose battle type, tutorial or script.
class BattleStateControllerTest : public FieldManagerWorld {
 protected:
  void SetUp() override {
    FieldManagerWorld::SetUp();
    manager->queue = nullptr;
    VM& vm = *world.w.vm;
    vm.SetBattleMessageManager(queue);
    // Cache and subscription are made only where the world has none yet, so that whatever already
    // holds the existing ones keeps sharing them.
    if (!vm.cache) vm.cache = std::make_shared<CacheManager>();
    if (!vm.subscription) vm.subscription = std::make_shared<SubscriptionManager>();
    tutorial = MakeNode<TutorialManager>(vm, nullptr);
    vm.tutorialManager = tutorial;
    // The VM gets the address of a fixture member here. TearDown sets it back to null before the
    // fixture and its sequence manager are destroyed.
    vm.sequence = &sequence;
    cards = MakeNode<UidCards>(*world.root, nullptr);
    actions = MakeNode<HeldCardActions>(*world.root, nullptr);
    actions->cardManager = cards.get();
    controller.cardActionManager = actions.get();
    controller.commandViewManager = &views;
    ui.timerPresenter = &timer;
    Player opponent;
    opponent.PlayerId = kRulesOpp;
    data.SetRoomPlayer(opponent);
    // Collects each out-of-sync notice in the order it comes. The lambda captures the fixture, so
    // TearDown disposes the subscription before it does anything else.
    outOfSync = vm.subscription->OnConnectionOutOfSyncAsObservable().Subscribe(
        [this](MessageHandlerID id) { syncErrors.push_back(id); });
  }
  void TearDown() override {
    outOfSync.Dispose();
    // The time scale is set through a static function and not held by the fixture, so a value such
    // as the 1.5 of the last game-end test would otherwise carry over into the next test.
    eng::Time::SetTimeScale(1.0f);
    world.w.vm->SetBattleMessageManager(nullptr);
    world.w.vm->sequence = nullptr;
    FieldManagerWorld::TearDown();
  }

  void Type(BattleType type) {
    auto cache = std::make_shared<BattleMatchCache>();
    cache->battleType = type;
    world.w.vm->cache->Set(CacheKey::BattleMatch, cache);
  }
  // The flag and the index work together: the running flag makes the controller begin with
  // TutorialStart, and the index in the cache tells which tutorial battle it is, on which the
  // closing panels depend.
  void Tutorial(int32_t battleIndex) {
    tutorial->flag.AddFlag(TutorialManager::Flag::Running);
    auto cache = std::make_shared<TutorialBattleCache>();
    cache->battleIndex = battleIndex;
    world.w.vm->cache->Set(CacheKey::TutorialBattle, cache);
  }
  // A connection to an in-process server playing `script`.
  std::shared_ptr<BattlePeer::ScriptedTutorialServer> Serve(const std::string& script) {
    auto server = BattlePeer::ScriptedTutorialServer::FromJson(script);
    // The connection builder holds the same server object that is returned, so a test can read
    // through received() what the controller has sent. With the script {} the server has no rules
    // to answer by.
    queue->Setup(BattleServerType::Tutorial, std::make_shared<TutorialBattleServerConnectionBuilder>(server), kRulesOwn);
    queue->ConnectToMatching("ws://127.0.0.1/", "token");
    return server;
  }
  HeldVsController& Start() {
    node = MakeNode<HeldVsController>(*world.root, &controller);
    // The node is made known to the shared controller before Setup runs. The returned reference
    // points to the node member's object, so a later Start or Reset ends its use.
    controller.stateController = node.get();
    node->Setup();
    return *node;
  }
  // Goes past the connection: the message gets the next sequence number, is serialized whole and
  // waits on the queue until frames run. Reversion counts on the same seq, so the numbers rise
  // across both ways. The handler id suits set-up by default; a message for the play state passes
  // its own.
  void Push(BattleMessageData m, MessageHandlerID handler = MessageHandlerID::Mulligan) {
    m.MessageSeq = ++seq;
    ResponseMessage r;
    r.HandlerID = static_cast<int32_t>(handler);
    r.Body = Serializer::Serialize(m);
    queue->responseMessageQueue.push_back(std::move(r));
  }
  // A reversion message of that type through the event handler, as the connection delivers it.
  void Reversion(std::optional<int64_t> type, std::optional<SyncValues> values = SyncValues{}) {
    BattleMessageData m;
    m.MessageSeq = ++seq;
    SvCall sv;
    sv.CallID = static_cast<int32_t>(SvCallID::Reconnection);
    // Without a type Args stays unset, which gives the controller a reversion message that does
    // not say what kind it is.
    if (type) sv.Args = std::vector<int64_t>{*type};
    m.SvCall = sv;
    m.Updated = values;
    ResponseMessage r;
    r.HandlerID = static_cast<int32_t>(MessageHandlerID::BattleStart);
    r.Body = Serializer::Serialize(m);
    // The handler is called directly and not through the queue, so a test can check its effect
    // without running a frame.
    queue->battleMessageEventHandler()->OnReceive(r);
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 30) { return world.w.host.RunUntil(done, frames); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.w.host.Frame();
  }
  bool In(State s) { return node->state().IsState(static_cast<int32_t>(s)); }
  size_t Calls(const std::string& call) const { return std::count(ui.calls.begin(), ui.calls.end(), call); }
  bool Logged(const std::string& text) { return world.w.host.log().Contains(text); }
  static size_t Count(const std::vector<RequestMessage>& requests, MessageHandlerID id) {
    return std::count_if(requests.begin(), requests.end(),
                         [id](const RequestMessage& r) { return r.HandlerID == static_cast<int32_t>(id); });
  }
  // Gives the uids in the order the draws were played, so a test can check the server's order and
  // not only which cards came.
  std::vector<int32_t> DrawUids(int32_t playerId) const {
    std::vector<int32_t> out;
    for (const auto& d : actions->Of<BattleCardDrawActionData>(BattleCardActionType::Draw))
      if (d->playerId == playerId) out.push_back(d->drawUId);
    return out;
  }
  // Started and through the cut-in.
  HeldVsController& Begin() {
    Start();
    EXPECT_TRUE(RunUntil([&] { return node->vsOpened == 1; }));
    node->complete();
    return *node;
  }
  // Into Main with a play state, by a finished mulligan (past the cut-in when there is one).
  void ToMain() {
    Start();
    // Both finish flags are set by hand, so Main is reached without a single mulligan message.
    node->flags.AddFlag(Flag::OnMulliganYourComplete);
    node->flags.AddFlag(Flag::OnMulliganOpponentComplete);
    ASSERT_TRUE(RunUntil([&] {
      // The callback is taken out before it is called, so it runs once although this condition is
      // asked again on later frames. Where no cut-in opened it is empty and is passed over.
      if (node->complete) std::exchange(node->complete, nullptr)();
      return In(State::Main) && node->playState;
    }));
  }

  NodeRef<TutorialManager> tutorial;
  SequenceManager sequence{nullptr, nullptr};
  NodeRef<UidCards> cards;
  NodeRef<HeldCardActions> actions;
  StepCommandViews views;
  NodeRef<RecordingTimer> timerNode = MakeNode<RecordingTimer>(*world.root);
  // Bound to the node above, which has to be declared first because members are initialised in the
  // order of their declaration.
  RecordingTimer& timer = *timerNode;
  NodeRef<HeldVsController> node;
  rx::Disposable outOfSync;
  std::vector<MessageHandlerID> syncErrors;
  int32_t seq = 0;
};

// A normal battle begins with VS and a running tutorial with TutorialStart. The tutorial flag
// stays set during the table, which shows that reversion data takes precedence over it.
TEST_F(BattleStateControllerTest, FirstStateFollowsTheReversionTypeElseTheTutorial) {
  BattleStateController& flow = Start();
  EXPECT_EQ(flow.GetFirstState(), static_cast<int32_t>(State::VS));
  tutorial->flag.AddFlag(TutorialManager::Flag::Running);
  EXPECT_EQ(flow.GetFirstState(), static_cast<int32_t>(State::TutorialStart));
  // SelectSpecial and Mulligan go back into Setup, since the player still has something to choose
  // there. The other types, down to the bare value 7, lead to Reversion.
  const std::vector<std::pair<ReversionType, State>> cases = {{ReversionType::Default, State::Reversion},
                                                               {ReversionType::SelectSpecial, State::Setup},
                                                               {ReversionType::Mulligan, State::Setup},
                                                               {ReversionType::ActiveTurn, State::Reversion},
                                                               {static_cast<ReversionType>(7), State::Reversion}};
  for (auto [type, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    BattleReversionData d;
    d.reversionType = type;
    data.reversionData = d;
    EXPECT_EQ(flow.GetFirstState(), static_cast<int32_t>(expected));
  }
}

// The server answers the battle start with the mulligan: the opponent's redraws arrive before the own
// mulligan has finished and are played after the own redraws, in the server's order; a card already in
// the hand is not drawn again.
TEST_F(BattleStateControllerTest, ScriptedMulliganRunsFromTheCutInToMain) {
  // One battle start is answered by three messages: the first hand 101 and 102, the opponent's
  // redraws 302 and 301, and the own hand after the mulligan, 101 and 103. The uids 302 and 301
  // fall, so a sorted list would be noticed.
  auto server = Serve(R"({"rules": [{"handlerId": 1, "frame": 1, "steps": [
      {"send": {"HandlerID": 2, "Record": "BattleMessageData",
                "Body": {"c": 10001, "s": "auto", "l": {"c": 2}, "u": {"h": [{"u": 101, "p": 10}, {"u": 102, "p": 10}]}}}},
      {"send": {"HandlerID": 2, "Record": "BattleMessageData",
                "Body": {"c": 10001, "s": "auto", "l": {"c": 12, "a": [302, 301]}}}},
      {"send": {"HandlerID": 2, "Record": "BattleMessageData",
                "Body": {"c": 10001, "s": "auto", "l": {"c": 6},
                         "u": {"h": [{"u": 101, "p": 10}, {"u": 103, "p": 10}]}}}}
    ]}]})");
  // Card 101 is already in the hand, so of the final hand 101 and 103 only 103 is left to be
  // drawn.
  cards->cards.emplace_back(101, MakeNode<CardWithUid>(*world.root, nullptr, 101));
  hand.Add(*cards->cards.back().second);
  HeldVsController& flow = Start();
  ASSERT_TRUE(RunUntil([&] { return flow.vsOpened == 1; }));
  EXPECT_TRUE(Logged("## State VS"));
  EXPECT_EQ(Calls("CloseCardDetail"), 1u);
  Frames(3);
  EXPECT_TRUE(server->received().empty()) << "the battle start waits for the cut-in";
  flow.complete();
  ASSERT_TRUE(RunUntil([&] { return flow.flags.HasFlag(Flag::OnMulliganOpponentComplete); }));
  EXPECT_EQ(Count(server->received(), MessageHandlerID::BattleStart), 1u);
  ASSERT_EQ(actions->Of<BattleCardMulliganActionData>(BattleCardActionType::Mulligan).size(), 1u);
  EXPECT_EQ(actions->Of<BattleCardMulliganActionData>(BattleCardActionType::Mulligan)[0]->handCards.size(), 2u);
  EXPECT_TRUE(DrawUids(kRulesOpp).empty()) << "held until the own mulligan has finished";

  ASSERT_TRUE(RunUntil([&] { return flow.flags.HasFlag(Flag::OnMulliganYourComplete); }));
  EXPECT_EQ(DrawUids(kRulesOwn), std::vector<int32_t>{103});
  EXPECT_EQ(DrawUids(kRulesOpp), (std::vector<int32_t>{302, 301}));
  const auto& played = actions->played;
  // The last three records are the draws 103, 302 and 301, so the third from the end has to be the
  // own redraw.
  EXPECT_EQ(std::static_pointer_cast<BattleCardDrawActionData>(played[played.size() - 3])->drawUId, 103)
      << "own redraws first";
  EXPECT_EQ(data.handCardDataList.size(), 2u);
  EXPECT_TRUE(flow.opponentDrawCards.empty());
  EXPECT_TRUE(Logged("## SetupState.Execute handlerID = Mulligan"));
  EXPECT_TRUE(Logged("   SvCall.CallId = 6"));
  Frames(3);
  EXPECT_TRUE(flow.IsMulligan()) << "Main waits for the card actions";
  // The held double has been busy since the mulligan action was played, and this alone kept the
  // controller in set-up although both finish flags were up.
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return flow.IsMain(); }));
  ASSERT_TRUE(flow.playState);
  EXPECT_TRUE(Logged("## State Play"));
  // Init passes within the frame it is set in: the trail still holds it.
  EXPECT_EQ(flow.statesSet(), (std::vector<int32_t>{static_cast<int32_t>(State::Init), static_cast<int32_t>(State::VS),
                                                    static_cast<int32_t>(State::Setup), static_cast<int32_t>(State::Main)}));
  Frames(2);
  EXPECT_TRUE(flow.IsMainWait());
}

// The reverse order of the scripted case: the own side finishes first, so the opponent's redraws
// have nothing to wait for and are played as soon as they arrive.
TEST_F(BattleStateControllerTest, OpponentFinishingLastPlaysItsRedrawsAtOnceAndTheWaitIsShownMeanwhile) {
  HeldVsController& flow = Begin();
  Push(Message(SvCallID::Response, {}, {}));
  ASSERT_TRUE(RunUntil([&] { return flow.flags.HasFlag(Flag::OnMulliganYourComplete); }));
  Frames(2);
  // Two frames give at least two calls, so the waiting notice is renewed while the opponent is
  // still choosing. The count taken below must then stand still once the opponent has finished.
  EXPECT_GE(Calls("WaitOpponent"), 2u);
  EXPECT_EQ(Calls("CloseSpecialSelectPresenter"), 1u);
  EXPECT_FALSE(timer.shown);
  Push(Message(SvCallID::MulliganEnd, {401, 402}));
  ASSERT_TRUE(RunUntil([&] { return flow.flags.HasFlag(Flag::OnMulliganOpponentComplete); }));
  EXPECT_EQ(DrawUids(kRulesOpp), (std::vector<int32_t>{401, 402}));
  const size_t waits = Calls("WaitOpponent");
  Frames(2);
  EXPECT_EQ(Calls("WaitOpponent"), waits);
}

// One message carries a list of two view commands. Each opens a view of its own, and the second
// opens only after the first has been closed. When the list is through, Setup is entered again and
// sends another battle start, which makes two in all.
TEST_F(BattleStateControllerTest, EverySetupEntrySendsABattleStartAgainAfterATutorialView) {
  auto server = Serve(R"({"rules": [{"handlerId": 1, "frame": 1, "steps": [
      {"send": {"HandlerID": 2, "Record": "BattleMessageData",
                "Body": {"c": 10001, "s": "auto", "l": {"c": 901, "e": ["{\"list\":[{\"type\":1004},{\"type\":1004}]}"]}}}}
    ]}]})");
  HeldVsController& flow = Begin();
  ASSERT_TRUE(RunUntil([&] { return views.opened == 1; }));
  EXPECT_TRUE(In(State::ViewUI));
  EXPECT_TRUE(Logged("## State ViewUI"));
  views.viewing = false;
  ASSERT_TRUE(RunUntil([&] { return views.opened == 2; }));
  EXPECT_TRUE(In(State::ViewUI)) << "the second command of the list";
  views.viewing = false;
  ASSERT_TRUE(RunUntil([&] { return Count(server->received(), MessageHandlerID::BattleStart) == 2; }));
  EXPECT_TRUE(flow.IsMulligan());
}

TEST_F(BattleStateControllerTest, AReplayOpensNoMulliganDialogTimerOrView) {
  Type(BattleType::Replay);
  HeldVsController& flow = Begin();
  // MulliganEnd is pushed last and serves as the end marker: once its flag is up, the three
  // messages before it have been taken from the queue, and the checks below can tell that none of
  // them opened anything.
  Push(Message(SvCallID::MulliganStart, {}, {101, 102}));
  Push(Message(SvCallID::SpecialSelect, {9000, 7, 8}));
  BattleMessageData view = Message(SvCallID::ViewUI);
  view.SvCall->EtcArgs = std::vector<std::optional<std::string>>{R"({"list":[{"type":1004}]})"};
  Push(view);
  Push(Message(SvCallID::MulliganEnd, {}));
  ASSERT_TRUE(RunUntil([&] { return flow.flags.HasFlag(Flag::OnMulliganOpponentComplete); }));
  EXPECT_TRUE(actions->played.empty());
  EXPECT_EQ(timer.endTime, 0);
  EXPECT_FALSE(timer.shown);
  EXPECT_EQ(views.opened, 0);
  EXPECT_TRUE(flow.IsMulligan());
  // The call is recorded with the specials behind its name, as in
  // CreateSpecialSelectPresenter:7,8, so the search is for the name as a part of the text and not
  // for an equal string.
  for (const std::string& call : ui.calls) EXPECT_EQ(call.find("CreateSpecialSelectPresenter"), std::string::npos);
}

// VS still appears in the trail of states, but the cut-in is not opened and the state writes no
// log line, so the controller reaches Setup without any callback from the test.
TEST_F(BattleStateControllerTest, APuzzleSkipsTheCutIn) {
  Type(BattleType::Puzzle);
  HeldVsController& flow = Start();
  ASSERT_TRUE(RunUntil([&] { return flow.IsMulligan(); }));
  EXPECT_EQ(flow.vsOpened, 0);
  EXPECT_FALSE(Logged("## State VS"));
  EXPECT_TRUE(Logged("## State Setup"));
  // The versus state is passed straight on to Setup, without its cut-in.
  EXPECT_EQ(flow.statesSet(), (std::vector<int32_t>{static_cast<int32_t>(State::Init), static_cast<int32_t>(State::VS),
                                                    static_cast<int32_t>(State::Setup)}));
}

TEST_F(BattleStateControllerTest, SpecialSelectShowsTheTimerAndTheSpecialsThatFit) {
  HeldVsController& flow = Begin();
  // The first argument is the timer's end time and the rest are specials. The value 1 << 40 is far
  // above the largest int32_t, 2147483647, so it is logged as out of range and left out, and the
  // presenter gets 7 and 8.
  BattleMessageData m = Message(SvCallID::SpecialSelect, {9000, 7, int64_t{1} << 40, 8});
  DeckCostData cost;
  cost.m_PlayerId = kRulesOpp;
  m.Updated->DeckCostDataList = std::vector<std::optional<DeckCostData>>{cost};
  Push(m);
  ASSERT_TRUE(RunUntil([&] { return timer.shown; }));
  EXPECT_EQ(timer.posType, BattleTimerPresenter::PosType::Mulligan);
  EXPECT_EQ(timer.endTime, 9000);
  EXPECT_TRUE(timer.forced);
  EXPECT_FALSE(timer.shownFast);
  EXPECT_EQ(Calls("CreateSpecialSelectPresenter:7,8"), 1u);
  EXPECT_TRUE(data.opponentDeckCostData.has_value());
  EXPECT_TRUE(Logged("out of range"));
}

// The server's faults in set-up: each is logged and dropped, and set-up goes on.
TEST_F(BattleStateControllerTest, SetupMessagesMissingWhatTheyNeedAreDropped) {
  HeldVsController& flow = Begin();
  Push(Message(SvCallID::SpecialSelect, {}));
  BattleMessageData view = Message(SvCallID::ViewUI);
  view.SvCall->EtcArgs = std::vector<std::optional<std::string>>{"{not json"};
  Push(view);
  // A data manager that knows the own player but has no record of the opponent. Push only queues,
  // so all three messages are handled after the swap, and the redraw of card 55 gets player id 0.
  BattleDataManager fresh;
  fresh.SetTPlayerId(kRulesOwn);
  controller.battleDataManager = &fresh;
  node->battleDataManager = &fresh;
  Push(Message(SvCallID::MulliganEnd, {55}));
  ASSERT_TRUE(RunUntil([&] { return flow.flags.HasFlag(Flag::OnMulliganOpponentComplete); }));
  EXPECT_TRUE(Logged("## SpecialSelect without its end time"));
  EXPECT_TRUE(Logged("## ViewUI whose commands do not read"));
  EXPECT_TRUE(Logged("before the opponent's room record"));
  EXPECT_FALSE(timer.shown);
  EXPECT_TRUE(flow.IsMulligan());
  // The redraw is kept and not played, because the own mulligan has not finished.
  ASSERT_EQ(flow.opponentDrawCards.size(), 1u);
  EXPECT_EQ(flow.opponentDrawCards[0]->playerId, 0);
  // The shared data goes back in before the local manager ends with the test body, since
  // controller and node live on into TearDown.
  controller.battleDataManager = &data;
  node->battleDataManager = &data;
}

TEST_F(BattleStateControllerTest, TheOwnFinishCancelsAMulliganStillOpenAndPutsItsCardsBack) {
  HeldVsController& flow = Begin();
  NodeRef<HeldMulligan> mulligan = MakeNode<HeldMulligan>(*world.root, nullptr);
  int cancels = 0;
  mulligan->cancels = &cancels;
  actions->playing = mulligan.get();
  cards->cards.emplace_back(201, MakeNode<CardWithUid>(*world.root, nullptr, 201));
  // The final hand is 201 and 202. Card 201 is known to the card manager and goes back into the
  // hand as it is; 202 is unknown there and has to be drawn.
  Push(Message(SvCallID::Response, {}, {201, 202}));
  ASSERT_TRUE(RunUntil([&] { return flow.flags.HasFlag(Flag::OnMulliganYourComplete); }));
  EXPECT_EQ(cancels, 1);
  // By now the node may already have been freed or may only be marked as killed; either one counts
  // as ended.
  EXPECT_TRUE(!mulligan || mulligan->IsKilled()) << "a cancelled mulligan ends";
  EXPECT_TRUE(hand.Contains(201)) << "known cards go back into the hand";
  EXPECT_EQ(DrawUids(kRulesOwn), std::vector<int32_t>{202});
}

TEST_F(BattleStateControllerTest, ActiveTurnReversionInMainRebuildsOnlyAfterTheMessageUnderWay) {
  Serve("{}");
  ToMain();
  BattleStatePlay& play = *node->playState;
  BattleMessageData m = Message(SvCallID::Play, {1});
  m.Messages = std::vector<std::optional<std::string>>{R"({"i":1,"o":1,"s":1,"t":3,"a":1,"r":{"p":10,"u":301,"s":1}})"};
  Push(m, MessageHandlerID::TurnStart);
  // The draw from the play message is now under way and held by the double, so the reversion below
  // arrives in the middle of a message.
  ASSERT_TRUE(RunUntil([&] { return actions->busy; }));
  Reversion(static_cast<int64_t>(ReversionType::ActiveTurn));
  EXPECT_TRUE(Logged("再接続"));
  ASSERT_TRUE(data.reversionData.has_value());
  EXPECT_EQ(data.reversionData->reversionType, ReversionType::ActiveTurn);
  Frames(4);
  // The state changes to ReversionInstant at once, but the rebuild node is made only when the
  // running card action is done. Building earlier would change hand and field under an action that
  // still uses them.
  EXPECT_TRUE(In(State::ReversionInstant));
  EXPECT_FALSE(node->battleReversion) << "the draw under way is played out first";
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(node->battleReversion); }));
  EXPECT_TRUE(play.IsWait());
  // The rebuild plays both hands.
  ASSERT_TRUE(RunUntil([&] {
    // The rebuild plays one action per hand and each turns the double busy again, so busy is
    // cleared on every frame and not just once.
    actions->busy = false;
    return node->IsMain();
  }));
  EXPECT_TRUE(node->battleReversion.killed());
  EXPECT_FALSE(play.flag.HasFlag(BattleStatePlay::Flag::WaitRequest));
  EXPECT_FALSE(play.flag.HasFlag(BattleStatePlay::Flag::Waiting));
  EXPECT_TRUE(syncErrors.empty());
  // Compares addresses: the reversion pauses the play state and lets it go on, and does not make a
  // new one. The wait flags must be cleared, or it would stay paused.
  EXPECT_EQ(node->playState.get(), &play) << "the play state is kept";
}

// Each row gives a reversion type, the state it arrives in and whether an out-of-sync notice must
// follow. Mulligan and special selection cannot be taken up from Main, nor an active turn from
// Setup. Once the battle has ended, by message or by state, the reversion is dropped without a
// notice.
TEST_F(BattleStateControllerTest, AReversionThatCannotBeAppliedInPlaceIsOutOfSyncUnlessTheBattleHasEnded) {
  struct Case {
    const char* name;
    ReversionType type;
    bool inMain;
    bool gameEnd;
    bool endMessage;
    bool outOfSync;
  };
  const std::vector<Case> cases = {
      {"mulligan in main", ReversionType::Mulligan, true, false, false, true},
      {"special selection in main", ReversionType::SelectSpecial, true, false, false, true},
      {"active turn in set-up", ReversionType::ActiveTurn, false, false, false, true},
      {"after the battle-end message", ReversionType::Mulligan, true, false, true, false},
      {"in the game end", ReversionType::ActiveTurn, false, true, false, false},
  };
  Serve("{}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    syncErrors.clear();
    // The battle data is shared by all rows, so the end-message flag of the fourth row has to be
    // gone before the fifth.
    data.flag.ResetFlag();
    if (c.endMessage) data.flag.AddFlag(BattleDataManager::Flag::HasBattleEndMessage);
    // The node is brought to Main once and then used for all rows; the next line sets the state
    // each row needs.
    if (!node) {
      ToMain();
    }
    node->state().SetState(static_cast<int32_t>(c.inMain ? State::Main : c.gameEnd ? State::GameEnd : State::Setup));
    const int before = node->state().GetState();
    Reversion(static_cast<int64_t>(c.type));
    EXPECT_EQ(syncErrors.size(), c.outOfSync ? 1u : 0u);
    if (!syncErrors.empty()) EXPECT_EQ(syncErrors[0], MessageHandlerID::SyncError);
    // No frame runs between setting the state and this check, so it shows that the handler itself
    // leaves the state alone, whether or not it sends a notice.
    EXPECT_EQ(node->state().GetState(), before);
  }
  syncErrors.clear();
  Reversion(std::nullopt);
  EXPECT_TRUE(Logged("## Reversion without its type"));
  EXPECT_TRUE(syncErrors.empty());
}

TEST_F(BattleStateControllerTest, AfterTheCutInAReplayGoesBackToTheReplayList) {
  Type(BattleType::Replay);
  // A second UI takes the place of the recording one for this test only. It gets the same timer,
  // so the timer checks below still hold, and the shared UI is put back at the end.
  NodeRef<HeldWinLoseUI> cutIn = MakeNode<HeldWinLoseUI>(*world.root);
  cutIn->timerPresenter = &timer;
  controller.uiPresenter = cutIn.get();
  ToMain();
  // Shown on purpose, so that the Hide below is a change made by the game end and not merely the
  // starting state.
  opponentPanel.opponentTimerGuage->SetShow(true);
  node->playState->state().SetState(static_cast<int32_t>(BattleStatePlay::State::GameEnd));
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(cutIn->close); }));
  EXPECT_TRUE(node->IsGameEnd());
  EXPECT_EQ(opponentPanel.opponentTimerGuage->state, BattlePlayerOpponentTimer::State::Hide);
  EXPECT_TRUE(timer.shownFast == true && !timer.shown);
  // Closing is only one of two conditions. The controller stays in GameEnd until the cut-in also
  // reports its end, and only then reserves the change to the replay list.
  cutIn->close();
  Frames(3);
  EXPECT_TRUE(node->IsGameEnd()) << "the cut-in has not finished";
  cutIn->ended = true;
  ASSERT_TRUE(RunUntil([&] { return node->state().IsTerm(); }));
  ASSERT_TRUE(sequence.reserveChangeSequence().has_value());
  EXPECT_EQ(sequence.reserveChangeSequence()->nextSequenceType, SequenceType::Replay);
  EXPECT_TRUE(sequence.reserveChangeSequence()->force);
  controller.uiPresenter = &ui;
}

TEST_F(BattleStateControllerTest, TutorialBattlesShowTheirClosingPanelsAndEndWithoutAResult) {
  // The pairs are battle index and expected number of panels: battle 4 closes with one, battle 2
  // with two. The panels open one after another, each when the one before has been closed.
  for (auto [battle, panels] : {std::pair{4, 1}, std::pair{2, 2}}) {
    SCOPED_TRACE(battle);
    Tutorial(battle);
    views.Reset();
    int gameEnds = 0;
    rx::Disposable sub = world.hub.OnGameEndAsObservable().Subscribe([&](rx::Unit) { ++gameEnds; });
    ToMain();
    node->playState->state().SetState(static_cast<int32_t>(BattleStatePlay::State::GameEnd));
    for (int i = 1; i <= panels; ++i) {
      ASSERT_TRUE(RunUntil([&] { return views.opened == i; }));
      views.viewing = false;
    }
    ASSERT_TRUE(RunUntil([&] { return node->state().IsTerm(); }));
    EXPECT_EQ(views.opened, panels);
    EXPECT_EQ(gameEnds, 1);
    // Only the first panel carries the checked result data, and its progress is the battle index
    // itself, so 4 in the first round and 2 in the second.
    const nlohmann::json& first = views.created.at(0).at("list").at(0);
    EXPECT_EQ(first.at("type"), 1001);
    EXPECT_EQ(first.at("resultData").at("type"), 2);
    EXPECT_EQ(first.at("resultData").at("progress"), battle);
    EXPECT_EQ(first.at("resultData").at("item"), true);
    // Hidden at the tutorial's start (shown again before set-up) and at its end.
    EXPECT_EQ(Calls("SetViewAlpha:0"), 2u);
    EXPECT_EQ(ui.calls.back(), "SetViewAlpha:0");
    sub.Dispose();
    // The second round needs a fresh node, and the call list is emptied so that its two
    // SetViewAlpha:0 calls are counted from zero.
    node->Kill();
    node.Reset();
    ui.calls.clear();
    Frames(1);
  }
}

TEST_F(BattleStateControllerTest, OtherBattlesOpenTheResult) {
  ToMain();
  data.SetRoomId(77);
  data.winnerPlayerID = kRulesOwn;
  node->playState->state().SetState(static_cast<int32_t>(BattleStatePlay::State::GameEnd));
  ASSERT_TRUE(RunUntil([&] { return In(State::Result); }));
  EXPECT_EQ(Calls("OpenWinLose:win"), 1u);
  const std::vector<std::string>& sound = world.w.sound->requests;
  // Compares only the beginning of each request, so whatever follows FadeOutBgm:1 in the recorded
  // text does not matter.
  EXPECT_NE(std::find_if(sound.begin(), sound.end(), [](const std::string& r) { return r.rfind("FadeOutBgm:1", 0) == 0; }),
            sound.end());
  // The result flow takes over under the VM, for the battle's room.
  const BattleResultController* flow = nullptr;
  // Walks the VM's direct children, since the result controller is hung there and not under the
  // state controller, and finds it by its type.
  for (IBehaviour* c = world.w.vm->child(); c; c = c->next())
    if (auto* found = dynamic_cast<const BattleResultController*>(c)) flow = found;
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(flow->roomId, 77);
  Frames(2);
  EXPECT_TRUE(In(State::Result)) << "the state controller stays";
}

// The fast combat speed ends with the battle, also when it ended during an in-place reversion.
TEST_F(BattleStateControllerTest, TimeScaleIsOneAfterAGameEndReachedFromAReversion) {
  Serve("{}");
  ToMain();
  eng::Time::SetTimeScale(1.5f);
  // Sets up by hand what an in-place reversion looks like while it waits for the play state. The
  // play state is then sent to GameEnd, so the battle ends before the rebuild has done its work.
  node->playState->flag.AddFlag(BattleStatePlay::Flag::WaitRequest);
  node->state().SetState(static_cast<int32_t>(State::ReversionInstant));
  Frames(1);
  node->playState->state().SetState(static_cast<int32_t>(BattleStatePlay::State::GameEnd));
  // Either state is accepted, because the controller may already have gone on from the game end to
  // the result.
  ASSERT_TRUE(RunUntil([&] { return node->IsGameEnd() || In(State::Result); }));
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

// ---- the rebuild

class BattleReversionTest : public BattleStateControllerTest {
 protected:
  // Makes the rebuild directly under the root, with the given values and no state controller.
  // Passing nullopt stands for a reversion without any values. Tests see its end by the killed
  // state of the returned reference.
  NodeRef<BattleReversion> Rebuild(std::optional<SyncValues> values) {
    auto d = std::make_shared<BattleReversionData>();
    d->syncValue = std::move(values);
    NodeRef<BattleReversion> r = MakeNode<BattleReversion>(*world.root, nullptr);
    r->Setup(&controller, d);
    return r;
  }
  static std::optional<FieldObject> Keep(FieldObject r) { return r; }
};

TEST_F(BattleReversionTest, KillsUpdatesAndSummonsOneAtATimeThenTheOwnHandFirst) {
  ASSERT_TRUE(Unit(41, 2, 2, false) && Unit(42, 3, 3, true));
  world.w.host.Seconds(1.5);
  SyncValues v;
  // The field holds 41 and 42, the values name 41, 43 and 44. So 41 stays and takes over Life 1,
  // 42 is missing and is removed, and 43 and 44 are new, which gives two summons.
  FieldObject kept = Record(41, 2, 2, false);
  kept.Life = 1;
  v.FieldObjects = std::vector<std::optional<FieldObject>>{kept, Record(43, 1, 3, false), Record(44, 3, 1, true)};
  HandCardData own, other;
  own.UID = 501;
  own.PlayerId = kRulesOwn;
  other.UID = 601;
  other.PlayerId = kRulesOpp;
  // The opponent's hand is listed first on purpose, to show that the own hand is played first
  // whatever the order in the values.
  v.HandCards = std::vector<std::optional<HandCardData>>{other, own};
  NodeRef<BattleReversion> r = Rebuild(v);

  // A count of one means the first summon has begun. Updating and removing are already over by
  // then, so both can be checked here.
  ASSERT_TRUE(RunUntil([&] { return r->count == 1; }));
  EXPECT_EQ(manager->FindFieldByUID(41)->GetFieldObject()->Life, 1);
  EXPECT_EQ(manager->fieldObjectManager()->mortuary().Find(42) != nullptr || !manager->FindFieldByUID(42), true);
  EXPECT_EQ(r->summons.size(), 2u);
  ASSERT_TRUE(r->summon);
  // The set-up may already be done on this frame. If it is not, one more frame must not raise the
  // count unless the set-up has finished meanwhile.
  if (!r->summon->IsSetupDone()) {
    Frames(1);
    EXPECT_TRUE(r->count == 1 || r->summon->IsSetupDone()) << "the next waits for this one's set-up";
  }
  ASSERT_TRUE(RunUntil([&] { return !actions->played.empty(); }, 300));
  EXPECT_EQ(r->count, 2);
  ASSERT_NE(manager->FindFieldByUID(43), nullptr);
  ASSERT_NE(manager->FindFieldByUID(44), nullptr);

  auto hands = actions->Of<BattleCardReversionData>(BattleCardActionType::Reversion);
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_FALSE(hands[0]->isOpponent);
  ASSERT_EQ(hands[0]->handCards.size(), 1u);
  EXPECT_EQ(hands[0]->handCards[0].UID, 501);
  Frames(3);
  // Three more frames bring no second record, because the own hand's action is still held busy.
  EXPECT_EQ(actions->played.size(), 1u) << "the opponent's hand waits for the own";
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return actions->played.size() == 2; }));
  hands = actions->Of<BattleCardReversionData>(BattleCardActionType::Reversion);
  EXPECT_TRUE(hands[1]->isOpponent);
  EXPECT_EQ(hands[1]->handCards[0].UID, 601);
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return r.killed(); }));
  EXPECT_TRUE(Logged("EventNotify:OnBeginPhase"));
  EXPECT_EQ(ownPanel.calls, (std::vector<std::string>{"SetTurnEndButton:on", "UpdateSpecialGauge"}));
  EXPECT_EQ(opponentPanel.calls, std::vector<std::string>{"UpdateSpecialGauge"});
}

// Empty values and no values at all must end alike: the unit on the field is removed, nothing is
// summoned and the own HP of 20 stays. Two card actions still follow each other, so busy has to be
// cleared twice before the rebuild ends.
TEST_F(BattleReversionTest, NoUnitsOrNoValuesRemoveEveryUnitAndSummonNothing) {
  for (bool withValues : {true, false}) {
    SCOPED_TRACE(withValues);
    ASSERT_TRUE(Unit(withValues ? 51 : 52, 2, 2, false));
    world.w.host.Seconds(1.5);
    data.playerBattleData.UpdatePlayerStatus(PlayerStatus{.PlayerId = kRulesOwn, .Hp = 20});
    NodeRef<BattleReversion> r = Rebuild(withValues ? std::optional<SyncValues>(SyncValues{}) : std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return actions->busy; }));
    EXPECT_EQ(manager->fieldObjectManager()->permanents().Values().size(), 0u);
    EXPECT_TRUE(r->summons.empty());
    actions->busy = false;
    ASSERT_TRUE(RunUntil([&] { return actions->busy; }));
    actions->busy = false;
    ASSERT_TRUE(RunUntil([&] { return r.killed(); }));
    EXPECT_EQ(data.playerBattleData.GetHP(), 20) << "nothing is applied";
    actions->played.clear();
  }
}

// Of the three effects the two of type 43 each give a NoSelection buff, and the one of type 19
// gives none of that kind. The log therefore counts two, while the avatar shows just the first,
// 9001. The empty entry in the skill list must be passed over, and the own avatar stays without
// buffs.
TEST_F(BattleReversionTest, EachNoSelectionEffectGivesTheAvatarOneBuff) {
  PlayerStatus status;
  status.PlayerId = kRulesOpp;
  AffectedSkill skill;
  skill.Effects = std::vector<std::optional<AffectedSkillEffect>>{
      AffectedSkillEffect{.Type = 43, .Sid = 9001}, AffectedSkillEffect{.Type = 19, .Sid = 9002},
      AffectedSkillEffect{.Type = 43, .Sid = 9003}};
  status.AffectedSkills = std::vector<std::optional<AffectedSkill>>{skill, std::nullopt};
  NodeRef<BattleReversion> r = Rebuild(SyncValues{});
  r->SetPlayerBuffs(status, true);
  FieldBuffOwner* buffs = Avatar(true)->buffOwner();
  ASSERT_NE(buffs, nullptr);
  // One buff per effect is given; the avatar shows a singleton type once.
  EXPECT_EQ(world.w.host.log().Count("AddBuff:[NoSelection]"), 2u);
  EXPECT_EQ(buffs->GetBuffIds(), std::vector<int32_t>{9001});
  EXPECT_TRUE(Avatar(false)->buffOwner()->GetBuffIds().empty());
}

}  // namespace state_controller_test

}  // namespace
