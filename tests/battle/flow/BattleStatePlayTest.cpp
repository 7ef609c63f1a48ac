#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedTutorialServer.h"
#include "StepCommandViews.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/BattleDirector.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleSelectManager.h"
#include "battle/flow/BattleStatePlay.h"
#include "battle/flow/BattleStatusCode.h"
#include "battle/rules/BattleActionShareController.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/FieldManagerWorld.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleLogManager.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "core/korvet/CacheManager.h"
#include "features/story/orn/OrnInterpreter.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "ui/screens/PendingPresenter.h"

namespace {

using namespace Vantor;
using namespace Vantor::Tests;
using CommandType = BattleDirector::CommandType;
using PlayFlag = BattleStatePlay::Flag;
using Texts = std::vector<std::string>;

// Busy from the moment something is queued until the test says the direction has played.
class StepDirector : public BattleDirector {
 public:
  using BattleDirector::BattleDirector;
  using BattleDirector::Add;
  // Only the command type is kept and the payload is ignored, so tests can check the order of
  // directions but not their contents. Overriding one Add would hide the base class's other
  // overloads; the using-declaration above keeps them callable.
  void Add(CommandType type, std::any) override {
    added.push_back(type);
    busy = true;
  }
  // Nothing here clears busy: a test that never sets it to false holds the state at this direction
  // for good.
  bool IsDone() const override { return !busy; }
  std::vector<CommandType> added;
  bool busy = false;
};

// The same gate for card movements. It is separate from the director's, so a test can show that a
// summon's card movement must finish before its direction is added.
class StepCardActions : public BattleCardActionManager {
 public:
  using BattleCardActionManager::BattleCardActionManager;
  // The type is read before the move, because data is empty once it has been moved into last.
  void Play(std::shared_ptr<IBattleCardActionData> data) override {
    played.push_back(data->actionType());
    last = std::move(data);
    busy = true;
  }
  bool IsDone() const override { return !busy; }
  std::vector<BattleCardActionType> played;
  std::shared_ptr<IBattleCardActionData> last;
  bool busy = false;
};

// Counts cancels instead of playing them, so a test can tell a card cancelled once from one
// cancelled twice.
class CountingCard : public BattleCard {
 public:
  using BattleCard::BattleCard;
  void PlayCancel() override { ++cancels; }
  int cancels = 0;
};

class CardsByUid : public BattleCardManager {
 public:
  using BattleCardManager::BattleCardManager;
  // An unknown uid gives nullptr rather than an assertion. The returned pointer is borrowed from
  // the map's entry.
  BattleCard* FindCard(int32_t uid) const override {
    auto it = cards.find(uid);
    return it == cards.end() ? nullptr : it->second.get();
  }
  // Tests fill this directly. Reading with operator[] would add an empty entry for a new uid,
  // while FindCard uses find and leaves the map as it is.
  std::map<int32_t, NodeRef<CountingCard>> cards;
};

// Notes the requests it would open instead of opening a screen.
class NotingSelectManager : public BattleSelectManager {
 public:
  using BattleSelectManager::BattleSelectManager;
  std::vector<SelectType> opened;

 protected:
  // The null result means no screen exists to answer the request; the recorded select type is the
  // only trace of the opening.
  NodeRef<IBehaviour> OpenScreen(UIType, const std::shared_ptr<ISelectTarget>& request, TargetMode) override {
    opened.push_back(request->selectType());
    return nullptr;
  }
};

// A turn change cut-in that plays until the test says so.
class CutInUI : public RecordingUI {
 public:
  using RecordingUI::RecordingUI;
  // False from the start, so a turn start stays in its cut-in step until the test flips
  // cutInEnded.
  bool IsTurnChangeEnd() const override { return cutInEnded; }
  bool cutInEnded = false;
};

// The puzzle overlay is a pending screen the test closes.
class OverlayPlay : public BattleStatePlay {
 public:
  using BattleStatePlay::BattleStatePlay;
  NodeRef<PendingPresenter> overlay;
  int opened = 0;

