// The mulligan dialog and the pick-from-deck dialog built on it, driven through the card objects' own
// gesture and drop-area events.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/screen/BattleMenuPlayerDetail.h"
#include "battle/screen/BattleUIView.h"
#include "battle/screen/dialogs/BattleMulliganPresenter.h"
#include "battle/screen/dialogs/BattlePickFromDeckPresenter.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/LogCapture.h"
#include "ChoiceWorld.h"
#include "DialogChecks.h"

namespace Vantor::Tests {
namespace mulligan_test {

// Fixture for both dialogs. Mulligan or DeckPick deals the cards and opens the dialog, Listen
// counts what it raises, and the small accessors read where a card lies and whether it is marked
// as kept. The node reference turns empty once the dialog is destroyed, so View, Keep and Change
// may be called only while it lives; the cards stay readable afterwards because the fixture holds
// them itself.
struct MulliganWorld : ChoiceWorld {
  MulliganWorld() {
    // Subscribed before a dialog exists, so a ready event raised as early as Setup is counted too.
    ready = hub.OnMulliganSetupReadyAsObservable().Subscribe([this](rx::Unit) { ++readyEvents; });
  }

  // The mulligan of n cards, interactive; none when it never opens.
  BattleMulliganPresenter* Mulligan(int n, bool first = true) {
    // The uids run from 100 in dealing order, so card 1 answers as 101 and card 2 as 102.
    cards = Cards(n);
    auto* dialog = Child<BattleMulliganPresenter>(UIType::Battle_Mulligan, hud().view()->m_MulliganAnchor.get());
    if (!dialog) return nullptr;
    // The listeners go on before Setup, so nothing the dialog raises while it is being set up
    // escapes the counters.
    Listen(*dialog);
    dialog->Setup(actions.get(), hud().uiAnchor, cards, first);
    return UntilOpen(node) ? dialog : nullptr;
  }
  // The deck pick derives from the mulligan presenter, so Listen and every accessor below work on
  // it unchanged. It hangs on another anchor, and its Setup also takes the id of the card that
  // asks.
  BattlePickFromDeckPresenter* DeckPick(int n) {
    cards = Cards(n);
    auto* dialog = Child<BattlePickFromDeckPresenter>(UIType::Battle_PickFromDeck, hud().selectCardViewAnchor);
    if (!dialog) return nullptr;
    Listen(*dialog);
    dialog->Setup(actions.get(), hud().uiAnchor, kChoiceSeerId, cards, true);
    return UntilOpen(node) ? dialog : nullptr;
  }
  // The counters are separate because a dialog can close without a kill event or be killed without
  // an answer. A second close would overwrite the answer, which is why tests check the count along
  // with it.
  void Listen(BattleMulliganPresenter& dialog) {
    node = &dialog;
    dialog.onClose().AddListener([this](UIAnswerPtr answer) {
      ++closes;
      this->answer = answer;
    });
    dialog.onKill().AddListener([this](UIAnswerPtr) { ++kills; });
  }
  // Long enough for every running move to arrive.
  void Settle() { host.Seconds(BattleMulliganPresenter::kMoveSeconds + 0.1); }
  BattleMulliganView& View() { return *node->view(); }
  BattleCard& Card(int i) { return *cards[i]->card; }
  // The parent tells where a card belongs: a slot once it has arrived, the dialog's own transform
  // while it is held, the UI anchor after the kill.
  eng::Transform* Parent(int i) { return Card(i).view()->transform().parent(); }
  // Returns null past the last slot; the width test walks the slots by counting up until that
  // happens.
  eng::Transform* Keep(int i) { return View().GetKeepAnchor(i); }
  eng::Transform* Change(int i) { return View().GetChangeAnchor(i); }
  bool Kept(int i) { return Card(i).flags.HasFlag(BattleCard::Flag::Keep); }

