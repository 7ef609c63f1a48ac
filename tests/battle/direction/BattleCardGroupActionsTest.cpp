// The mulligan, the two pick-ups and the reversion, played by the card action manager against the real
// dialogs and hands of the battle screen.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardMulliganAction.h"
#include "battle/direction/BattleCardPickupFromDeck.h"
#include "battle/direction/BattleCardPickupFromHand.h"
#include "battle/direction/BattleCardReversion.h"
#include "battle/direction/CardChoiceWorld.h"
#include "battle/screen/dialogs/BattlePickFromDeckPresenter.h"
#include "battle/screen/dialogs/BattlePickFromHandPresenter.h"
#include "core/app/VM.h"
#include "platform/engine/core/Transform.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace Vantor::Tests {
namespace group_actions_test {

using Uids = std::vector<int32_t>;

// Starts a mulligan of n cards with uids 1 to n through the queue and keeps hold of its action.
// The world is held by reference and must outlive the run. If the manager is not playing a
// mulligan after the first frame, `action` is null, which tests assert on or which In and Dialog
// answer with false and null.
struct MulliganRun {
  explicit MulliganRun(CardChoiceWorld& world, int n) : w(world) {
    auto record = std::make_shared<BattleCardMulliganActionData>();
    for (int i = 0; i < n; ++i) {
      // The same cards go into the battle data's hand and into the record, so the two agree on
      // what was dealt.
      w.data.AddHandCardData(CardChoiceWorld::OwnCard(1 + i));
      record->handCards.push_back(CardChoiceWorld::OwnCard(1 + i));
    }
    w.actions->Play(record);
    // The queue builds the action during a frame, so one has to pass before `playing` can be read.
    w.host.Frame();
    action = dynamic_cast<BattleCardMulliganAction*>(w.actions->playing.get());
  }
  bool In(BattleCardMulliganAction::State s) { return action && action->state().IsState(static_cast<int32_t>(s)); }
  BattleMulliganPresenter* Dialog() {
    // The presenter is looked up through the action when asked for, and the result is null once
    // the action is gone.
    return w.OpenDialog<BattleMulliganPresenter>([this] { return action ? action->mulliganPresenter() : nullptr; });
  }
  // Unchecked, so it may only be called while the action lives and its cards have been made.
  BattleCard& Card(int i) { return *action->controlls[i]->card; }

  CardChoiceWorld& w;
  NodeRef<BattleCardMulliganAction> action;
};

TEST(BattleCardGroupActionsTest, AMulliganDealsThreeCardsInARowStarted02SecondsApart) {
  CardChoiceWorld w;
  MulliganRun run(w, 3);
  ASSERT_TRUE(run.action);
  const std::string deal = CardChoiceWorld::Tag(kMulliganDeal, false);
  std::vector<double> starts;
  double t = 0;
  const double frame = 0.02;
  // The log is polled once per 0.02 second frame, and each new deal sound is noted with the time
  // of that frame. A start is thus known to within one frame, which is why the gaps are compared
  // with a tolerance of 0.03. The 2 second limit ends the loop if the dialog state is not reached.
  while (!run.In(BattleCardMulliganAction::State::SelectMulliganCards) && t < 2.0) {
    w.host.Frame(frame);
    t += frame;
    while (starts.size() < static_cast<size_t>(w.host.log().Count("[Sound] PlaySE:" + deal))) starts.push_back(t);
  }
  ASSERT_TRUE(run.In(BattleCardMulliganAction::State::SelectMulliganCards));
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1] - starts[0], 0.2, 0.03);
  EXPECT_NEAR(starts[2] - starts[0], 0.4, 0.03);
  for (int i = 0; i < 3; ++i) {
    // Cards lie 390 apart around the middle one: -390, 0 and 390.
    EXPECT_FLOAT_EQ(CardActionWorld::X(run.Card(i)), 390.0f * i - 390.0f) << i;
    EXPECT_EQ(run.Card(i).view()->transform().parent(), w.hud().uiAnchor) << "dealt onto the battle screen";
    EXPECT_EQ(w.manager->FindCard(1 + i), &run.Card(i)) << "registered by uid";
  }
  BattleMulliganPresenter* dialog = run.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->targets.size(), 3u);
}