 protected:
  // The raw pointer handed back stays valid through the overlay member. The test closes the screen
  // by invoking onClose on that member, and opened tells "not opened yet" from "opened once".
  IUIPresenter* OpenPuzzleMission() override {
    ++opened;
    overlay = MakeNode<PendingPresenter>(*this, nullptr, UISetting{});
    return overlay.get();
  }
};

// One action text: the envelope around its result body.
std::string Action(int id, int target, const std::string& result) {
  // The result is pasted in verbatim, so it must already be JSON text. Action(50, 0, "{}") gives
  // {"i":50,"o":1,"s":1,"t":0,"a":1,"r":{}}, which the faulty-message test uses for an id the
  // reader does not know.
  return R"({"i":)" + std::to_string(id) + R"(,"o":1,"s":1,"t":)" + std::to_string(target) + R"(,"a":1,"r":)" +
         result + "}";
}
// Draw(10, 301) yields action 1 with {"p":10,"u":301,"s":1}. The discard test passes state 2 to
// get a card that is logged as handed over.
std::string Draw(int player, int uid, int state = 1) {
  return Action(1, 3, R"({"p":)" + std::to_string(player) + R"(,"u":)" + std::to_string(uid) + R"(,"s":)" +
                          std::to_string(state) + "}");
}
// No card movement or direction belongs to this action, so it takes effect as soon as its turn
// comes. That makes it a good witness: if mana has changed, the reader got this far.
std::string ManaAdd(int player, int mana, int max) {
  return Action(6, 0, R"({"p":)" + std::to_string(player) + R"(,"m":)" + std::to_string(mana) + R"(,"x":)" +
                          std::to_string(max) + "}");
}
// `from` decides how the summon plays: with 0 (the hand) the card moves first and the direction
// follows, with 1 there is only the direction. The unit's "c" is derived from the uid, so uid 7
// gets 507 and differs from its card id 50.
std::string Summon(int player, int uid, int cardId, int from) {
  const std::string unit = R"({"u":)" + std::to_string(uid) + R"(,"c":)" + std::to_string(500 + uid) + R"(,"r":)" +
                           std::to_string(cardId) + R"(,"o":1,"v":1,"l":2,"m":2,"t":2,"x":2,"y":2,"p":)" +
                           std::to_string(player) + R"(,"a":0,"n":false,"s":[]})";
  return Action(2, 2, R"({"o":)" + unit + R"(,"c":2,"t":)" + std::to_string(from) + "}");
}
// The envelope's target 1 goes with an attack on a player. The faulty-message test sends the same
// action id with target 3 and expects it to be refused.
std::string PlayerAttack(int from, int toPlayer) {
  return Action(4, 1, R"({"f":)" + std::to_string(from) + R"(,"t":)" + std::to_string(toPlayer) + R"(,"d":2})");
}
// This action still plays after the battle end message has been noted, when draws and mana are
// skipped.
std::string GameEnd(int winner, int loser) {
  return Action(9, 0, R"({"p":)" + std::to_string(winner) + R"(,"l":)" + std::to_string(loser) + R"(,"r":1})");
}

// Puts the play state on top of the rules world, with every collaborator it waits for replaced by
// one the test controls.
class BattleStatePlayTest : public FieldManagerWorld {
 protected:
  void SetUp() override {
    // The base set-up comes first because everything below uses its world, controller and queue.
    FieldManagerWorld::SetUp();
    // The play state reaches the connection through the VM.
    manager->queue = nullptr;
    world.w.vm->SetBattleMessageManager(queue);
    // An existing cache is kept; one is created only if the world has none, since Start writes the
    // battle type into it.
    if (!world.w.vm->cache) world.w.vm->cache = std::make_shared<CacheManager>();
    director = MakeNode<StepDirector>(*world.root, nullptr);
    cards = MakeNode<CardsByUid>(*world.root, nullptr);
    actions = MakeNode<StepCardActions>(*world.root, nullptr);
    actions->cardManager = cards.get();
    select = MakeNode<NotingSelectManager>(*world.root, nullptr);
    select->Setup(&controller);
    ui.timerPresenter = &timer;
    controller.battleDirector = director.get();
    controller.cardActionManager = actions.get();
    controller.battleSelectManager = select.get();
    controller.battleLogManager = &log;
  }
  // The connection is detached from the VM before the base class takes the world down.
  void TearDown() override {
    world.w.vm->SetBattleMessageManager(nullptr);
    FieldManagerWorld::TearDown();
  }

  // P lets a test start a subclass such as OverlayPlay and get it back with its own type, while
  // the play member keeps a reference to the same node for the fixture.
  template <class P = BattleStatePlay>
  P& Start(std::optional<BattleConstDefines::BattleType> type = std::nullopt) {
    // The battle type has to be in the cache before Setup and the first frame, so that it is there
    // whenever the state looks it up. Without a type nothing is written.
    if (type) {
      auto cache = std::make_shared<BattleMatchCache>();
      cache->battleType = *type;
      world.w.vm->cache->Set(CacheKey::BattleMatch, cache);
    }
    NodeRef<P> node = MakeNode<P>(*world.root, &controller);
    play = node;
    node->Setup();
    return *node;
  }

  // A battle message for the queue, numbered in order; `hp` marks the message's synchronised values.
  BattleMessageData Message(SvCallID call, std::vector<int64_t> args, Texts texts = {}, int hp = 0,
                            int32_t status = 10001) {
    BattleMessageData m;
    // Copied before the PlayerStatus below, whose local name hides the status parameter inside
    // that block.
    m.StatusCode = status;
    SvCall sv;
    sv.CallID = static_cast<int32_t>(call);
    sv.Args = std::move(args);
    m.SvCall = sv;
    std::vector<std::optional<std::string>> list(texts.begin(), texts.end());
    m.Messages = list;
    // With hp 0 the message has no Updated part at all, so own HP does not move and a test must
    // wait for something else. With hp 15, Hp() goes to 15 when the message ends.
    if (hp > 0) {
      SyncValues values;
      PlayerStatus status;
      status.PlayerId = kRulesOwn;
      status.Hp = hp;
      values.PlayerStatues = std::vector<std::optional<PlayerStatus>>{status};
      m.Updated = values;
    }
    return m;
  }
  // Each push takes the next sequence number, starting from 1. The handler id is the same for all
  // of them, whatever the call, because the SvCall inside the body decides what the state does;
  // log lines that print the handler therefore say TurnStart even for a Play.
  void Push(BattleMessageData m) {
    m.MessageSeq = ++seq;
    ResponseMessage r;
    r.HandlerID = static_cast<int32_t>(MessageHandlerID::TurnStart);
    r.Body = Serializer::Serialize(m);
    queue->responseMessageQueue.push_back(std::move(r));
  }
  // The frame limit turns a stalled state into a failed assertion instead of an endless loop.
  bool RunUntil(const std::function<bool()>& done, int frames = 30) { return world.w.host.RunUntil(done, frames); }
  // Used mostly for negative checks: let some frames pass, then assert that nothing moved on.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.w.host.Frame();
  }
  int Hp() const { return data.playerBattleData.GetHP(); }
  int Mana() const { return data.playerBattleData.GetMana(); }
  // Counts exact matches of the recorded text including its arguments, so "OpenTurnChange:own:3"
  // does not count a change to turn 4.
  size_t Calls(const std::string& call) const { return std::count(ui.calls.begin(), ui.calls.end(), call); }
  bool Logged(const std::string& text) { return world.w.host.log().Contains(text); }
  // The published battle log's main and sub entries as "kind:player:card".
  std::vector<std::string> PublishedEntries() const {
    // Entries that are not a plain BattleLog fail the cast and are left out.
    std::vector<std::string> out;
    for (const IBattleLogPtr& entry : log.executeLogList())
      if (const auto* e = dynamic_cast<const BattleLog*>(entry.get()))
        out.push_back(Korvet::Format("{0}:{1}:{2}", e->LogType, e->PlayerID, e->CardID));
    return out;
  }