  std::vector<BattleCardControllPtr> cards;
  NodeRef<BattleMulliganPresenter> node;
  UIAnswerPtr answer;
  int closes = 0;
  int kills = 0;
  int readyEvents = 0;
  rx::Disposable ready;
};

TEST(BattleMulliganTest, OpeningLaysEveryCardKeptOnItsKeepSlotAndShowsWhoMovesFirstAndTheOpponent) {
  for (bool first : {true, false}) {
    SCOPED_TRACE(first);
    MulliganWorld w;
    ASSERT_NE(w.Mulligan(3, first), nullptr);
    // Raised by the mulligan alone; the deck pick test expects zero from the same subscription.
    EXPECT_EQ(w.readyEvents, 1);
    EXPECT_EQ(w.View().orderImage().spriteName(),
              first ? BattleMulliganView::kFirstSprite : BattleMulliganView::kSecondSprite);
    ASSERT_NE(w.View().m_BattleMenuPlayerDetail.get(), nullptr);
    EXPECT_EQ(w.View().m_BattleMenuPlayerDetail->playerName()->text(), "Rival");
    // The cards fly to their slots, so parents and finished moves can be checked only after the
    // flight time.
    w.Settle();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(w.Kept(i));
      EXPECT_TRUE(w.cards[i]->isSequenceDone);
      EXPECT_EQ(w.Parent(i), w.Keep(i));
      // The collider and the group setting are on only while the dialog holds the card; the kill
      // test checks that both are off again.
      EXPECT_TRUE(w.Card(i).view()->collider()->enabled());
      EXPECT_TRUE(w.Card(i).view()->canvasGroup()->ignoreParentGroups);
    }
  }
}

TEST(BattleMulliganTest, DecideAnswersTheCardsLeftOnTheChangeSideInDealingOrderAndOnlyOnce) {
  struct Row {
    const char* name;
    std::function<void(MulliganWorld&)> moves;
    std::vector<int32_t> expected;
  };
  const std::vector<Row> rows{
      {"untouched", [](MulliganWorld&) {}, {}},
      {"one changed", [](MulliganWorld& w) { w.DragTo(w.Card(1), "Change"); }, {101}},
      {"changed and back",
       [](MulliganWorld& w) {
         w.DragTo(w.Card(1), "Change");
         // Lets the card come to rest on the change side first, so the way back starts from a
         // finished move and not from one in flight.
         w.Settle();
         w.DragTo(w.Card(1), "Keep");
       },
       {}},
      {"two changed, later slot first",
       [](MulliganWorld& w) {
         // Slot 2 is dragged before slot 0, yet 100 is expected before 102: the answer follows the
         // dealing order and not the order of the drags.
         w.DragTo(w.Card(2), "Change");
         w.DragTo(w.Card(0), "Change");
       },
       {100, 102}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MulliganWorld w;
    ASSERT_NE(w.Mulligan(3), nullptr);
    w.Settle();
    row.moves(w);
    w.Settle();
    EXPECT_EQ(w.closes, 0) << "without Immediate a settled change does not close";
    w.View().OnPressMulliganDecide();
    // A disabled button stops taps, but the second call below goes straight to the handler, so the
    // handler itself must ignore a repeated decision.
    EXPECT_FALSE(w.View().buttonOK->interactable());
    w.View().OnPressMulliganDecide();
    // Running a frame before counting gives a second close, had the second press caused one, the
    // chance to show up.
    w.host.Frame();
    EXPECT_EQ(w.closes, 1);
    EXPECT_EQ(MulliganWorld::Uids(w.answer), row.expected);
  }
}

TEST(BattleMulliganTest, ADropOutsideBothAreasReturnsTheCardToTheAnchorOfItsStateAndShowsTheChangeIcon) {
  MulliganWorld w;
  ASSERT_NE(w.Mulligan(3), nullptr);
  w.Settle();
  // A null area name means the release happens over neither drop area.
  w.DragTo(w.Card(0), nullptr);
  w.DragTo(w.Card(1), "Change");
  w.Settle();
  EXPECT_EQ(w.Parent(0), w.Keep(0));
  EXPECT_TRUE(w.Kept(0));
  EXPECT_EQ(w.Parent(1), w.Change(1));
  eng::SceneObject& icon = *w.View().changeIconList[1];
  EXPECT_TRUE(icon.activeSelf());
  // The icon has to be the last child of its parent: with three children its index is 2.
  EXPECT_EQ(icon.transform().GetSiblingIndex(), icon.transform().parent()->childCount() - 1);

  // The same stray drop, now from the change side. The card goes back to the change slot, which
  // shows that its present state picks the anchor and that keep is no general fallback.
  w.DragTo(w.Card(1), nullptr);
  w.Settle();
  EXPECT_EQ(w.Parent(1), w.Change(1));
  EXPECT_FALSE(w.Kept(1));
  EXPECT_FALSE(w.View().changeIconList[2]->activeSelf()) << "a slot's icon shows once its card has settled after a drag";
}

TEST(BattleMulliganTest, TheAssetsAreasMarkACardLyingOverThemAndItsReleaseThere) {
  MulliganWorld w;
  ASSERT_NE(w.Mulligan(2), nullptr);
  w.Settle();
  using F = BattleCard::Flag;
  BattleCardFacade& face = *w.Card(0).view();
  // Here no helper sets the area flags. The areas notice the card themselves while time runs, so a
  // short wait is needed before each look at the flags.
  w.host.Seconds(0.05);
  EXPECT_TRUE(w.Card(0).flags.HasFlag(F::InsideKeepArea)) << "dealt onto the keep row";
  face.OnTransformStart(nullptr);
  // Moved while held and not yet released: entering one area has to clear the mark of the other,
  // or the release would find both set.
  face.transform().SetPosition(w.View().m_ChangeDrop->transform().position());
  w.host.Seconds(0.05);
  EXPECT_TRUE(w.Card(0).flags.HasFlag(F::InsideChangeArea));
  EXPECT_FALSE(w.Card(0).flags.HasFlag(F::InsideKeepArea));
  // The release turns the area mark into the card's state: lying inside the change area, it loses
  // its keep mark and flies to its change slot.
  face.OnTransformComplete(nullptr);
  w.Settle();
  EXPECT_FALSE(w.Kept(0));
  EXPECT_EQ(w.Parent(0), w.Change(0));
}

TEST(BattleMulliganTest, DraggingACardStillOnItsWayStopsItsMoveAtOnce) {
  MulliganWorld w;
  ASSERT_NE(w.Mulligan(2), nullptr);
  // There is deliberately no Settle after opening. Had the deal finished already, there would be
  // no running move to stop and the test would prove nothing.
  ASSERT_FALSE(w.cards[0]->isSequenceDone) << "the deal's move is still running";
  BattleCardFacade& face = *w.Card(0).view();
  face.OnTransformStart(nullptr);
  face.OnTransform(nullptr);
  EXPECT_FALSE(w.cards[0]->sequence.IsActive());
  // The position is remembered and compared after more than a full move time; a move that went on
  // running would have carried the card to its slot by then.
  const eng::Vector3 held = face.transform().position();
  w.Settle();
  EXPECT_EQ(face.transform().position(), held);
  // The move was cut off and did not arrive, so the done mark stays false although no sequence is
  // active. The two are not opposites.
  EXPECT_FALSE(w.cards[0]->isSequenceDone);
  EXPECT_EQ(w.Parent(0), &w.View().transform());
  EXPECT_EQ(w.Parent(1), w.Keep(1)) << "the other card arrives as dealt";
}

TEST(BattleMulliganTest, TheKillGivesEveryCardBackToTheUIAnchorWithItsOwnHandling) {
  MulliganWorld w;
  ASSERT_NE(w.Mulligan(2), nullptr);
  w.DragTo(w.Card(1), "Change");
  w.Settle();
  w.View().OnPressMulliganDecide();
  // The dialog is destroyed only after its closing has played, so the test steps until the
  // reference empties, with a limit of 120.
  ASSERT_TRUE(w.host.RunUntil([&w] { return !w.node; }, 120));
  EXPECT_EQ(w.kills, 1);
  EXPECT_EQ(MulliganWorld::Uids(w.answer), std::vector<int32_t>{101});
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    BattleCardFacade* face = w.Card(i).view();
    ASSERT_NE(face, nullptr) << "the card outlives the dialog's view";
    EXPECT_EQ(face->transform().parent(), w.hud().uiAnchor);
    EXPECT_FALSE(face->collider()->enabled());
    EXPECT_FALSE(face->canvasGroup()->ignoreParentGroups);
  }
  EXPECT_FALSE(w.Kept(1)) << "the keep marks stay for the card action";
  // The capture starts just before the press, so the line found can come only from this tap and
  // not from the dialog.
  eng::testing::LogCapture log;
  w.Card(0).view()->OnPress(nullptr);
  EXPECT_TRUE(log.Contains("Press:Totem")) << "the card's own tap handling is back";
}

TEST(BattleMulliganTest, ACardBeyondTheAssetsSlotsStaysKeptWhereItWasWithOneErrorLine) {
  MulliganWorld w;
  // Started before the dialog opens because the error is written while the cards are dealt. Cards
  // 0 to 4 have slots, so of six only card 5 is reported.
  eng::testing::LogCapture log;
  ASSERT_NE(w.Mulligan(6), nullptr);
  EXPECT_EQ(log.Count("no slot for card 5"), 1u);
  // Taken before the drag, as the card's resting place has to be the same parent afterwards.
  eng::Transform* dealt = w.Parent(5);
  w.Settle();
  w.DragTo(w.Card(5), "Change");
  w.Settle();
  EXPECT_EQ(w.Parent(5), dealt);
  EXPECT_TRUE(w.Kept(5));
  EXPECT_EQ(w.Parent(4), w.Keep(4));
  w.View().OnPressMulliganDecide();
  w.host.Frame();
  EXPECT_EQ(MulliganWorld::Uids(w.answer), std::vector<int32_t>{});
}

// The portrait canvas is matched on its width: whatever the screen, every slot and area must lie inside the
// dialog's own width, or a dealt card sits off the screen where no finger reaches it.
TEST(BattleMulliganTest, BothChoiceDialogsKeepEverySlotAndAreaInsideTheScreensWidthAtTheSameScale) {
  for (bool deckPick : {false, true}) {
    SCOPED_TRACE(deckPick);
    MulliganWorld w;
    // The phrases are in place before the dialog opens, so that its captions can find them.
    Vantor::Tests::dialog_checks::UsePhrases({{"Common_Decide", "OK"},
                                              {"Battle_ChoiceKeep", "Keep"},
                                              {"Battle_ChoiceChange", "Change"},
                                              {"Battle_ChoiceDeckStay", "Stays in the deck"},
                                              {"Battle_ChoiceDeckTake", "Into your hand"},
                                              {"Card_Type_Minion", "Minion"},
                                              {"Card_Type_Spell", "Spell"},
                                              {"Card_Type_Relic", "Relic"}});
    ASSERT_NE(deckPick ? w.DeckPick(3) : w.Mulligan(3), nullptr);
    w.Settle();
    const auto screen = w.View().sceneObject().rectTransform()->GetWorldCorners();
    // With a screen of no width the comparisons below would say nothing about the layout.
    ASSERT_GT(screen[2].x - screen[0].x, 0.0f);
    std::vector<eng::SceneObject*> parts{&w.View().m_KeepDrop->sceneObject(), &w.View().m_ChangeDrop->sceneObject()};
    for (int i = 0; w.Keep(i); ++i) parts.push_back(&w.Keep(i)->sceneObject());
    for (int i = 0; w.Change(i); ++i) parts.push_back(&w.Change(i)->sceneObject());
    // Two areas, three keep slots and three change slots make eight, the least that three cards
    // need. Fewer would mean a slot walk ended early and left parts unchecked.
    ASSERT_GE(parts.size(), 8u);
    for (eng::SceneObject* part : parts) {
      SCOPED_TRACE(part->name());
      const auto corners = part->rectTransform()->GetWorldCorners();
      EXPECT_GE(corners[0].x, screen[0].x);
      EXPECT_LE(corners[2].x, screen[2].x);
      // A slot shrunk by its own scale could pass the width check and still show its card too
      // small.
      EXPECT_FLOAT_EQ(part->transform().lossyScale().x, w.View().sceneObject().transform().lossyScale().x);
    }
    // The dealt cards rest on their slots, so on the screen too.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Parent(i), w.Keep(i));
    // The rest of the dialog too: the opponent's block, the order image, the skill text, the decide button.
    EXPECT_EQ(ChoiceWorld::OutsideTheWidth(w.View().sceneObject()), std::vector<std::string>{});
    // The decide button and both areas say what they do.
    EXPECT_EQ(Vantor::Tests::dialog_checks::UnresolvedCaptions(w.View().sceneObject()), std::vector<std::string>{});
    const eng::Transform* ok = w.View().sceneObject().transform().Find("ButtonOK/Label");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->sceneObject().GetComponent<eng::ui::Text>()->text(), "OK");
    // The deck pick's areas say where a card goes (the hand or the deck), not the mulligan's keep and change.
    const auto caption = [&](const char* path) {
      const eng::Transform* t = w.View().sceneObject().transform().Find(path);
      // The placeholder makes an absent caption fail the comparison below with a readable text,
      // where following a null pointer would end the whole run.
      return t ? t->sceneObject().GetComponent<eng::ui::Text>()->text() : std::string("(none)");
    };
    EXPECT_EQ(caption("KeepDrop/Caption"), deckPick ? "Stays in the deck" : "Keep");
    EXPECT_EQ(caption("ChangeDrop/Caption"), deckPick ? "Into your hand" : "Change");
  }
}