TEST(BattleCardGroupActionsTest, AChangedCardFliesBackAndTheMulliganSendsItsUidWhileTheKeptOnesJoinTheHand) {
  CardChoiceWorld w;
  MulliganRun run(w, 3);
  BattleMulliganPresenter* dialog = run.Dialog();
  ASSERT_NE(dialog, nullptr);
  // Held through a NodeRef because the card dies with the action, and the test still asks about it
  // afterwards.
  NodeRef<BattleCard> changed = &run.Card(1);
  ChoiceWorld::DragTo(*changed, "Change");
  w.host.Seconds(0.5);
  dialog->view()->OnPressMulliganDecide();
  // A killed dialog may already be gone or only be marked as killed; the conditions here accept
  // both.
  NodeRef<BattleMulliganPresenter> held(dialog);
  ASSERT_TRUE(w.host.RunUntil([&] { return !held || held->IsKilled(); }, 120));
  // A very short frame: the action notices that the dialog is gone, while the return flight has
  // hardly begun and can still be observed.
  w.host.Frame(0.01);
  ASSERT_TRUE(run.In(BattleCardMulliganAction::State::ReturnToDeck));
  EXPECT_FALSE(run.action->IsKilled()) << "waits for the change card's flight";
  EXPECT_TRUE(w.Shown(CardChoiceWorld::Tag("BattleCardMulliganReturnActionDataAsset", false)));

  const auto sent = w.Sent<RequestMulligan>(MessageHandlerID::Mulligan);
  ASSERT_EQ(sent.size(), 1u);
  // The card at index 1 has uid 2, and only that uid is sent.
  EXPECT_EQ(sent[0].Uids.value_or(Uids{}), Uids{2});
  std::vector<int32_t> hand;
  for (BattleCard* card : w.Hand().GetCards()) hand.push_back(card->GetUID());
  // The kept cards are in the hand before the action ends, in the order they were dealt.
  EXPECT_EQ(hand, (Uids{1, 3}));

  ASSERT_TRUE(w.host.RunUntil([&] { return !run.action || run.action->IsKilled(); }, 60));
  EXPECT_TRUE(!changed || changed->IsKilled()) << "the changed card's object goes with the action";
}

TEST(BattleCardGroupActionsTest, KeepingEveryCardSendsAnEmptyListAndEndsAsTheDialogDies) {
  CardChoiceWorld w;
  MulliganRun run(w, 3);
  BattleMulliganPresenter* dialog = run.Dialog();
  ASSERT_NE(dialog, nullptr);
  dialog->view()->OnPressMulliganDecide();
  NodeRef<BattleMulliganPresenter> held(dialog);
  ASSERT_TRUE(w.host.RunUntil([&] { return !held || held->IsKilled(); }, 120));
  w.host.Frame();
  EXPECT_TRUE(!run.action || run.action->IsKilled());
  const auto sent = w.Sent<RequestMulligan>(MessageHandlerID::Mulligan);
  ASSERT_EQ(sent.size(), 1u);
  // Checked by itself because value_or with an empty list, as used above, would not tell a missing
  // list from an empty one.
  ASSERT_TRUE(sent[0].Uids.has_value()) << "an empty list, not none";
  EXPECT_TRUE(sent[0].Uids->empty());
  EXPECT_EQ(w.Hand().GetNum(), 3);
  // With no card to return there is no flight to wait for, so the action ends together with the
  // dialog.
  EXPECT_FALSE(w.Shown(CardChoiceWorld::Tag("BattleCardMulliganReturnActionDataAsset", false)));
}

