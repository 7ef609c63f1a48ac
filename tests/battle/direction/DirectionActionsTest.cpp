// The direction actions as the record executor gets them from the action table, on a direction run of
// the card movement world, updated with the tree.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/CardMovementWorld.h"
#include "battle/direction/DirectionActionFactory.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/SkillEffectCommands.h"
#include "battle/screen/BattleLogManager.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattleUIPresenter.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor::Tests {
namespace direction_actions_test {

using Slot = DirectionActionFactory::Slot;

// Records what the card action manager is asked to play, and plays it.
class RecordingCardActions : public ScriptedCardActions {
 public:
  using ScriptedCardActions::ScriptedCardActions;
  // The record is noted before it is handed on, because the move leaves `data` empty. The base
  // then plays it as usual, so the cards really move.
  void Play(std::shared_ptr<IBattleCardActionData> data) override {
    played.push_back(data);
    ScriptedCardActions::Play(std::move(data));
  }
  // Picks the played records of one class, in the order they were played, and leaves out the
  // others.
  template <class T>
  std::vector<std::shared_ptr<T>> Of() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& d : played)
      if (auto typed = std::dynamic_pointer_cast<T>(d)) out.push_back(typed);
    return out;
  }
  // Shares ownership, so a record can still be read after the manager has finished with it.
  std::vector<std::shared_ptr<IBattleCardActionData>> played;
};

// Adds nothing to its base; it only gives the run a node for the actions to hang under.
class RunNode : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
};

// A direction run without a script: the interpreter is filled in by hand with the managers and
// presenters that the actions reach through it. Tests create an action from a slot, let frames
// update it as part of the node tree, and read the results from the recorder and the battle log.
struct DirectionWorld : CardMovementWorld {
  DirectionWorld() {
    // The base world has already made a card action manager, so that one goes before the recording
    // one takes its place.
    actions->Kill();
    recorder = MakeNode<RecordingCardActions>(*vm, &vm->transform());
    // Both references name the same node. The base destructor kills it through `actions`, so
    // `recorder` needs no kill of its own.
    actions = NodeRef<ScriptedCardActions>(recorder.get());
    // Setup has to be repeated for the new manager. It gets no field manager here, so a test that
    // needs the field calls Setup again with one.
    actions->Setup(&data, nullptr, manager.get(), &hud(), hud().playerPresenter, hud().opponentPresenter);
    battle.cardActionManager = actions.get();
    node = MakeNode<RunNode>(*vm, &vm->transform());
    run.node = node;
    run.dataManager = &data;
    run.cardActionManager = actions.get();
    run.uiPresenter = &hud();
    run.playerPresenter = hud().playerPresenter;
    run.opponentPresenter = hud().opponentPresenter;
    // `logs` is declared after `run`, but all members exist by the time the constructor body runs,
    // so its address can be taken.
    run.logManager = &logs;
  }
  ~DirectionWorld() {
    // Runs before the base destructor, so the actions under the node go while the managers they
    // use still exist.
    if (node) node->Kill();
  }

  // The effect is passed as a plain pointer, so tests keep the command in a local declared before
  // the action. It may be null for a slot that needs no record, such as DeckOut, where the player
  // id and the side tell what to do.
  InterfaceRef<IDirectionAction> Create(Slot slot, const ISkillEffectCommand* effect, int32_t playerId = 0,
                                        bool isOpponent = false) {
    return DirectionActionFactory::Default().Create(slot, {run, effect, playerId, isOpponent});
  }
  // Builds the command from JSON through its own constructor, so the reading of the short keys is
  // tested along with the action.
  template <class T>
  static T Command(const char* json) {
    return T(BattleJsonValue::parse(json));
  }
  size_t Lines() const { return logs.logList().size(); }

  NodeRef<RecordingCardActions> recorder;
  NodeRef<RunNode> node;
  Interpreter run;
  BattleLogManager logs{&battle};
};

TEST(DirectionActionsTest, EverySlotIsFilledAndItsActionIsAChildOfTheRun) {
  DirectionWorld w;
  // Walks the whole enum up to Count, so a slot added without an entry in the table fails here
  // under its name.
  for (int i = 0; i < static_cast<int>(Slot::Count); ++i)
    EXPECT_TRUE(DirectionActionFactory::Default().Has(static_cast<Slot>(i))) << DirectionActionFactory::Name(static_cast<Slot>(i));
  const auto turn = DirectionWorld::Command<ExtraTurnSkillCommand>(R"({"p":10,"t":3})");
  InterfaceRef<IDirectionAction> action = w.Create(Slot::ExtraTurn, &turn);
  ASSERT_TRUE(action);
  auto* made = dynamic_cast<IBehaviour*>(action.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), w.node.get());
  // The action shares the run node's transform and does not bring one of its own.
  EXPECT_EQ(made->refTransform(), w.node->refTransform());
  const auto loss = DirectionWorld::Command<GameLossSkillCommand>(R"({"p":10})");
  EXPECT_FALSE(w.Create(Slot::ExtraTurn, &loss)) << "a record of another class makes no action";
}