  NodeRef<StepDirector> director;
  NodeRef<CardsByUid> cards;
  NodeRef<StepCardActions> actions;
  NodeRef<NotingSelectManager> select;
  NodeRef<RecordingTimer> timerNode = MakeNode<RecordingTimer>(*world.root);
  // Members are initialised in declaration order, so timerNode has to stay above this reference,
  // which binds to its node.
  RecordingTimer& timer = *timerNode;
  BattleLogManager log{&controller};
  // Holds the state started last; a second Start replaces the reference.
  NodeRef<BattleStatePlay> play;
  int32_t seq = 0;
};

// A turn through the tutorial connection from the battle peer's script: each action starts only after the
// previous one's card movement or direction, the values come after the last, and the battle end leaves
// the connection and ends the phase at the next dequeue.
TEST_F(BattleStatePlayTest, ScriptedTurnPlaysEachActionAfterThePreviousOneAndEndsTheBattle) {
  // Four messages in order: turn start (player 10, time 5000, turn 3), a play with four actions
  // and synchronised values, a turn end, and the battle end won by 10. The play's values set HP 17
  // and mana 3 of 4; its ManaAdd sets the same mana earlier, so HP is what shows when the values
  // arrive.
  auto server = BattlePeer::ScriptedTutorialServer::FromJson(R"({"onOpen": [
      {"send": {"HandlerID": 9, "Record": "BattleMessageData",
                "Body": {"c": 10001, "s": "auto", "l": {"c": 3, "a": [10, 5000, 3, 2]}}}},
      {"send": {"HandlerID": 9, "Record": "BattleMessageData",
                "Body": {"c": 10001, "s": "auto", "l": {"c": 4, "a": [9000]},
                         "u": {"t": [{"i": 10, "h": 17, "m": 3, "x": 4}]},
                         "m": [)" + Draw(10, 301) + "," + ManaAdd(10, 3, 4) + "," +
                                                              Summon(10, 7, 50, 0) + "," + PlayerAttack(7, 20) + R"(]}}},
      {"send": {"HandlerID": 9, "Record": "BattleMessageData", "Body": {"c": 10001, "s": "auto", "l": {"c": 9}}}},
      {"send": {"HandlerID": 9, "Record": "BattleMessageData",
                "Body": {"c": 10001, "s": "auto", "l": {"c": 10, "a": [10]}, "m": [)" + GameEnd(10, 20) + R"(]}}}
    ]})");
  queue->Setup(BattleServerType::Tutorial, std::make_shared<TutorialBattleServerConnectionBuilder>(server), kRulesOwn);
  queue->ConnectToMatching("ws://127.0.0.1/", "token");
  // Registered with the controller only so that the battle end can be seen to kill it and clear
  // the controller's pointer.
  NodeRef<BattleActionShareController> share = MakeNode<BattleActionShareController>(*world.root, nullptr, &controller);
  controller.actionShareController = share.get();
  BattleStatePlay& state = Start();
  // Setup alone leaves the state waiting; no message is taken before a frame runs.
  EXPECT_TRUE(state.IsWait());
  EXPECT_FALSE(state.IsPlayingAction());

  // The turn start has no actions: it ends with the frame that took it (the cut-in is over at once).
  ASSERT_TRUE(RunUntil([&] { return Calls("OpenTurnChange:own:3") == 1; }));
  EXPECT_EQ(data.turnCount(), 3);
  EXPECT_EQ(Calls("SetTurnChange:5000"), 1u);
  // The gauges of both panels follow the end of the turn start's message.
  EXPECT_EQ(ownPanel.calls, (std::vector<std::string>{"SetTurnEndButton:off", "UpdateSpecialGauge"}));
  EXPECT_EQ(opponentPanel.calls, std::vector<std::string>{"UpdateSpecialGauge"});

  ASSERT_TRUE(RunUntil([&] { return actions->played.size() == 1; }));
  EXPECT_EQ(actions->played[0], BattleCardActionType::Draw);
  EXPECT_EQ(Calls("SetTurnStart:active:3"), 1u);
  EXPECT_TRUE(Logged("  == SvCallID Play =="));
  EXPECT_EQ(timer.endTime, 9000);
  EXPECT_TRUE(timer.forced);
  EXPECT_TRUE(state.IsPlayingAction());
  // Five frames pass with the draw still busy. The ManaAdd behind it needs no direction of its
  // own, so mana staying at 0 shows that the reader itself is held.
  Frames(5);
  EXPECT_EQ(Mana(), 0) << "the mana waits for the draw";
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return Mana() == 3; }));
  EXPECT_EQ(data.playerBattleData.MaxMana(), 4);

  // The summon from the hand moves the card first, then plays its direction.
  ASSERT_TRUE(RunUntil([&] { return actions->played.size() == 2; }));
  EXPECT_EQ(actions->played[1], BattleCardActionType::Summon);
  EXPECT_EQ(std::static_pointer_cast<BattleCardSummonActionData>(actions->last)->cardId, 50);
  // The card movement is still running, so the summon's direction must not have been added yet.
  Frames(5);
  EXPECT_TRUE(director->added.empty());
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return director->added.size() == 1; }));
  EXPECT_EQ(director->added[0], CommandType::Summon);
  // Same check one step later: while the summon direction plays, the attack behind it is not
  // queued.
  Frames(5);
  EXPECT_EQ(director->added.size(), 1u);
  director->busy = false;
  ASSERT_TRUE(RunUntil([&] { return director->added.size() == 2; }));
  EXPECT_EQ(director->added[1], CommandType::PlayerAttack);
  EXPECT_EQ(Hp(), 20) << "the values wait for the last action";
  director->busy = false;
  ASSERT_TRUE(RunUntil([&] { return Hp() == 17; }));
  // The summon's main entry is in the published log by the time the message's values are in.
  const std::vector<std::string> entries = PublishedEntries();
  EXPECT_NE(std::find(entries.begin(), entries.end(), "Main_Summon:10:50"), entries.end());

  // The turn end message has nothing to play, so the state goes on to the battle end without the
  // test releasing anything.
  ASSERT_TRUE(RunUntil([&] { return Calls("SetTurnEnd") == 1; }));
  ASSERT_TRUE(RunUntil([&] { return director->added.size() == 3; }));
  EXPECT_EQ(director->added[2], CommandType::BattleEnd);
  EXPECT_FALSE(world.w.vm->battleMessageManager()) << "the battle end removes the connection";
  EXPECT_TRUE(share.killed());
  EXPECT_EQ(controller.actionShareController, nullptr);
  EXPECT_EQ(data.winnerPlayerID, 10);
  // Two different stages: IsGameEnded holds while the end direction is still playing, IsGameEnd
  // only after it has finished and the next dequeue has ended the phase. At that point the first
  // goes back to false.
  EXPECT_TRUE(state.IsGameEnded());
  EXPECT_FALSE(state.IsGameEnd());
  director->busy = false;
  ASSERT_TRUE(RunUntil([&] { return state.IsGameEnd(); }));
  EXPECT_FALSE(state.IsGameEnded());
}