TEST(BattleCardGroupActionsTest, CancelClosesTheDialogWhileChoosingButNotOnceTheCardsGoBack) {
  {
    CardChoiceWorld w;
    MulliganRun run(w, 3);
    BattleMulliganPresenter* dialog = run.Dialog();
    ASSERT_NE(dialog, nullptr);
    NodeRef<BattleMulliganPresenter> held(dialog);
    NodeRef<BattleCard> card = &run.Card(0);
    // During the choice Cancel returns true and takes effect in the call itself: dialog and action
    // are dead before another frame runs. No request goes out, and the card objects must survive
    // because the battle flow still needs them.
    EXPECT_TRUE(run.action->Cancel());
    EXPECT_TRUE(!held || held->IsKilled());
    EXPECT_TRUE(run.action->IsKilled());
    w.host.Frame();
    EXPECT_TRUE(card && !card->IsKilled()) << "the battle flow puts the card objects into the hand";
    EXPECT_TRUE(w.Sent<RequestMulligan>(MessageHandlerID::Mulligan).empty());
    EXPECT_TRUE(w.actions->IsDone());
  }
  {
    CardChoiceWorld w;
    MulliganRun run(w, 2);
    BattleMulliganPresenter* dialog = run.Dialog();
    ASSERT_NE(dialog, nullptr);
    ChoiceWorld::DragTo(run.Card(0), "Change");
    w.host.Seconds(0.5);
    dialog->view()->OnPressMulliganDecide();
    ASSERT_TRUE(w.host.RunUntil([&] { return run.In(BattleCardMulliganAction::State::ReturnToDeck); }, 120));
    // Once the changed card is on its way back, Cancel returns false and changes nothing; the
    // action then finishes by itself.
    EXPECT_FALSE(run.action->Cancel());
    EXPECT_FALSE(run.action->IsKilled());
    EXPECT_TRUE(w.host.RunUntil([&] { return !run.action || run.action->IsKilled(); }, 60));
  }
}

// Builds the deck pick directly instead of queueing it, so the action exists as soon as the
// constructor returns. It is null if the manager built something else.
struct DeckPickRun {
  DeckPickRun(CardChoiceWorld& world, std::shared_ptr<ISelectCard> choice) : w(world) {
    action = dynamic_cast<BattleCardPickupFromDeck*>(
        w.actions->Build(std::make_shared<BattleCardPickupFromDeckData>(std::move(choice))).get());
  }
  bool In(BattleCardPickupFromDeck::State s) { return action && action->state().IsState(static_cast<int32_t>(s)); }
  CardChoiceWorld& w;
  NodeRef<BattleCardPickupFromDeck> action;
};

TEST(BattleCardGroupActionsTest, ADeckPickCentresItsRowAndReadsCostsOnlyWhereTheServerSentThem) {
  struct Case {
    std::vector<int32_t> ids;
    std::optional<std::vector<int32_t>> costs;
    std::vector<float> offsets;
    std::vector<int32_t> shownCosts;  // Totem's printed cost is 2
  };
  // The row is centred with 390 between cards, so two cards lie at -195 and 195. A cost applies
  // only if its entry exists and is not negative: with the list {7} the second card keeps its
  // printed 2, and -1 leaves the middle of three at 2.
  const Case cases[] = {
      {{kTotemId}, std::nullopt, {0}, {2}},
      {{kTotemId, kTotemId}, std::vector<int32_t>{7}, {-195, 195}, {7, 2}},
      {{kTotemId, kTotemId, kTotemId}, std::vector<int32_t>{5, -1, 6}, {-390, 0, 390}, {5, 2, 6}},
  };
  // Each case gets a world of its own, so cards and state of the previous choice cannot leak into
  // it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    CardChoiceWorld w;
    DeckPickRun run(w, CardChoiceWorld::Choice(c.ids, c.costs));
    ASSERT_TRUE(run.action);
    ASSERT_TRUE(w.host.RunUntil([&] { return run.In(BattleCardPickupFromDeck::State::SelectCards); }, 120));
    ASSERT_EQ(run.action->controlls.size(), c.ids.size());
    for (size_t i = 0; i < c.ids.size(); ++i) {
      BattleCard& card = *run.action->controlls[i]->card;
      EXPECT_FLOAT_EQ(CardActionWorld::X(card), c.offsets[i]) << i;
      EXPECT_EQ(card.GetBattleCardData()->GetCost(), c.shownCosts[i]) << i;
    }
    EXPECT_TRUE(w.manager->cards().empty() || !w.manager->FindCard(run.action->controlls[0]->card->GetUID()))
        << "the offered cards are not registered";
  }
}