TEST(DirectionActionsTest, ExtraTurnGameLossAndFixedDamageAreCompleteAfterOneUpdate) {
  DirectionWorld w;
  const auto turn = DirectionWorld::Command<ExtraTurnSkillCommand>(R"({"p":10,"t":3})");
  const auto loss = DirectionWorld::Command<GameLossSkillCommand>(R"({"p":20})");
  const auto damage = DirectionWorld::Command<FixedDamageSkillCommand>(R"({"s":4})");
  const std::pair<Slot, const ISkillEffectCommand*> cases[] = {
      {Slot::ExtraTurn, &turn}, {Slot::GameLoss, &loss}, {Slot::FixedDamage, &damage}};
  for (const auto& [slot, effect] : cases) {
    SCOPED_TRACE(DirectionActionFactory::Name(slot));
    InterfaceRef<IDirectionAction> action = w.Create(slot, effect);
    ASSERT_TRUE(action);
    // Creating an action does not carry it out; the work waits for the first update.
    EXPECT_FALSE(action->IsCompleted());
    w.host.Frame();
    // A finished action may already have been taken away, which empties the reference. That counts
    // as complete, and the check comes first so that an empty reference is never followed. The
    // later tests use the same pattern.
    EXPECT_TRUE(!action || action->IsCompleted());
  }
  // None of the three writes to the battle log or asks for a card movement.
  EXPECT_EQ(w.Lines(), 0u);
  EXPECT_TRUE(w.recorder->played.empty());
}

TEST(DirectionActionsTest, AReturnToDeckTakesTheCardOutOfTheCemeteryAndAKnockBackEndsOnTheNextUpdate) {
  DirectionWorld w;
  w.data.AddCemeteryCardData({CardMovementWorld::kOwnId, 77, kTotemId});
  const auto back = DirectionWorld::Command<ReturnToDeckSkillCommand>(R"({"u":77,"p":10})");
  InterfaceRef<IDirectionAction> action = w.Create(Slot::ReturnToDeck, &back);
  ASSERT_TRUE(action);
  w.host.Frame();
  EXPECT_TRUE(!action || action->IsCompleted());
  // The action itself removes the record: uid 77 was in the cemetery before the frame and is gone
  // after it.
  EXPECT_FALSE(w.data.FindCemeteryCardDataByUID(77));

  const auto knock = DirectionWorld::Command<KnockBackSkillCommand>(R"({"u":5,"x":1,"y":2})");
  InterfaceRef<IDirectionAction> nock = w.Create(Slot::NockBack, &knock);
  ASSERT_TRUE(nock);
  w.host.Frame();
  // One update is not enough for this action, unlike the return to deck above; it is complete on
  // the second.
  EXPECT_FALSE(nock->IsCompleted());
  w.host.Frame();
  EXPECT_TRUE(!nock || nock->IsCompleted());
}

TEST(DirectionActionsTest, TheOpponentsDrawWritesNoLineAndTheOwnOneDoesBothWaitingForTheCardActions) {
  DirectionWorld w;
  // Only the own card, uid 40, has a hand record; the opponent's uid 41 has none.
  w.OwnHandRecord(40);
  const auto own = DirectionWorld::Command<DrawSkillCommand>(R"({"p":10,"u":40,"s":1,"f":0})");
  const auto theirs = DirectionWorld::Command<DrawSkillCommand>(R"({"p":20,"u":41,"s":1,"f":0})");
  InterfaceRef<IDirectionAction> mine = w.Create(Slot::Draw, &own);
  InterfaceRef<IDirectionAction> other = w.Create(Slot::DrawOpponent, &theirs);
  ASSERT_TRUE(mine && other);
  w.host.Frame();
  // Both draws ran in this frame, yet there is one line: only the own draw writes to the battle
  // log.
  EXPECT_EQ(w.Lines(), 1u);
  const auto draws = w.recorder->Of<BattleCardDrawActionData>();
  ASSERT_EQ(draws.size(), 2u);
  // The movements are queued in the order in which the actions were created.
  EXPECT_EQ(draws[0]->drawUId, 40);
  EXPECT_EQ(draws[1]->drawUId, 41);
  EXPECT_FALSE(draws[0]->initPos) << "no invoker, no start position";
  EXPECT_FALSE(mine->IsCompleted()) << "the draws are still flying";
  ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
  // The actions notice that the manager is done in their own update, so one more frame is needed
  // after it.
  w.host.Frame();
  EXPECT_TRUE(!mine || mine->IsCompleted());
  EXPECT_TRUE(!other || other->IsCompleted());
  EXPECT_EQ(w.Lines(), 1u);
}