TEST_F(BattleStatePlayTest, TheTurnStartReadsItsActionsOnceTheCutInHasPlayed) {
  // Replaces the fixture's presenter, whose cut-in counts as over at once and would hide the wait
  // being tested.
  NodeRef<CutInUI> cutIn = MakeNode<CutInUI>(*world.root);
  controller.uiPresenter = cutIn.get();
  Start();
  Push(Message(SvCallID::TurnStart, {20, 100, 4, 2}, {ManaAdd(20, 3, 3)}, 14));
  ASSERT_TRUE(RunUntil([&] { return !cutIn->calls.empty(); }));
  EXPECT_EQ(cutIn->calls, (std::vector<std::string>{"SetTurnChange:100", "OpenTurnChange:opponent:4"}));
  EXPECT_TRUE(data.opponentBattleData.IsActive());
  // The turn is already the opponent's, but the mana action is not read while the cut-in runs.
  Frames(5);
  EXPECT_EQ(data.opponentBattleData.GetMana(), 0);
  cutIn->cutInEnded = true;
  ASSERT_TRUE(RunUntil([&] { return Hp() == 14; }));
  EXPECT_EQ(data.opponentBattleData.GetMana(), 3);
  EXPECT_TRUE(Logged("  TurnStartState No Active!!! ## Player.ID = 10"));
  // The fixture's presenter goes back in before the local cut-in node leaves scope, so the
  // controller is not left pointing at it during tear-down.
  controller.uiPresenter = &ui;
}

TEST_F(BattleStatePlayTest, WaitRequestIsHonouredOnlyAtTheNextDequeue) {
  BattleStatePlay& state = Start();
  Push(Message(SvCallID::Play, {1}, {Draw(10, 301)}, 15));
  Push(Message(SvCallID::Play, {1}, {}, 14));
  ASSERT_TRUE(RunUntil([&] { return actions->played.size() == 1; }));
  // Raised in the middle of the first message, whose draw is still busy. The request stays pending
  // until that message has ended with HP 15, then turns into Waiting for one frame, and the second
  // message brings HP 14 in the frame after.
  state.flag.AddFlag(PlayFlag::WaitRequest);
  Frames(3);
  EXPECT_FALSE(state.flag.HasFlag(PlayFlag::Waiting)) << "a message being played is finished first";
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return state.flag.HasFlag(PlayFlag::Waiting); }));
  EXPECT_EQ(Hp(), 15);
  EXPECT_FALSE(state.flag.HasFlag(PlayFlag::WaitRequest));
  EXPECT_EQ(queue->responseMessageQueue.size(), 1u) << "nothing is taken in the waiting frame";
  EXPECT_TRUE(state.IsWait());
  Frames(1);
  EXPECT_EQ(Hp(), 14);
}

TEST_F(BattleStatePlayTest, AfterTheBattleEndMessageOnlyTheFinalActionsPlay) {
  Start();
  // Set by hand, as if the battle end had already been received. Of the three actions, the draw
  // and the mana are passed over and only the game end reaches the director, yet the message still
  // applies its HP.
  data.flag.AddFlag(BattleDataManager::Flag::HasBattleEndMessage);
  Push(Message(SvCallID::Play, {1}, {Draw(10, 301), ManaAdd(10, 5, 5), GameEnd(20, 10)}, 12));
  ASSERT_TRUE(RunUntil([&] { return !director->added.empty(); }));
  EXPECT_TRUE(actions->played.empty());
  EXPECT_EQ(Mana(), 0);
  EXPECT_EQ(director->added, std::vector<CommandType>{CommandType::BattleEnd});
  // Open screens are closed once, and the special confirm with them, before the test releases the
  // end direction.
  EXPECT_EQ(ui.closed, 1);
  EXPECT_EQ(Calls("CloseSpecialActiveConfirm"), 1u);
  director->busy = false;
  ASSERT_TRUE(RunUntil([&] { return Hp() == 12; }));
}

TEST_F(BattleStatePlayTest, ReplayOpensTheControlsOnceAndQueuesNoSelection) {
  BattleStatePlay& state = Start(BattleConstDefines::BattleType::Replay);
  const std::string request = R"({"s":1,"e":true,"x":3,"y":5,"tc":1001,"is":{"u":7,"s":31},"p":[10,20],"u":[5,6,7]})";
  Push(Message(SvCallID::TurnStart, {10, 100, 1, 1}));
  // Carries no HP of its own, so the turn start after it marks the end: HP 9 proves that the
  // selection was passed over without stalling the replay.
  BattleMessageData choice = Message(SvCallID::SkillSelectTarget, {});
  choice.SvCall->EtcArgs = std::vector<std::optional<std::string>>{request};
  Push(choice);
  Push(Message(SvCallID::TurnStart, {20, 200, 2, 1}, {}, 9));
  ASSERT_TRUE(RunUntil([&] { return Hp() == 9; }));
  // Two turn starts were played but the controls opened once; the FirstTurn flag records that it
  // has been done.
  EXPECT_EQ(Calls("OpenReplayControll"), 1u);
  EXPECT_TRUE(state.flag.HasFlag(PlayFlag::FirstTurn));
  EXPECT_TRUE(select->opened.empty());
  EXPECT_TRUE(select->commands.empty());
}