TEST(BattleCardGroupActionsTest, ADeckPickAnswersTheMasterIdsOfTheTakenCardsAndKillsEveryCardObject) {
  CardChoiceWorld w;
  DeckPickRun run(w, CardChoiceWorld::Choice({kTotemId, kTotemId}));
  auto* dialog = w.OpenDialog<BattlePickFromDeckPresenter>([&] { return run.action ? run.action->pickFromDeckPresenter() : nullptr; });
  ASSERT_NE(dialog, nullptr);
  // Both references are taken before the drag, since the controls cannot be reached once the
  // action has died.
  NodeRef<BattleCard> taken = run.action->controlls[1]->card;
  NodeRef<BattleCard> left = run.action->controlls[0]->card;
  // Dropping one card on the change area completes this choice; unlike in the mulligan, no decide
  // button is pressed.
  ChoiceWorld::DragTo(*taken, "Change");
  ASSERT_TRUE(w.host.RunUntil([&] { return !run.action || run.action->IsKilled(); }, 120));
  const auto sent = w.Sent<SkillTargetRequest>(MessageHandlerID::SkillTarget);
  ASSERT_EQ(sent.size(), 1u);
  // Both offered cards share one master id, so this checks the kind of id that is sent, not which
  // of the two was taken.
  EXPECT_EQ(sent[0].Uids.value_or(Uids{}), Uids{kTotemId}) << "master card ids, not card uids";
  // Two different movements run before the end: one for a selected card and one for a returned
  // card.
  EXPECT_TRUE(w.Shown(CardChoiceWorld::Tag("BattleCardPickupDeckSelectActionDataAsset", false)));
  EXPECT_TRUE(w.Shown(CardChoiceWorld::Tag("BattleCardPickupDeckReturnActionDataAsset", false)));
  EXPECT_TRUE(!taken || taken->IsKilled());
  EXPECT_TRUE(!left || left->IsKilled());
}

TEST(BattleCardGroupActionsTest, ADeckPickKilledWhileTheDialogIsOpenTakesItsCardObjectsWithIt) {
  CardChoiceWorld w;
  DeckPickRun run(w, CardChoiceWorld::Choice({kTotemId, kTotemId}));
  auto* dialog = w.OpenDialog<BattlePickFromDeckPresenter>([&] { return run.action ? run.action->pickFromDeckPresenter() : nullptr; });
  ASSERT_NE(dialog, nullptr);
  NodeRef<BattlePickFromDeckPresenter> held(dialog);
  // Copied out as references, because the action's own list must not be read after the Kill below.
  std::vector<NodeRef<BattleCard>> offered;
  for (const auto& control : run.action->controlls) offered.emplace_back(control->card);
  ASSERT_EQ(offered.size(), 2u);
  run.action->Kill();
  w.host.Frame();
  EXPECT_TRUE(!held || held->IsKilled());
  for (const NodeRef<BattleCard>& card : offered) EXPECT_TRUE(!card || card->IsKilled());
  // Killing the action is not an answer: the server gets no empty selection from it.
  EXPECT_TRUE(w.Sent<SkillTargetRequest>(MessageHandlerID::SkillTarget).empty());
}

