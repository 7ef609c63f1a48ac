/*
 * Plays draw, destroy and bounce records through the action queue of a test battle and checks
 * which movements play, in what order, and where the card ends up. The larger tests seed the data
 * a record depends on, hand it to w.actions->Play, then run frames until the movement shows, where
 * mid-flight state is checked, and on until IsDone. Afterwards Played() is compared with the
 * expected list and the card is looked up in the hand or the manager. Cases within a test share
 * one world, so each takes its own uid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/CardMovementWorld.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/hud/BattleFieldPresenter.h"
#include "core/app/VM.h"
#include "net/HttpManager.h"
#include "net/ServerConstDefine.h"

namespace Vantor::Tests {
namespace move_actions_test {

using Strings = std::vector<std::string>;
// First entry of the expected list for a draw; a destroyed card starts with kPlay instead, and a
// bounce has neither, so its list opens with the movement itself.
constexpr const char* kDraw = "CardExpand";
constexpr const char* kPlay = "Focus";

// Expected entry for a movement asset played on the own side; E gives the opponent's, so the right
// asset on the wrong side still fails the comparison.
std::string P(const char* asset) { return CardMovementWorld::Tag(asset, false); }
std::string E(const char* asset) { return CardMovementWorld::Tag(asset, true); }

std::shared_ptr<BattleCardDrawActionData> DrawRecord(int32_t playerId, int32_t uid, DrawState state,
                                                     DrawFrom from = DrawFrom::Deck) {
  return CardMovementWorld::DrawRecord(playerId, uid, state, from);
}

class BattleCardMoveActionsTest : public ::testing::Test {
 protected:
  CardMovementWorld w;
};

TEST_F(BattleCardMoveActionsTest, DrawsPlayTheirSourcesMovementAndEndInTheHandOrTheCemetery) {
  struct Case {
    bool opponent;
    DrawState state;
    DrawFrom from;
    Strings played;
  };
  const char* deck = "BattleCardDrawActionDataAsset";
  const char* discard = "BattleCardDrawDestroyActionDataAsset";
  const char* append = "BattleCardAppendDrawActionDataAsset";
  const char* cemetery = "BattleCardCemeteryDrawActionDataAsset";
  const char* boneyard = "BattleCardGoBoneyardActionDataAsset";
  // Deck is the one source with a separate asset for discards; a card from OutDeck or the cemetery
  // keeps its movement and only gains the boneyard one. So Deck with DiscardToCemetery expects
  // discard then boneyard, while OutDeck expects append then boneyard.
  const Case cases[] = {
      {false, DrawState::ToHand, DrawFrom::Deck, {kDraw, P(deck)}},
      {false, DrawState::ToHand, DrawFrom::OutDeck, {kDraw, P(append)}},
      {false, DrawState::ToHand, DrawFrom::Cemetery, {kDraw, P(cemetery)}},
      {false, DrawState::DiscardToCemetery, DrawFrom::Deck, {kDraw, P(discard), P(boneyard)}},
      {false, DrawState::DiscardToCemetery, DrawFrom::OutDeck, {kDraw, P(append), P(boneyard)}},
      {false, DrawState::DiscardToCemetery, DrawFrom::Cemetery, {kDraw, P(cemetery), P(boneyard)}},
      {true, DrawState::ToHand, DrawFrom::Deck, {kDraw, E(deck)}},
      {true, DrawState::ToHand, DrawFrom::OutDeck, {kDraw, E(append)}},
      {true, DrawState::ToHand, DrawFrom::Cemetery, {kDraw, E(cemetery)}},
      {true, DrawState::DiscardToCemetery, DrawFrom::Deck, {kDraw, E(discard), E(boneyard)}},
      {true, DrawState::DiscardToCemetery, DrawFrom::OutDeck, {kDraw, E(append), E(boneyard)}},
      {true, DrawState::DiscardToCemetery, DrawFrom::Cemetery, {kDraw, E(cemetery), E(boneyard)}},
  };
  int32_t uid = 100;
  for (const Case& c : cases) {
    ++uid;
    SCOPED_TRACE(testing::Message() << "opponent " << c.opponent << " state " << static_cast<int>(c.state)
                                    << " from " << static_cast<int>(c.from));
    const int32_t playerId = c.opponent ? CardMovementWorld::kOpponentId : CardMovementWorld::kOwnId;
    BattlePlayerPresenter& side = *(c.opponent ? w.hud().opponentPresenter : w.hud().playerPresenter);
    const bool toHand = c.state == DrawState::ToHand;
    if (toHand && !c.opponent) w.OwnHandRecord(uid);
    // A discard needs this data; without it the record ends in an error line.
    if (!toHand) w.data.AddCemeteryCardData({playerId, uid, kTotemId});
    if (c.from == DrawFrom::Cemetery) w.data.GetPlayerByID(playerId).AddCemetery({playerId, uid, kTotemId});
    auto record = DrawRecord(playerId, uid, c.state, c.from);
    if (c.from == DrawFrom::OutDeck) record->initPos = eng::Vector2{30, 40};
    w.host.log().Clear();
    const size_t made = w.cards().created.size();

    w.actions->Play(record);
    // Entry 0 is common to all the draws; entry 1 is the movement set by the source. Waiting for
    // it stops the run mid-flight, before IsDone.
    const std::string movement = c.played[1];
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Shown(movement); }, 120));
    if (c.from == DrawFrom::Cemetery) {
      EXPECT_FALSE(w.data.GetPlayerByID(playerId).FindCemetery(uid)) << "gone as the movement starts";
      EXPECT_FALSE(w.actions->IsDone()) << "while the card still moves";
    }
    ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
    EXPECT_EQ(w.Played(), c.played);

    ASSERT_EQ(w.cards().created.size(), made + 1);
    const CardCreation& creation = w.cards().created.back();
    EXPECT_EQ(creation.parent, side.GetDeckViewAnchor());
    EXPECT_EQ(creation.request.isOpponent, c.opponent);
    EXPECT_EQ(creation.request.isBackOnly, c.opponent && toHand) << "an opponent's drawn card shows its sleeve";
    // True for an own card drawn to the hand (false != true) and for an opponent's discard (true
    // != false); the other two combinations start unreversed.
    EXPECT_EQ(creation.request.isReverse, c.opponent != toHand);
    // Tells whether the cemetery still held the card at creation. Together with the check during
    // the movement this fixes the order: the card is made first and the record taken out after.
    EXPECT_EQ(creation.cemeteryHeld, c.from == DrawFrom::Cemetery) << "the record is still there while the card is made";
    const std::shared_ptr<BattleCardData>& drawn = creation.request.battleCardData;
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->uid(), uid);
    EXPECT_EQ(drawn->GetId(), c.opponent && toHand ? 0 : kTotemId) << "the opponent's hand card stays hidden";

    BattleCard* card = w.manager->FindCard(uid);
    if (toHand) {
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(w.Hand(c.opponent).Find(uid), card);
    } else {
      EXPECT_EQ(card, nullptr) << "the discarded card object is gone";
    }
  }
}

// The hand record costs 3 and the message's copy 7, so the cost on the finished card tells which
// one was used: version 1 gives 3, version 2 gives 7.
TEST_F(BattleCardMoveActionsTest, OnlyALaterBattleVersionDrawsFromTheMessagesHandRecord) {
  if (!w.vm->httpManager)
    w.vm->httpManager = MakeNode<HttpManager>(*w.vm, &w.vm->transform(), Korvet::nsLanguageType::JAPANESE);
  struct Case {
    int32_t version;
    int32_t cost;
  };
  for (const Case& c : {Case{1, 3}, Case{2, 7}}) {
    auto constants = std::make_shared<ServerConstDefine>();
    constants->battle_version = c.version;
    w.vm->httpManager->SetServerConstDefine(constants);
    const int32_t uid = 200 + c.version;
    w.OwnHandRecord(uid, kTotemId, 3);
    auto record = DrawRecord(CardMovementWorld::kOwnId, uid, DrawState::ToHand);
    HandCardData carried;
    carried.UID = uid;
    carried.PlayerId = CardMovementWorld::kOwnId;
    carried.CardId = kTotemId;
    carried.Cost = 7;
    record->handCardData = carried;
    ASSERT_TRUE(w.PlayThrough(record));
    BattleCard* card = w.Hand().Find(uid);
    ASSERT_NE(card, nullptr) << "version " << c.version;
    EXPECT_EQ(card->GetCost(), c.cost) << "version " << c.version;
  }
  w.vm->httpManager->SetServerConstDefine(nullptr);
}

TEST_F(BattleCardMoveActionsTest, DestroyedCardsBreakAndGoToTheCemeteryTheOpponentsRevealedFirst) {
  struct Case {
    bool opponent;
    bool isCounter;
    Strings played;
  };
  const char* destroy = "BattleCardDestroyActionDataAsset";
  // isCounter changes the last movement only for the own side. The opponent's case sets it as well
  // and still expects the plain boneyard asset.
  const Case cases[] = {
      {false, false, {kPlay, P(destroy), P("BattleCardGoBoneyardActionDataAsset")}},
      {false, true, {kPlay, P(destroy), P("BattleCardCounterBoneyardActionDataAsset")}},
      {true, true, {kPlay, E(destroy), E("BattleCardGoBoneyardActionDataAsset")}},
  };
  int32_t uid = 300;
  for (const Case& c : cases) {
    ++uid;
    SCOPED_TRACE(testing::Message() << "opponent " << c.opponent << " counter " << c.isCounter);
    BattleCard* card = w.InHand(uid, c.opponent);
    ASSERT_NE(card, nullptr);
    // The card is destroyed during the run, so it is watched through a NodeRef, which turns false
    // once the node is gone; the raw pointer would dangle.
    NodeRef<BattleCard> held(card);
    auto record = std::make_shared<BattleCardDestroyActionData>();
    record->playerId = c.opponent ? CardMovementWorld::kOpponentId : CardMovementWorld::kOwnId;
    record->uid = uid;
    record->cardId = kTotemId;
    record->isCounter = c.isCounter;
    w.host.log().Clear();
    w.actions->Play(record);
    const std::string breaking = c.played[1];
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Shown(breaking); }, 120));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->cardState(), BattleCard::State::RemoteByGame);
    EXPECT_EQ(held->GetId(), kTotemId) << "the face is the real card before it breaks";
    EXPECT_EQ(held->view()->transform().parent(), w.hud().fieldPresenter->GetArea());
    ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
    EXPECT_EQ(w.Played(), c.played);
    EXPECT_FALSE(held) << "the card object is killed after the path";
    EXPECT_EQ(w.Hand(c.opponent).Find(uid), nullptr);
  }
}

class BattleCardBounceTest : public BattleCardMoveActionsTest {
 protected:
  // The field has to load before Setup, which hands the action queue the field manager. A failed
  // ASSERT here makes gtest skip the test body, so the tests can rely on a loaded field.
  void SetUp() override {
    ASSERT_TRUE(w.LoadField());
    w.actions->Setup(&w.data, w.fieldManager.get(), w.manager.get(), &w.hud(), w.hud().playerPresenter,
                     w.hud().opponentPresenter);
  }
  // Puts a unit on a tile. Its card has a different uid, 1000 higher: unit 41 belongs to card
  // 1041. Bounce records name the unit, while hand and manager lookups afterwards use the card.
  FieldPermanent* Unit(int32_t uid, int32_t x, int32_t y, bool opponent) {
    FieldObject record;
    record.UID = uid;
    record.CardUid = uid + 1000;
    record.CardId = 1;
    record.XPos = x;
    record.YPos = y;
    record.PlayerID = opponent ? CardMovementWorld::kOpponentId : CardMovementWorld::kOwnId;
    record.Life = record.MaxLife = 3;
    record.Power = 1;
    return w.fieldManager->SummonFieldObject(record, SummonFrom::Hand, ActorAnimeType::Idling);
  }
  static std::shared_ptr<BattleCardBounceActionData> Bounce(int32_t uid, bool opponent, DrawState state) {
    auto record = std::make_shared<BattleCardBounceActionData>();
    record->uid = uid;
    record->isOpponent = opponent;
    record->state = state;
    return record;
  }
};

// No unit 77 exists, so the bounce can't start. It must log the uid, finish within the frame and
// make no card, leaving the queue free for the draw of card 78 behind it.
TEST_F(BattleCardBounceTest, AUidNotOnTheFieldLogsAndEndsInItsFrame) {
  w.actions->Play(Bounce(77, false, DrawState::ToHand));
  w.OwnHandRecord(78);
  w.actions->Play(DrawRecord(CardMovementWorld::kOwnId, 78, DrawState::ToHand));
  w.host.Frame();
  EXPECT_TRUE(w.host.log().Contains("バウンス対象がフィールドにいません 77", eng::LogType::Error));
  // Either outcome counts as ended: the queue has already dropped the action, or still holds it
  // with IsEnd true. Null is tested first so that IsEnd is not called on it.
  EXPECT_TRUE(!w.actions->playing || w.actions->playing->IsEnd()) << "ended in the frame it was built";
  EXPECT_EQ(w.cards().created.size(), 0u) << "nothing moves";
  EXPECT_TRUE(w.host.RunUntil([&] { return w.cards().created.size() == 1; }, 2)) << "the next record starts at once";
  ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
  EXPECT_NE(w.Hand().Find(78), nullptr) << "the next record played";
}

// The unit is taken off the field and a new card, created at alpha 0, takes its place; that card
// then flies to the hand, or on to the boneyard for a discard.
TEST_F(BattleCardBounceTest, TheUnitLeavesAsAnInvisibleCardAtItsTileAndFliesWhereTheStateSays) {
  struct Case {
    bool opponent;
    DrawState state;
    Strings played;
  };
  const char* bounce = "BattleCardBounceActionDataAsset";
  const char* boneyard = "BattleCardGoBoneyardActionDataAsset";
  const Case cases[] = {
      {false, DrawState::ToHand, {P(bounce)}},
      {true, DrawState::ToHand, {E(bounce)}},
      {false, DrawState::DiscardToCemetery, {P(bounce), P(boneyard)}},
      {true, DrawState::DiscardToCemetery, {E(bounce), E(boneyard)}},
  };
  int32_t uid = 40;
  for (const Case& c : cases) {
    ++uid;
    SCOPED_TRACE(testing::Message() << "opponent " << c.opponent << " state " << static_cast<int>(c.state));
    FieldPermanent* made = Unit(uid, 1, 1, c.opponent);
    ASSERT_NE(made, nullptr);
    NodeRef<FieldPermanent> unit(made);
    const int32_t cardUid = uid + 1000;
    // The own hand's record of the card differs from the unit's card in its cost.
    HandCardData record;
    record.UID = cardUid;
    record.PlayerId = CardMovementWorld::kOwnId;
    record.CardId = 1;
    record.Cost = 9;
    // The record is added in the opponent and discard cases too, where it must be ignored: those
    // expect the unit's own card, and only the own return to hand shows cost 9.
    w.data.AddHandCardData(record);
    // Taken before Play because the unit leaves the field; the shared pointer keeps the card data
    // alive for the identity check below.
    const std::shared_ptr<BattleCardData> unitCard = made->GetBattleCardData();
    w.host.log().Clear();
    const size_t before = w.cards().created.size();

    w.actions->Play(Bounce(uid, c.opponent, c.state));
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Shown(c.played[0]); }, 120));
    EXPECT_FALSE(w.fieldManager->fieldObjectManager()->permanents().Find(uid)) << "the unit left the field";
    ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
    EXPECT_EQ(w.Played(), c.played);

    ASSERT_EQ(w.cards().created.size(), before + 1);
    const CardCreation& creation = w.cards().created.back();
    EXPECT_EQ(creation.parent, w.hud().uiAnchor);
    // Belongs to tile 1, 1, where the unit was summoned, and is the same for both sides.
    EXPECT_EQ(creation.request.initLocalPos, (eng::Vector3{-220, 350, 0}));
    EXPECT_EQ(creation.request.initAlpha, 0.0f);
    const bool ownHand = !c.opponent && c.state == DrawState::ToHand;
    if (ownHand) {
      EXPECT_EQ(creation.request.battleCardData->GetCost(), 9) << "from the mirror's hand record";
    } else {
      EXPECT_EQ(creation.request.battleCardData, unitCard) << "the unit's own card";
    }
    BattleCard* card = w.manager->FindCard(cardUid);
    if (c.state == DrawState::ToHand) {
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(w.Hand(c.opponent).Find(cardUid), card);
      EXPECT_FALSE(card->flags.HasFlag(BattleCard::Flag::Hide)) << "the bounced card shows in the hand";
    } else {
      EXPECT_EQ(card, nullptr);
    }
  }
}

}  // namespace move_actions_test
}  // namespace Vantor::Tests