TEST_F(BattleStatePlayTest, OutsideAReplayTheSelectionIsQueued) {
  Start();
  BattleMessageData choice = Message(SvCallID::SkillSelectTarget, {});
  // The same request text as in the replay test, so the battle type alone makes the difference
  // between queuing and ignoring it.
  choice.SvCall->EtcArgs = std::vector<std::optional<std::string>>{
      R"({"s":1,"e":true,"x":3,"y":5,"tc":1001,"is":{"u":7,"s":31},"p":[10,20],"u":[5,6,7]})"};
  Push(choice);
  ASSERT_TRUE(RunUntil([&] { return !select->opened.empty(); }));
  EXPECT_EQ(select->opened, std::vector<SelectType>{SelectType::FieldObject});
}

TEST_F(BattleStatePlayTest, WeekendChallengeWaitsThenRaisesTheRuleAndPlaysTheSameTurnStart) {
  BattleStatePlay& state = Start(BattleConstDefines::BattleType::WeekEndChallenge);
  Push(Message(SvCallID::TurnStart, {10, 100, 1, 1}, {}, 11));
  // Taken, then 1.0 s in the weekend step: not more than 1.2 s yet.
  for (int i = 0; i < 6; ++i) world.w.host.Frame(0.25);
  EXPECT_EQ(Calls("OpenTurnChange:own:1"), 0u);
  EXPECT_FALSE(ui.flags.HasFlag(BattleUIPresenterFlag::OnRuleFirst));
  // The seventh quarter second brings the step to 1.25 s, past the 1.2 s limit. Raising the rule,
  // opening the turn change and applying HP 11 all happen within this one frame, so the turn start
  // is not delayed further.
  world.w.host.Frame(0.25);
  EXPECT_EQ(Hp(), 11);
  EXPECT_TRUE(ui.flags.HasFlag(BattleUIPresenterFlag::OnRuleFirst));
  EXPECT_EQ(Calls("OpenTurnChange:own:1"), 1u);
  EXPECT_TRUE(state.flag.HasFlag(PlayFlag::WeekEndChallenge));
  // The rule step is once per battle.
  Push(Message(SvCallID::TurnStart, {20, 100, 2, 1}, {}, 10));
  // Three frames, far less than the rule's wait, are enough for the second turn start because the
  // flag is already set.
  ASSERT_TRUE(RunUntil([&] { return Hp() == 10; }, 3));
}

TEST_F(BattleStatePlayTest, PuzzleWaitsForTheMissionOverlayToClose) {
  auto& state = Start<OverlayPlay>(BattleConstDefines::BattleType::Puzzle);
  Push(Message(SvCallID::TurnStart, {10, 100, 1, 1}, {}, 11));
  for (int i = 0; i < 6; ++i) world.w.host.Frame(0.25);
  EXPECT_EQ(state.opened, 0) << "not before 1.2 s";
  world.w.host.Frame(0.25);
  ASSERT_EQ(state.opened, 1);
  // Time no longer matters once the overlay is open: however many frames pass, the turn start is
  // held and HP stays at 20.
  Frames(10);
  EXPECT_EQ(Calls("OpenTurnChange:own:1"), 0u);
  EXPECT_EQ(Hp(), 20);
  // Closing the overlay is the only thing that lets the held turn start continue, and it does so
  // without being sent again.
  state.overlay->onClose().Invoke(nullptr);
  ASSERT_TRUE(RunUntil([&] { return Hp() == 11; }, 3));
  EXPECT_EQ(Calls("OpenTurnChange:own:1"), 1u);
  EXPECT_TRUE(state.flag.HasFlag(PlayFlag::PuzzleMission));
}

TEST_F(BattleStatePlayTest, TurnEndInsideAPlayStillReadsThatMessagesActions) {
  BattleStatePlay& state = Start();
  Push(Message(SvCallID::TurnEnd, {}, {ManaAdd(20, 2, 6)}, 13));
  ASSERT_TRUE(RunUntil([&] { return Hp() == 13; }));
  // The mana and the values both arrive, so a turn end goes through the action reader like a play
  // does, in addition to updating the turn display.
  EXPECT_EQ(data.opponentBattleData.GetMana(), 2);
  EXPECT_EQ(Calls("SetTurnEnd"), 1u);
  EXPECT_EQ(ownPanel.calls, (std::vector<std::string>{"SetTurnEndButton:off"}));
  EXPECT_TRUE(state.IsWait());
}

TEST_F(BattleStatePlayTest, SyncCountDownShowsTheOpponentGaugeInTheOpponentsTurn) {
  Start();
  data.UpdatePlayerActive(kRulesOpp);
  Push(Message(SvCallID::SyncCountDown, {7777}, {}, 12));
  ASSERT_TRUE(RunUntil([&] { return Hp() == 12; }));
  EXPECT_EQ(opponentPanel.calls, (std::vector<std::string>{"SetOpponentTimer:show:7777"}));
  // The own timer is untouched: the active player decides which of the two displays gets the time.
  EXPECT_EQ(timer.endTime, 0);

  data.UpdatePlayerActive(kRulesOwn);
  Push(Message(SvCallID::SyncCountDown, {8888}, {}, 11));
  ASSERT_TRUE(RunUntil([&] { return Hp() == 11; }));
  EXPECT_EQ(timer.endTime, 8888);
  // Still the one call from the opponent's turn, so the own countdown did not reach the opponent's
  // gauge.
  EXPECT_EQ(opponentPanel.calls.size(), 1u);
}

TEST_F(BattleStatePlayTest, ACountDownEndingAfter2038KeepsItsWholeTimestamp) {
  Start();
  data.UpdatePlayerActive(kRulesOwn);
  // 2039-09-20: past the last second a signed 32-bit count holds.
  const int64_t end = 2200000000;
  Push(Message(SvCallID::SyncCountDown, {end}, {}, 11));
  ASSERT_TRUE(RunUntil([&] { return Hp() == 11; }));
  EXPECT_EQ(timer.endTime, end);
}