// Whether the card's face looks out of the screen: the screen's ray caster skips a graphic turned away from
// it, so a press on a card turned away reaches whatever lies under it.
bool FacesTheScreen(BattleCard& card) {
  // The dot product is 1 for a card turned fully to the screen and -1 for one turned by 180
  // degrees. The limit of 0.99 allows for a tilt of about 8 degrees.
  const eng::Transform& face = card.view()->transform();
  return eng::Vector3::Dot(eng::Vector3(0, 0, 1), face.forward()) > 0.99f;
}

// Both deals bring their cards out face down. Turned away, a card takes no press, so the dialog could never
// be answered: with the game's own movements every card lies face up on its keep slot.
TEST(BattleCardGroupActionsTest, TheGamesDealsLayEveryCardFaceUpOnItsSlot) {
  for (bool deckPick : {false, true}) {
    SCOPED_TRACE(deckPick ? "deck pick" : "mulligan");
    CardChoiceWorld w(true);
    // Optionals, because only one of the two runs is started per pass and it must be made after
    // the world. Declared after it, they are also destroyed before it.
    std::optional<MulliganRun> mulligan;
    std::optional<DeckPickRun> pick;
    BattleMulliganPresenter* dialog = nullptr;
    if (deckPick) {
      pick.emplace(w, CardChoiceWorld::Choice({kTotemId, kTotemId, kTotemId}));
      // The deck pick's presenter fits the mulligan presenter's pointer type, so the checks below
      // serve both dialogs.
      dialog = w.OpenDialog<BattlePickFromDeckPresenter>([&] { return pick->action ? pick->action->pickFromDeckPresenter() : nullptr; });
    } else {
      mulligan.emplace(w, 3);
      dialog = mulligan->Dialog();
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->targets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      BattleCard& card = *dialog->targets[i]->card;
      // Lying on the slot means being its child: card i must hang below keep anchor i.
      EXPECT_EQ(card.view()->transform().parent(), dialog->view()->GetKeepAnchor(i));
      EXPECT_TRUE(FacesTheScreen(card));
    }
  }
}

TEST(BattleCardGroupActionsTest, AHandPickTakesTheSideOfTheChoiceAndItsDeathTakesTheDialogAndTheCards) {
  CardChoiceWorld w;
  auto choice = CardChoiceWorld::Choice({kTotemId});
  // The side is set on the choice alone; the action has to take its flag, its presenter and the
  // side of its cards from there.
  choice->setIsOpponent(true);
  NodeRef<BattleCardPickupFromHand> action = dynamic_cast<BattleCardPickupFromHand*>(
      w.actions->Build(std::make_shared<BattleCardPickupFromHandData>(choice)).get());
  ASSERT_TRUE(action);
  EXPECT_TRUE(action->isOpponent);
  EXPECT_EQ(action->playerPresenter, w.hud().opponentPresenter);
  auto* dialog = w.OpenDialog<BattlePickFromHandPresenter>([&] { return action ? action->pickFromHandPresenter() : nullptr; });
  ASSERT_NE(dialog, nullptr);
  NodeRef<BattlePickFromHandPresenter> held(dialog);
  NodeRef<BattleCard> card = action->controlls[0]->card;
  EXPECT_TRUE(card->IsOpponent());
  // Dialog and card must be dead when Kill returns, without a frame in between. The frame that
  // follows gives a pending request the chance to go out before the test checks that there is
  // none.
  action->Kill();
  EXPECT_TRUE(!held || held->IsKilled());
  EXPECT_TRUE(!card || card->IsKilled());
  w.host.Frame();
  EXPECT_TRUE(w.Sent<SkillTargetRequest>(MessageHandlerID::SkillTarget).empty());
}