TEST(BattlePickFromDeckTest, OneCardSettledOnThePickSideClosesWithItAndTheAskingSkillIsShown) {
  MulliganWorld w;
  ASSERT_NE(w.DeckPick(3), nullptr);
  EXPECT_EQ(w.readyEvents, 0);
  EXPECT_EQ(w.View().m_SkillDescription->text(), "Trigger text");
  EXPECT_FALSE(w.node->flags.HasFlag(BattleMulliganPresenter::Flag::First));
  w.Settle();
  w.DragTo(w.Card(1), "Change");
  // One frame is less than the flight takes, so a close here would mean the dialog answered on the
  // release and not on arrival.
  w.host.Frame();
  EXPECT_EQ(w.closes, 0) << "it closes once the card has come to rest";
  w.Settle();
  // No decide press was made: unlike the mulligan, one settled card is enough to answer.
  EXPECT_EQ(w.closes, 1);
  EXPECT_EQ(MulliganWorld::Uids(w.answer), std::vector<int32_t>{101});
}

TEST(BattlePickFromDeckTest, DecideWithoutAMoveAnswersNothingAndAnAnsweredKillRaisesTheKillEvent) {
  MulliganWorld w;
  ASSERT_NE(w.DeckPick(2), nullptr);
  w.Settle();
  w.View().OnPressMulliganDecide();
  w.host.Frame();
  EXPECT_EQ(w.closes, 1);
  EXPECT_EQ(MulliganWorld::Uids(w.answer), std::vector<int32_t>{});
  ASSERT_TRUE(w.host.RunUntil([&w] { return !w.node; }, 120));
  EXPECT_EQ(w.kills, 1);
  EXPECT_EQ(w.Parent(0), w.hud().uiAnchor);
}

TEST(BattlePickFromDeckTest, KilledByItsOwnerBeforeAnsweringItRaisesNoKillEvent) {
  MulliganWorld w;
  ASSERT_NE(w.DeckPick(2), nullptr);
  w.Settle();
  // Closed from outside with no answer given. The count is read at once and again a frame later,
  // so neither an immediate nor a delayed kill event goes unnoticed.
  w.node->Close(true);
  EXPECT_EQ(w.kills, 0);
  // The cards are already handed back before another frame runs; the early close must not leave
  // them with the dialog's handling.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(w.Card(i).view()->collider()->enabled()) << i;
  w.host.Frame();
  EXPECT_EQ(w.closes, 0);
  EXPECT_EQ(w.kills, 0);
}

}  // namespace mulligan_test
}  // namespace Vantor::Tests