TEST(DirectionActionsTest, ADrawOrCantripIntoTheCemeteryWithoutItsRecordWarnsInsteadOfAHandOverLine) {
  DirectionWorld w;
  // Uid 50 has a cemetery record and uid 51 has none, which is the only difference that matters
  // between the two commands below.
  w.data.AddCemeteryCardData({CardMovementWorld::kOwnId, 50, kTotemId});
  const auto known = DirectionWorld::Command<CantripSkillCommand>(R"({"p":10,"u":50,"s":2})");
  const auto unknown = DirectionWorld::Command<DrawSkillCommand>(R"({"p":10,"u":51,"s":2,"f":0})");
  // The returned reference is dropped at once. The action lives on as a child of the run's node
  // and is still updated by the next frame.
  ASSERT_TRUE(w.Create(Slot::Cantrip, &known));
  ASSERT_TRUE(w.Create(Slot::Draw, &unknown));
  w.host.Frame();
  // Two actions but one line: uid 50 is logged with the card id from its record, while uid 51 only
  // leaves a warning in the engine log.
  ASSERT_EQ(w.Lines(), 1u);
  auto line = std::dynamic_pointer_cast<const BattleLog>(w.logs.logList()[0]);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->LogType, BattleLogType::Sub_HandOver);
  EXPECT_EQ(line->CardID, kTotemId);
  EXPECT_TRUE(w.host.log().Contains("No cemetery card of uid 51"));
}

TEST(DirectionActionsTest, ABounceWithoutAPlayerIdTakesTheSideOfTheUnitsOwner) {
  DirectionWorld w;
  ASSERT_TRUE(w.LoadField());
  w.run.fieldManager = w.fieldManager.get();
  // The world was set up without a field, so the manager is given the loaded one before anything
  // on it is bounced. The run gets the same field above.
  w.actions->Setup(&w.data, w.fieldManager.get(), w.manager.get(), &w.hud(), w.hud().playerPresenter,
                   w.hud().opponentPresenter);
  FieldObject record;
  record.UID = 9;
  // The unit and its card have different uids. The bounce goes by the unit's, 9, and not by 1009.
  record.CardUid = 1009;
  record.CardId = 1;
  record.XPos = 1;
  record.YPos = 5;
  record.PlayerID = CardMovementWorld::kOpponentId;
  record.Life = record.MaxLife = 3;
  record.Power = 1;
  FieldPermanent* unit = w.fieldManager->SummonFieldObject(record, SummonFrom::Hand, ActorAnimeType::Idling);
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return unit->IsSetupDone(); }, 200));
  struct Case {
    const char* json;
    bool toOpponent;
  };
  // The unit belongs to the opponent. With p 0 the side comes from that owner, so the card goes to
  // the opponent; with p 10 the given player wins and it goes to the own side.
  for (const Case& c : {Case{R"({"u":9,"p":0,"s":1})", true}, Case{R"({"u":9,"p":10,"s":1})", false}}) {
    SCOPED_TRACE(c.json);
    // Emptied for each case, so that the count of one below covers this bounce alone.
    w.recorder->played.clear();
    const auto bounce = DirectionWorld::Command<BounceSkillCommand>(c.json);
    InterfaceRef<IDirectionAction> action = w.Create(Slot::Bounce, &bounce);
    ASSERT_TRUE(action);
    w.host.Frame();
    const auto bounces = w.recorder->Of<BattleCardBounceActionData>();
    ASSERT_EQ(bounces.size(), 1u);
    EXPECT_EQ(bounces[0]->isOpponent, c.toOpponent);
    EXPECT_EQ(bounces[0]->uid, 9);
    // The played bounce is not carried out here: the unit stays for the next case.
    w.recorder->actions.clear();
  }
  // Nothing on the field has uid 99, so there is no unit to bounce and the factory returns an
  // empty reference.
  const auto gone = DirectionWorld::Command<BounceSkillCommand>(R"({"u":99,"p":0,"s":1})");
  EXPECT_FALSE(w.Create(Slot::Bounce, &gone)) << "a unit not on the field is not bounced";
}