// Adds to the choice world what a reversion needs: a fixed hand card width, from which the row is
// laid out, and records that state what a hand should contain.
struct ReversionWorld : CardChoiceWorld {
  // Card faces of the hand size `width` wide.
  void HandCardWidth(float width) {
    // The table is sized to end exactly at the hand card's index, so back() is that entry; the
    // entries before it keep their defaults. Call this before playing a record, as the layout
    // tests do.
    CommonCardSizeDataAsset sizes;
    sizes.m_cardSizeData.resize(static_cast<size_t>(BattleCardSettings::Size::handCard) + 1);
    sizes.m_cardSizeData.back().rootSize = {width, 140};
    vm->cardSizeData = std::make_shared<eng::Settings<CommonCardSizeDataAsset>>("sizes", std::move(sizes));
  }
  static std::shared_ptr<BattleCardReversionData> Record(bool opponent, std::vector<HandCardData> cards) {
    auto record = std::make_shared<BattleCardReversionData>();
    record->isOpponent = opponent;
    record->handCards = std::move(cards);
    return record;
  }
};

TEST(BattleCardGroupActionsTest, AReversionOfTheHandAlreadyShownEndsAtOnceAndAStaleCardGoes) {
  ReversionWorld w;
  BattleCard* one = w.InHand(1, false);
  BattleCard* two = w.InHand(2, false);
  ASSERT_TRUE(one && two);
  const size_t made = w.cards().created.size();
  // The record names exactly the cards already shown, so the number of created cards must not
  // change: existing objects are kept and not rebuilt.
  w.actions->Play(ReversionWorld::Record(false, {CardChoiceWorld::OwnCard(1), CardChoiceWorld::OwnCard(2)}));
  w.host.Frames(2);
  EXPECT_TRUE(w.actions->IsDone());
  EXPECT_EQ(w.cards().created.size(), made);
  EXPECT_FALSE(one->IsKilled());
  EXPECT_FALSE(two->IsKilled());

  NodeRef<BattleCard> stale = two;
  // Card 2 is missing from this record and must be removed, while card 1 stays the same object.
  w.actions->Play(ReversionWorld::Record(false, {CardChoiceWorld::OwnCard(1)}));
  w.host.Frames(2);
  EXPECT_TRUE(w.actions->IsDone());
  EXPECT_TRUE(!stale || stale->IsKilled());
  EXPECT_FALSE(one->IsKilled());
}