TEST_F(BattleStatePlayTest, RefusedSummonsCancelEveryCardAndDropTheMessage) {
  Start();
  for (int uid : {1, 2, 3}) cards->cards[uid] = MakeNode<CountingCard>(*world.root, nullptr);
  // With this status code the texts are refusals, not actions. The second has no uid and is
  // skipped with a log line, which must not stop the ones behind it; the fourth has no reason and
  // is logged with an empty one. The message's own HP 5 is never waited for, because the message
  // is dropped.
  Push(Message(SvCallID::Play, {1},
               {R"({"r":{"u":1,"r":"mana"}})", R"({"r":{"r":"no uid"}})", R"({"r":{"u":2,"r":"space"}})",
                R"({"r":{"u":3}})"},
               5, static_cast<int32_t>(BattleStatusCode::E_Summon_NotEnoughMana)));
  Push(Message(SvCallID::Play, {1}, {}, 6));
  ASSERT_TRUE(RunUntil([&] { return Hp() == 6; }));
  for (int uid : {1, 2, 3}) EXPECT_EQ(cards->cards[uid]->cancels, 1) << uid;
  EXPECT_TRUE(Logged("## Summon Error UID = 1:mana"));
  EXPECT_TRUE(Logged("## Summon Error UID = 2:space"));
  EXPECT_TRUE(Logged("## Summon Error UID = 3:"));
  EXPECT_TRUE(Logged("## Summon Error skipped"));
  EXPECT_TRUE(Logged("State MessageError"));
}

// A story message without a scenario goes straight to the skip, sends it and still plays its actions.
TEST_F(BattleStatePlayTest, StageEventSkipReadsTheMessagesActions) {
  auto server = BattlePeer::ScriptedTutorialServer::FromJson("{}");
  queue->Setup(BattleServerType::Tutorial, std::make_shared<TutorialBattleServerConnectionBuilder>(server), kRulesOwn);
  queue->ConnectToMatching("ws://127.0.0.1/", "token");
  Start();
  // Two mana actions in one message: ending at 5 and not 4 shows that both were read, in order,
  // after the skip.
  Push(Message(SvCallID::StageEvent, {404}, {ManaAdd(20, 4, 4), ManaAdd(20, 5, 5)}, 8));
  ASSERT_TRUE(RunUntil([&] { return Hp() == 8; }));
  EXPECT_EQ(data.opponentBattleData.GetMana(), 5);
  EXPECT_TRUE(Logged("Stage Event id=404"));
  EXPECT_TRUE(Logged("  State.StageEvent Skip"));
  ASSERT_TRUE(RunUntil([&] { return !server->received().empty(); }));
  EXPECT_EQ(server->received()[0].HandlerID, static_cast<int32_t>(MessageHandlerID::StorySkip));
}

TEST_F(BattleStatePlayTest, TheEndOfAMessageDeletesUnitsAndHandCardsButNotCemeteryEntries) {
  Start();
  ASSERT_NE(Unit(41, 2, 2, true), nullptr);
  cards->cards[77] = MakeNode<CountingCard>(*world.root, nullptr);
  BattleMessageData m = Message(SvCallID::Play, {1});
  // Each entry pairs an object type with a uid: type 1 removes unit 41 from the field, type 2 the
  // hand card 77, and type 3, a cemetery entry, is left alone.
  m.Deleted = std::vector<std::optional<DeletedValue>>{DeletedValue{1, 41}, DeletedValue{2, 77}, DeletedValue{3, 5}};
  Push(m);
  // This message carries no HP, so the card's removal is the signal to wait for.
  ASSERT_TRUE(RunUntil([&] { return !cards->cards[77] || cards->cards[77].killed(); }));
  EXPECT_TRUE(Logged("## BattleState DeleteByObjType UID = 77"));
  EXPECT_FALSE(Logged("DeleteByObjType UID = 5"));
  Frames(2);
  EXPECT_EQ(manager->FindFieldByUID(41), nullptr);
  EXPECT_TRUE(Logged("## Direction Complete"));
}

TEST_F(BattleStatePlayTest, AnAmbushSummonPlaysOnlyItsDirection) {
  Start();
  // `from` is 1 here, so no card leaves a hand: the card actions stay empty and the director gets
  // the summon straight away.
  Push(Message(SvCallID::Play, {1}, {Summon(20, 8, 50, 1)}, 16));
  ASSERT_TRUE(RunUntil([&] { return !director->added.empty(); }));
  EXPECT_TRUE(actions->played.empty());
  EXPECT_EQ(director->added, std::vector<CommandType>{CommandType::Summon});
  director->busy = false;
  ASSERT_TRUE(RunUntil([&] { return Hp() == 16; }));
}