TEST(DirectionActionsTest, ACounteredCardFadesInAndCompletesOnlyAfterItsDestroy) {
  DirectionWorld w;
  const auto counter = DirectionWorld::Command<InvalidationSkillCommand>(R"({"p":20,"c":50,"s":1,"cu":60,"u":0})");
  InterfaceRef<IDirectionAction> action = w.Create(Slot::Invalidation, &counter);
  ASSERT_TRUE(action);
  w.host.Frame();
  ASSERT_FALSE(w.cards().created.empty());
  const CardCreation& made = w.cards().created.back();
  EXPECT_TRUE(made.request.isOpponent);
  // The new card takes its uid from `cu` (60), while `c` (50) is the card id that the destroy
  // record carries further down.
  EXPECT_EQ(made.request.battleCardData->uid(), 60);
  EXPECT_EQ(made.parent, w.hud().uiAnchor);
  EXPECT_EQ(w.Lines(), 1u);
  BattleCard* card = w.manager->FindCard(60);
  ASSERT_NE(card, nullptr);
  // The destroy is asked for while the card is still almost invisible, so the fade-in and the wait
  // for the destroy overlap.
  ASSERT_TRUE(w.host.RunUntil([&] { return !w.recorder->Of<BattleCardDestroyActionData>().empty(); }, 60));
  const auto destroy = w.recorder->Of<BattleCardDestroyActionData>()[0];
  EXPECT_TRUE(destroy->isCounter);
  EXPECT_EQ(destroy->uid, 60);
  EXPECT_EQ(destroy->cardId, 50);
  eng::Ref<eng::ui::CanvasGroup> group(card->view()->canvasGroup());
  ASSERT_TRUE(group);
  EXPECT_LT(group->alpha, 0.2f) << "starts faded out";
  EXPECT_FALSE(action->IsCompleted());
  w.host.Seconds(0.1);
  // Checked again because frames have passed and the card, with its view, may be gone by then.
  ASSERT_TRUE(group);
  EXPECT_GT(group->alpha, 0.2f) << "fading in";
  EXPECT_LT(group->alpha, 1.0f);
  ASSERT_TRUE(w.host.RunUntil([&] { return !action || action->IsCompleted(); }, 300));
  // Read in the same frame in which the action completes, so completing before the destroy has
  // played would show up here.
  EXPECT_TRUE(w.actions->IsDone()) << "completes only once the destroy has played";
}

TEST(DirectionActionsTest, ARevealShowsTheOpponentsHiddenCardsAndLogsTheOnesNotInTheHand) {
  DirectionWorld w;
  BattleCard* hidden = w.InHand(70, true);
  ASSERT_NE(hidden, nullptr);
  // Set by hand so that the test can see the reveal take it away again.
  hidden->flags.AddFlag(BattleCard::Flag::Hide);
  // Uid 70 is the card in the hand and 71 is not there. For 70, `c` gives the card id and `o` the
  // cost, so the hidden card becomes a known one that costs 4.
  const auto reveal = DirectionWorld::Command<RevealHandSkillCommand>(R"({"s":1,"p":20,"h":[{"u":70,"c":50,"o":4},{"u":71,"c":50,"o":2}]})");
  InterfaceRef<IDirectionAction> action = w.Create(Slot::RevealHand, &reveal);
  ASSERT_TRUE(action);
  w.host.Frame();
  EXPECT_EQ(hidden->GetId(), kTotemId);
  EXPECT_EQ(hidden->GetBattleCardData()->GetCost(), 4);
  EXPECT_FALSE(hidden->flags.HasFlag(BattleCard::Flag::Hide));
  // The missing card is reported with its uid and card id, and the action still completes a frame
  // later.
  EXPECT_TRUE(w.host.log().Contains("公開するカードが見つかりませんでした CardUID:71 CardID:50"));
  EXPECT_EQ(w.Lines(), 1u);
  EXPECT_FALSE(action->IsCompleted()) << "done a frame later";
  w.host.Frame();
  EXPECT_TRUE(!action || action->IsCompleted());
}

TEST(DirectionActionsTest, ADeckOutWaitsForTheCardActionsAndTheDeckOutScreen) {
  DirectionWorld w;
  w.OwnHandRecord(80);
  // A draw already under way gives the deck-out its first thing to wait for.
  w.actions->Play(CardMovementWorld::DrawRecord(CardMovementWorld::kOwnId, 80, DrawState::ToHand));
  // There is no effect record for a deck-out, so the side comes from the last two arguments.
  InterfaceRef<IDirectionAction> action = w.Create(Slot::DeckOut, nullptr, CardMovementWorld::kOpponentId, true);
  ASSERT_TRUE(action);
  w.host.Frame();
  ASSERT_TRUE(w.hud().deckOutPresenter);
  EXPECT_TRUE(w.hud().deckOutPresenter->isOpponent);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
  w.host.Frame();
  // The card actions are done by now, so only the open screen can be holding the action back.
  EXPECT_FALSE(action->IsCompleted()) << "the deck-out screen is still up";
  w.hud().deckOutPresenter->Close(true);
  // Closing the screen lifts the second wait; the action gets up to 60 frames to notice it.
  ASSERT_TRUE(w.host.RunUntil([&] { return !action || action->IsCompleted(); }, 60));
}

}  // namespace direction_actions_test
}  // namespace Vantor::Tests