TEST(BattleCardGroupActionsTest, EightNewCardsFlyInARowSqueezedTo700UnitsThenJoinTheHandInOrder) {
  ReversionWorld w;
  w.HandCardWidth(100);
  std::vector<HandCardData> cards;
  for (int i = 0; i < 8; ++i) cards.push_back(CardChoiceWorld::OwnCard(10 + i));
  w.actions->Play(ReversionWorld::Record(false, cards));
  w.host.Frame();
  NodeRef<BattleCardReversion> action = dynamic_cast<BattleCardReversion*>(w.actions->playing.get());
  ASSERT_TRUE(action);
  ASSERT_TRUE(w.host.RunUntil([&] { return action->state().IsState(1); }, 60));
  // References are kept here because the action, with its list of controls, dies after the
  // landing.
  std::vector<NodeRef<BattleCard>> made;
  for (const auto& control : action->controlls) made.push_back(control->card);
  ASSERT_EQ(made.size(), 8u);
  // Nearly landed: each card is about at its place in the row, centred on the battle screen's anchor.
  w.host.Seconds(0.29);
  ASSERT_TRUE(action && !action->IsKilled());
  const eng::Vector3 anchor = w.hud().uiAnchor->position();
  // Eight cards 100 wide with gaps of 80 would take 8 * 100 + 7 * 80 = 1360 units, 660 more than
  // the 700 allowed. Shared over the 7 gaps, that takes about 94.3 off the step of 180, leaving
  // 85.7 units or 0.857 in world units, so neighbours overlap slightly.
  const float step = (80 + 100 - 660.0f / 7) * 0.01f;
  // The centre of the first card is half a card in from the left edge of the row: 50 - 350 = -300
  // units. Seven steps later the last one lies at +300, so the row is symmetrical.
  const float first = (50 - 350) * 0.01f;
  for (size_t i = 0; i < made.size(); ++i) {
    ASSERT_TRUE(made[i]);
    const eng::Vector3 at = made[i]->view()->transform().position();
    EXPECT_NEAR(at.x, anchor.x + first + step * static_cast<float>(i), 0.02f) << i;
    EXPECT_NEAR(at.y, anchor.y, 0.02f) << i;
    // While the cards are in flight they carry the Keep flag.
    EXPECT_TRUE(made[i]->flags.HasFlag(BattleCard::Flag::Keep));
  }
  EXPECT_NEAR(step, 0.857f, 0.001f);
  ASSERT_TRUE(w.host.RunUntil([&] { return !action || action->IsKilled(); }, 30));
  std::vector<int32_t> hand;
  for (BattleCard* card : w.Hand().GetCards()) hand.push_back(card->GetUID());
  // The hand takes the cards in the order of the record.
  EXPECT_EQ(hand, (Uids{10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST(BattleCardGroupActionsTest, TheOpponentsUnopenedCardsStaySleevesAndOnlyOpenedOnesTurnFaceUp) {
  ReversionWorld w;
  w.HandCardWidth(100);
  // An unopened card has no card id here. The opened one starts as a copy, so the two differ in
  // uid, card id and the opened flag alone.
  HandCardData hidden;
  hidden.UID = 30;
  hidden.PlayerId = CardMovementWorld::kOpponentId;
  HandCardData opened = hidden;
  opened.UID = 31;
  opened.CardId = kTotemId;
  opened.IsOpened = true;
  // Creation requests are recorded in order, so this count is the index of the first card that the
  // reversion makes.
  const size_t before = w.cards().created.size();
  w.actions->Play(ReversionWorld::Record(true, {hidden, opened}));
  w.host.Frame();
  NodeRef<BattleCardReversion> action = dynamic_cast<BattleCardReversion*>(w.actions->playing.get());
  ASSERT_TRUE(action);
  ASSERT_TRUE(w.host.RunUntil([&] { return action->state().IsState(1); }, 60));
  ASSERT_EQ(w.cards().created.size(), before + 2);
  const BattleCardCreateRequest& sleeve = w.cards().created[before].request;
  const BattleCardCreateRequest& face = w.cards().created[before + 1].request;
  // The unopened card is requested as a back without a face, so it has nothing to turn over. The
  // opened one gets a face but starts reversed, and turns during its flight.
  EXPECT_TRUE(sleeve.isOpponent && sleeve.isBackOnly && !sleeve.isReverse);
  EXPECT_TRUE(face.isOpponent && !face.isBackOnly && face.isReverse);
  NodeRef<BattleCard> back = action->controlls[0]->card;
  NodeRef<BattleCard> front = action->controlls[1]->card;
  // Remembered before the movement ends, because the sleeve is compared with its own earlier angle
  // and not with a fixed one.
  const eng::Vector3 backTurn = back->view()->transform().localEulerAngles();
  ASSERT_TRUE(w.host.RunUntil([&] { return !action || action->IsKilled(); }, 60));
  const eng::Vector3 backAfter = back->view()->transform().localEulerAngles();
  EXPECT_FLOAT_EQ(backAfter.y, backTurn.y) << "a sleeve is left as it lies";
  EXPECT_NEAR(front->view()->transform().localEulerAngles().y, 0.0f, 0.01f) << "an opened card turns face up";
  // Both cards join the opponent's hand, whether opened or not, so they outlive the action that
  // made them.
  EXPECT_EQ(w.Hand(true).GetNum(), 2);
}

}  // namespace group_actions_test
}  // namespace Vantor::Tests
