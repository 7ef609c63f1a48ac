/*
 * Plays summon, spell and secret records for a card already in a hand and checks the movement
 * chosen, when the face is revealed, what mana is shown and that the card object is gone at the
 * end. A NodeRef follows the card, since the run destroys it. Further tests cover a card still
 * flying into the hand, records that can't be served, and the start pose written into a sequence
 * model, which plays no record at all. Records are queued, so a failed one must end by itself to
 * let the next play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardStepAction.h"
#include "battle/direction/CardMovementWorld.h"
#include "battle/screen/BattlePlayerModel.h"

namespace Vantor::Tests {
namespace play_actions_test {

using Strings = std::vector<std::string>;
constexpr const char* kPlay = "Focus";
// Cost carried by the summon and spell records. With mana set to 5, a lowered display reads 3.
constexpr int32_t kCost = 2;

std::string P(const char* asset) { return CardMovementWorld::Tag(asset, false); }
std::string E(const char* asset) { return CardMovementWorld::Tag(asset, true); }

enum class Kind { Summon, Spell };

// Builds the record for either kind. skill applies to summons only; the spell branch returns
// without reading it.
std::shared_ptr<IBattleCardActionData> PlayRecord(Kind kind, int32_t playerId, int32_t uid, bool skill = false) {
  if (kind == Kind::Spell) {
    auto record = std::make_shared<BattleCardSpellActionData>();
    record->playerId = playerId;
    record->cardUId = uid;
    record->cardId = kTotemId;
    record->cardCost = kCost;
    return record;
  }
  auto record = std::make_shared<BattleCardSummonActionData>();
  record->playerId = playerId;
  record->cardUId = uid;
  record->cardId = kTotemId;
  record->cardCost = kCost;
  record->isSkillSummon = skill;
  return record;
}

class BattleCardPlayActionsTest : public ::testing::Test {
 protected:
  BattlePlayerModel& Mana(bool opponent) {
    return *(opponent ? w.hud().opponentPresenter : w.hud().playerPresenter)->playerModel;
  }
  CardMovementWorld w;
};

TEST_F(BattleCardPlayActionsTest, PlayedCardsFlyWithTheirPathsAssetAndOnlyTheOwnLivePlayShowsLessMana) {
  struct Case {
    const char* name;
    Kind kind;
    bool opponent;
    bool replay;
    bool skill;
    Strings played;
    // The sound is heard while the card is still lifted out of the hand.
    bool soundWithLift;
    bool manaLowered;
  };
  const char* minion = "BattleCardMinionActionDataAsset";
  const char* spell = "BattleCardSpellActionDataAsset";
  // Skill summons use their own asset even when replay mode is on, as the own skill row shows.
  // Every row lists kPlay, so a false soundWithLift means the sound comes later, not that it is
  // missing.
  const Case cases[] = {
      {"own summon", Kind::Summon, false, false, false, {kPlay, P(minion)}, true, true},
      {"own summon in a replay", Kind::Summon, false, true, false, {kPlay, P("BattleCardReplayMinionActionDataAsset")}, true, false},
      {"opponent's summon", Kind::Summon, true, false, false, {kPlay, E(minion)}, false, false},
      {"own skill summon", Kind::Summon, false, true, true, {kPlay, P("BattleCardSkillMinionActionDataAsset")}, true, false},
      {"opponent's skill summon", Kind::Summon, true, false, true, {kPlay, E("BattleCardSkillMinionActionDataAsset")}, true, false},
      {"own spell", Kind::Spell, false, false, false, {kPlay, P(spell)}, true, true},
      {"own spell in a replay", Kind::Spell, false, true, false, {kPlay, P("BattleCardReplaySpellActionDataAsset")}, false, false},
      {"opponent's spell", Kind::Spell, true, false, false, {kPlay, E(spell)}, false, false},
  };
  int32_t uid = 500;
  for (const Case& c : cases) {
    ++uid;
    SCOPED_TRACE(c.name);
    w.data.SetIsReplayMode(c.replay);
    BattleCard* card = w.InHand(uid, c.opponent);
    ASSERT_NE(card, nullptr);
    NodeRef<BattleCard> held(card);
    for (bool side : {false, true}) Mana(side).SetMana(5);
    w.host.log().Clear();

    w.actions->Play(PlayRecord(c.kind, c.opponent ? CardMovementWorld::kOpponentId : CardMovementWorld::kOwnId, uid, c.skill));
    // The change to RemoteByGame marks the lift out of the hand. held is tested first because the
    // card may already be destroyed when the condition runs.
    ASSERT_TRUE(w.host.RunUntil([&] { return held && held->cardState() == BattleCard::State::RemoteByGame; }, 60));
    EXPECT_EQ(w.host.log().Count("PlaySE:Focus") == 1, c.soundWithLift);
    EXPECT_EQ(Mana(false).mana.Value(), c.manaLowered ? 5 - kCost : 5) << "shown lowered at once, or not at all";
    const std::string movement = c.played[1];
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Shown(movement); }, 120));
    ASSERT_TRUE(held);
    // The opponent's hand card is hidden, so the id and cost seen here have to come from the play
    // record. Skill summons are left out of this check.
    if (c.opponent && !c.skill) {
      EXPECT_EQ(held->GetId(), kTotemId) << "the real face before it flies";
      EXPECT_EQ(held->GetCost(), kCost) << "at the paid cost";
    }
    ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
    EXPECT_EQ(w.Played(), c.played);
    // Read again after the flight so that a second deduction would show: the display must still be
    // 3, not 1.
    EXPECT_EQ(Mana(false).mana.Value(), c.manaLowered ? 5 - kCost : 5);
    EXPECT_EQ(Mana(true).mana.Value(), 5) << "the opponent's mana is never touched";
    EXPECT_FALSE(held) << "the card object is gone at the end of its path";
    EXPECT_EQ(w.manager->FindCard(uid), nullptr);
  }
}

// The reveal must wait until the card settles in its slot. The test steps through the frames in
// between and checks that the card still has id 0 in them.
TEST_F(BattleCardPlayActionsTest, AnOpponentCardStillArrivingInTheHandDelaysItsReveal) {
  for (Kind kind : {Kind::Summon, Kind::Spell}) {
    const int32_t uid = kind == Kind::Summon ? 601 : 602;
    // Only the uid is filled in, so the card's id is 0 until the play record's kTotemId replaces
    // it.
    HandCardData hidden;
    hidden.UID = uid;
    BattleCardCreateRequest request = w.Request(uid);
    request.battleCardData = std::make_shared<BattleCardData>(hidden);
    request.cardViewModel.card = request.battleCardData;
    request.isOpponent = true;
    request.isBackOnly = true;
    BattleCard* card = w.Made(request);
    ASSERT_NE(card, nullptr);
    NodeRef<BattleCard> held(card);
    w.Hand(true).Add(*card);
    ASSERT_FALSE(card->InHand()) << "still flying to its slot";
    w.actions->Play(PlayRecord(kind, CardMovementWorld::kOpponentId, uid));
    int arriving = 0;
    for (int frame = 0; frame < 120 && held && !held->InHand(); ++frame) {
      w.host.Frame();
      // InHand() and State::InHand are different things: the state is already set while the card
      // is flying, but the method returns true only once it has arrived.
      if (held && !held->InHand() && held->cardState() == BattleCard::State::InHand) {
        ++arriving;
        EXPECT_EQ(held->GetId(), 0) << "not revealed while it arrives";
      }
    }
    // Without at least one such frame the id check in the loop would never have run and the test
    // would prove nothing.
    EXPECT_GT(arriving, 0);
    ASSERT_TRUE(w.host.RunUntil([&] { return held && held->GetId() == kTotemId; }, 60)) << "revealed once settled";
    ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
  }
}

TEST_F(BattleCardPlayActionsTest, ASecretStaysHiddenAndBothSidesUseTheOneSecretMovement) {
  int32_t uid = 700;
  for (bool opponent : {false, true}) {
    ++uid;
    SCOPED_TRACE(opponent ? "opponent" : "own");
    BattleCard* card = w.InHand(uid, opponent);
    ASSERT_NE(card, nullptr);
    NodeRef<BattleCard> held(card);
    const std::shared_ptr<BattleCardData> before = card->GetBattleCardData();
    auto record = std::make_shared<BattleCardSecretActionData>();
    record->playerId = opponent ? CardMovementWorld::kOpponentId : CardMovementWorld::kOwnId;
    record->cardUId = uid;
    record->cost = 4;
    w.host.log().Clear();
    w.actions->Play(record);
    // The tag is the opponent's for both sides, so an own secret has no variant of its own.
    const std::string movement = E("BattleCardSecretActionDataAsset");
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Shown(movement); }, 120));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->view()->transform().parent(), w.hud().uiAnchor);
    // Compares the pointer, so replacing the data even with an equal copy would fail.
    EXPECT_EQ(held->GetBattleCardData(), before) << "the card's own data is never revealed";
    if (opponent) {
      EXPECT_EQ(held->GetId(), 0);
      // What the view draws is separate from the card's data. For the opponent it becomes another
      // hidden card, with uid 0 and the record's cost of 4, so it doesn't point back to the real
      // one.
      const auto* face = dynamic_cast<const BattleCardData*>(held->view()->model.card.get());
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(face->uid(), 0) << "the secret face is a hidden card";
      EXPECT_EQ(face->GetCost(), 4);
    }
    ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
    EXPECT_EQ(w.Played(), (Strings{kPlay, movement}));
    EXPECT_FALSE(held);
  }
}

TEST_F(BattleCardPlayActionsTest, ARecordItCannotServeEndsWithOneErrorLineAndTheNextRecordPlays) {
  auto draw = [](int32_t uid, DrawState state) { return CardMovementWorld::DrawRecord(CardMovementWorld::kOwnId, uid, state); };
  auto destroy = std::make_shared<BattleCardDestroyActionData>();
  destroy->playerId = CardMovementWorld::kOwnId;
  destroy->uid = 999;
  auto secret = std::make_shared<BattleCardSecretActionData>();
  secret->playerId = CardMovementWorld::kOwnId;
  secret->cardUId = 999;
  struct Case {
    const char* name;
    std::shared_ptr<IBattleCardActionData> record;
  };
  // No card object with uid 999 is made, and the discard of 802 lacks the AddCemeteryCardData call
  // that discards depend on.
  const Case cases[] = {
      {"destroy without a card object", destroy},
      {"summon without a card object", PlayRecord(Kind::Summon, CardMovementWorld::kOwnId, 999)},
      {"spell without a card object", PlayRecord(Kind::Spell, CardMovementWorld::kOwnId, 999)},
      {"secret without a card object", secret},
      {"draw of an unknown state", draw(801, static_cast<DrawState>(7))},
      {"discard without its cemetery record", draw(802, DrawState::DiscardToCemetery)},
  };
  int32_t next = 900;
  for (const Case& c : cases) {
    ++next;
    SCOPED_TRACE(c.name);
    // The follow-up draw gets a valid hand record, so the single error counted below comes from
    // the failing record.
    w.OwnHandRecord(next);
    w.host.log().Clear();
    w.actions->Play(c.record);
    w.actions->Play(draw(next, DrawState::ToHand));
    ASSERT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 300));
    EXPECT_EQ(w.Errors(), 1u);
    EXPECT_NE(w.Hand().Find(next), nullptr) << "the next record played";
  }
}

// Angles are folded into a signed range: 200 becomes 200 - 360 = -160, 350 becomes -10, and 10
// stays as it is.
TEST_F(BattleCardPlayActionsTest, TheFullStartPoseFoldsTheRotationsAndTheRelativePositionTakesWhereTheCardIs) {
  BattleCard* card = w.Card(1);
  ASSERT_NE(card, nullptr);
  using T = BattleCardActionParamType;
  eng::Transform& view = card->view()->transform();
  view.SetLocalEulerAngles({10, 200, 350});
  view.SetLocalScale({0.5f, 0.75f, 1});
  card->view()->sceneObject().rectTransform()->SetAnchoredPosition({12, -34});
  // Only z is meant to change; x and y are read back because the anchored position has just set
  // them and this setter takes all three.
  view.SetLocalPosition({view.localPosition().x, view.localPosition().y, 5});
  BattleCardActionSequenceModel model;
  BattleCardStepAction::SetFullStartPose(model, *card);
  BattleCardStepAction::SetRelativePosition(model, *card);
  EXPECT_NEAR(model.GetStartValue(T::RotationX), 10, 1e-3f);
  EXPECT_NEAR(model.GetStartValue(T::RotationY), -160, 1e-3f);
  EXPECT_NEAR(model.GetStartValue(T::RotationZ), -10, 1e-3f);
  EXPECT_NEAR(model.GetStartValue(T::ScaleX), 0.5f, 1e-5f);
  EXPECT_NEAR(model.GetStartValue(T::ScaleY), 0.75f, 1e-5f);
  EXPECT_NEAR(model.GetRelativeValue(T::PositionX), 12, 1e-3f);
  EXPECT_NEAR(model.GetRelativeValue(T::PositionY), -34, 1e-3f);
  EXPECT_NEAR(model.GetRelativeValue(T::PositionZ), 5, 1e-3f);
  // The two calls fill start and relative values only; end values are left alone.
  EXPECT_TRUE(model.endValueDic.empty());
}

}  // namespace play_actions_test
}  // namespace Vantor::Tests