// The server's faults the battle used to stall or read past: each is logged, and the battle goes on.
TEST_F(BattleStatePlayTest, FaultyMessagesAreLoggedAndTheBattleGoesOn) {
  // `applied` separates faults inside a message, which still ends through the reader and applies
  // its values, from a call missing a required argument, which is dropped whole.
  struct Case {
    const char* name;
    SvCallID call;
    std::vector<int64_t> args;
    Texts texts;
    const char* logged;
    bool applied;  // the message's values are applied (it ended through the reader)
    std::optional<std::string> etc = std::nullopt;
  };
  const std::vector<Case> cases = {
      {"server error action", SvCallID::Play, {1}, {Action(99, 0, "{}")}, "Has Error", true},
      {"unknown action id", SvCallID::Play, {1}, {Action(50, 0, "{}")}, "Unknown Action ID - 50", true},
      {"wait action", SvCallID::Play, {1}, {Action(0, 0, "{}")}, "Unknown Action ID - 0", true},
      {"attack on a hand card", SvCallID::Play, {1}, {Action(4, 3, "{}")},
       "プレイヤーとフィールドオブジェクト以外への攻撃は未対応", true},
      {"action text not JSON", SvCallID::Play, {1}, {"{not json"}, "## Action dropped", true},
      {"record without its keys", SvCallID::Play, {1}, {Action(1, 3, "{}")}, "## Action Draw dropped", true},
      {"turn start without its turn", SvCallID::TurnStart, {10, 100}, {ManaAdd(10, 9, 9)}, "without its argument 2",
       false},
      {"play without its time", SvCallID::Play, {}, {}, "without its argument 0", false},
      {"stage event without its id", SvCallID::StageEvent, {}, {}, "without its argument 0", false},
      {"battle end without its winner", SvCallID::BattleEnd, {}, {}, "without its argument 0", false},
      {"selection not JSON", SvCallID::SkillSelectTarget, {}, {}, "SelectTarget: SkillSelectTarget dropped", true,
       "{not json"},
      {"selection the rules refuse", SvCallID::CounterSelectTarget, {5}, {}, "dropped", true, R"({"s":99})"},
  };
  BattleStatePlay& state = Start();
  // HP drops by one per case even when it is not applied, so each expected value is new. The first
  // six cases bring own HP from 19 to 14; the next four carry 13 to 10 and are dropped, leaving it
  // at 14; the last two set 9 and 8.
  int hp = 19;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.w.host.log().Clear();
    const int before = Hp();
    BattleMessageData m = Message(c.call, c.args, c.texts, hp);
    if (c.etc) m.SvCall->EtcArgs = std::vector<std::optional<std::string>>{*c.etc};
    Push(m);
    // An empty queue alone is not enough, since the message may have been taken but still be held.
    // All three conditions together mean it is finished.
    ASSERT_TRUE(RunUntil([&] { return queue->responseMessageQueue.empty() && state.IsWait() && !state.battleMessage; }));
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(Hp(), c.applied ? hp : before);
    if (!c.applied) {
      EXPECT_TRUE(Logged("State MessageError"));
    }
    // Also shows that the ManaAdd in the turn start without its turn was not read.
    EXPECT_EQ(Mana(), 0);
    --hp;
  }
  EXPECT_TRUE(director->added.empty());
  EXPECT_TRUE(select->opened.empty());
  EXPECT_TRUE(state.IsWait());
  EXPECT_FALSE(state.IsGameEnded());
}

TEST_F(BattleStatePlayTest, ADiscardNamesTheCardOnlyWhenItsCemeteryRecordArrived) {
  Start();
  BattleMessageData with = Message(SvCallID::Play, {1}, {Draw(10, 301, 2)}, 18);
  // The record is added to a copy of the values Message made, which keeps the HP marker 18. This
  // relies on the non-zero hp: with 0, Updated would be empty and could not be dereferenced.
  SyncValues values = *with.Updated;
  values.CemeteryCards = std::vector<std::optional<CemeteryCardData>>{CemeteryCardData{10, 301, 50}};
  with.Updated = values;
  Push(with);
  Push(Message(SvCallID::Play, {1}, {Draw(10, 302, 2)}, 17));
  ASSERT_TRUE(RunUntil([&] { return actions->played.size() == 1; }));
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return actions->played.size() == 2; }));
  actions->busy = false;
  ASSERT_TRUE(RunUntil([&] { return Hp() == 17; }));
  // Both discards moved a card, but only 301 had a cemetery record saying it is card 50. Card 302
  // had none, so it leaves no entry.
  EXPECT_EQ(PublishedEntries(), std::vector<std::string>{"Main_HandOver:10:50"});
}

TEST_F(BattleStatePlayTest, ViewUIShowsEveryCommandAndAppliesNoValues) {
  StepCommandViews views;
  controller.commandViewManager = &views;
  BattleStatePlay& state = Start();
  BattleMessageData m = Message(SvCallID::ViewUI, {}, {ManaAdd(20, 4, 4)}, 5);
  // Two commands in one message: the second view may open only after the first is no longer
  // viewing.
  m.SvCall->EtcArgs = std::vector<std::optional<std::string>>{R"({"list":[{"t":1001},{"t":1001}]})"};
  Push(m);
  Push(Message(SvCallID::Play, {1}, {}, 6));
  ASSERT_TRUE(RunUntil([&] { return views.opened == 1; }));
  EXPECT_TRUE(state.IsViewUI());
  EXPECT_FALSE(state.IsPlayingAction());
  Frames(3);
  views.viewing = false;
  ASSERT_TRUE(RunUntil([&] { return views.opened == 2; }));
  views.viewing = false;
  ASSERT_TRUE(RunUntil([&] { return Hp() == 6; }));
  // Mana is the witness here, because the ManaAdd(20, 4, 4) in the view message would have made it
  // 4.
  EXPECT_EQ(data.opponentBattleData.GetMana(), 0) << "a view's actions and values are not applied";
}

// A reset while a message is held (a reversion re-entering the phase) keeps the message and takes no other.
TEST_F(BattleStatePlayTest, AMessageHeldAcrossAResetBlocksTheNextOne) {
  BattleStatePlay& state = Start();
  Push(Message(SvCallID::Play, {1}, {Draw(10, 301)}, 15));
  Push(Message(SvCallID::Play, {1}, {}, 14));
  ASSERT_TRUE(RunUntil([&] { return actions->played.size() == 1; }));
  // The draw is still busy, so the first message is held when the state is set up again. It
  // returns to waiting, but the held message keeps the second one in the queue.
  state.Setup();
  Frames(2);
  EXPECT_TRUE(Logged("MessageDequeue Not Null battleMessage.handleID=TurnStart"));
  EXPECT_EQ(queue->responseMessageQueue.size(), 1u);
  EXPECT_TRUE(state.IsWait());
}

TEST_F(BattleStatePlayTest, AStoryPlaysItsSceneThenTheBgmOfBeforeAndTheSkip) {
  auto doc = LoadMiniMaster();
  doc["m_card_list"].push_back({{"i", 50}, {"n", "Totem"}, {"c", 3}, {"co", 2}});
  // Stage event 5 names 900, and the scenario list holds an entry with that id, so unlike the skip
  // test this one does start an interpreter.
  doc["m_stage_battle_event_list"] = nlohmann::json::array({{{"i", 5}, {"s", 1}, {"m", 900}}});
  doc["m_scenario_list"] = nlohmann::json::array({{{"i", 900}, {"a", "battle_story_missing"}}});
  MasterDataManager::SetMasterDataSet(ReadySet(doc));
  auto server = BattlePeer::ScriptedTutorialServer::FromJson("{}");
  queue->Setup(BattleServerType::Tutorial, std::make_shared<TutorialBattleServerConnectionBuilder>(server), kRulesOwn);
  queue->ConnectToMatching("ws://127.0.0.1/", "token");
  world.w.sound->PlayBgm("Battle1", false, 0.0f);
  // One frame lets the request take effect, so that the state finds Battle1 playing and can
  // remember its name.
  world.w.host.Frame();
  ASSERT_EQ(world.w.sound->GetPlayingBGM(), "Battle1");
  BattleStatePlay& state = Start();
  Push(Message(SvCallID::StageEvent, {5}, {ManaAdd(20, 4, 4)}, 7));
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(state.storyInterpreter); }));
  EXPECT_TRUE(state.IsPlayingStory());
  EXPECT_EQ(state.bgmName, "Battle1");
  // The music is stopped while the scene plays, so hearing Battle1 afterwards proves that the
  // state started it again from bgmName.
  world.w.sound->StopBgm();
  // A scene takes longer than a plain message, hence the larger frame limit.
  ASSERT_TRUE(RunUntil([&] { return Hp() == 7; }, 300));
  EXPECT_FALSE(state.storyInterpreter);
  EXPECT_EQ(world.w.sound->GetPlayingBGM(), "Battle1");
  EXPECT_EQ(data.opponentBattleData.GetMana(), 4);
  ASSERT_TRUE(RunUntil([&] { return !server->received().empty(); }));
  EXPECT_EQ(server->received()[0].HandlerID, static_cast<int32_t>(MessageHandlerID::StorySkip));
}

TEST(BattleStatePlayMessage, TakesTheTextsOfItsBodyAndRefusesABodyThatDoesNotDecode) {
  // No fixture runs for this test, so it registers the resolvers itself before serialising.
  Serializer::RegistResolver();
  BattleMessageData data;
  data.StatusCode = 10001;
  // The missing text in the middle is left out of the queue instead of becoming an empty action:
  // three entries in, "a" and "b" out.
  data.Messages = std::vector<std::optional<std::string>>{"a", std::nullopt, "b"};
  SvCall call;
  call.CallID = static_cast<int32_t>(SvCallID::TurnEnd);
  data.SvCall = call;
  ResponseMessage response;
  response.HandlerID = static_cast<int32_t>(MessageHandlerID::TurnStart);
  response.Body = Serializer::Serialize(data);
  const BattleStatePlay::BattleMessage message(response);
  EXPECT_EQ(message.handlerID, MessageHandlerID::TurnStart);
  EXPECT_EQ(message.messageQueue, (std::deque<std::string>{"a", "b"}));
  EXPECT_TRUE(message.IsSvCallID(SvCallID::TurnEnd));
  // A body without an SvCall answers with call id 0 instead of failing.
  EXPECT_EQ(BattleStatePlay::BattleMessage(MessageHandlerID::Result, BattleMessageData{}).GetSvCallID(), 0);
  // One byte that is not a message, and below no body at all: both throw from the constructor, so
  // a half-read message never comes into being.
  response.Body = std::vector<uint8_t>{0xC1};
  EXPECT_ANY_THROW(BattleStatePlay::BattleMessage{response});
  response.Body.reset();
  EXPECT_ANY_THROW(BattleStatePlay::BattleMessage{response});
}

TEST_F(BattleStatePlayTest, ARefusedSummonTextReadsItsUidAndReason) {
  const auto error = BattleStatePlay::ReadSummonError(R"({"r":{"u":12,"r":"NoSpace"}})");
  EXPECT_EQ(error.uid, 12);
  EXPECT_EQ(error.reason, "NoSpace");
  // In turn: no JSON at all, an array, a record without a uid, a uid given as text, and a record
  // without its "r" part. A missing reason is not among them, because it is allowed.
  for (const char* bad : {"", "[1]", R"({"r":{"r":"x"}})", R"({"r":{"u":"12"}})", R"({"u":1})"})
    EXPECT_THROW(BattleStatePlay::ReadSummonError(bad), BattleReadError) << bad;
}

TEST(ScriptedTutorialServer, RefusesTransportStepsAndAnswersRulesByHandler) {
  // Steps are checked while the script is being read, so an unsupported or misspelt one fails at
  // once and not in the middle of a battle.
  EXPECT_THROW(BattlePeer::ScriptedTutorialServer::FromJson(R"({"onOpen": [{"close": 1000}]})"), std::runtime_error);
  EXPECT_THROW(BattlePeer::ScriptedTutorialServer::FromJson(R"({"rules": [{"steps": [{"junk": 4}]}]})"),
               std::runtime_error);
  auto server = BattlePeer::ScriptedTutorialServer::FromJson(
      R"({"rules": [{"handlerId": 27, "steps": [{"echo": true}, {"delayMs": 5}]}, {"frame": 2, "steps": [{"send": {"HandlerID": 4}}]}]})");
  std::vector<int32_t> answers;
  auto respond = [&](ResponseMessage m) { answers.push_back(m.HandlerID); };
  server->OnRequest(RequestMessage::Create(MessageHandlerID::StorySkip), respond);
  server->OnRequest(RequestMessage::Create(MessageHandlerID::TurnEnd), respond);
  server->OnRequest(RequestMessage::Create(MessageHandlerID::TurnEnd), respond);
  // The skip is echoed with its own handler id, and just one of the two turn ends matches the
  // frame rule. All three requests are still recorded, answered or not.
  EXPECT_EQ(answers, (std::vector<int32_t>{27, 4}));
  EXPECT_EQ(server->received().size(), 3u);
}

}  // namespace
