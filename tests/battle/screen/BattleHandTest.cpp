/*
 * Checks the hand of cards from its geometry up to its behaviour over time. The fan tests build a
 * bare view and compare its slots with an ellipse computed here; the others run a card world in
 * which cards are requested, made, added to a hand and moved by tweens as the host advances.
 * Lookups by UID and removals by object are tested with two cards of one UID, because there the
 * two give different results. The last tests drive the draw and play clips on plain scene objects,
 * without a hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/screen/BattleCardAnimations.h"
#include "battle/screen/CardWorld.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace battlehand_test {
namespace {

using namespace Vantor;
using Vantor::Tests::CardWorld;

// A fan without the hand asset's values: centre (10, -500), semi-axes 400 and 300.
BattleHandView Fan(std::vector<float> deltaDegs) {
  BattleHandView view;
  view.m_Offset = {10, -500};
  view.m_A = 400;
  view.m_B = 300;
  view.m_DeltaDegs = std::move(deltaDegs);
  return view;
}

// The slot's place for angle theta on the fan above.
eng::Vector3 OnFan(float theta) {
  // Angles run counter-clockwise from the right, so 90 is the top of the ellipse and 270 its
  // bottom. For theta 110 this gives x = 10 + 400 * -0.342 = -126.8 and y = -500 + 300 * 0.940 =
  // -218.1.
  const float r = theta * eng::Mathf::Deg2Rad;
  return {10 + 400 * std::cos(r), -500 + 300 * std::sin(r), 0};
}

// A failure is reported at these lines and not at the caller's, so looping callers add a
// SCOPED_TRACE to tell which case broke.
void ExpectNear(eng::Vector3 a, eng::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
  EXPECT_NEAR(a.z, b.z, 0.01f);
}

TEST(BattleHandTest, TheFanSpreadsSlotsByCountAndSideSymmetrically) {
  struct Case {
    const char* name;
    std::vector<float> table;
    int32_t index, count;
    bool opponent;
    float theta;
  };
  // The spread is the table entry at the card count, or the last entry when the table is shorter,
  // or 0 when it is empty. The own hand is centred on 90 degrees and starts at 90 plus the spread;
  // the opponent's is centred on 270 and starts at 270 minus it. Two own cards read entry 2, which
  // is 20, and so stand at 110 and 70; nine cards fall back to the last entry, 30, and start at
  // 120.
  const std::vector<Case> cases = {
      {"one own card takes entry 1", {0, 10, 20, 30}, 0, 1, false, 100},
      {"one opponent card", {0, 10, 20, 30}, 0, 1, true, 260},
      {"first of two", {0, 10, 20, 30}, 0, 2, false, 110},
      {"last of two", {0, 10, 20, 30}, 1, 2, false, 70},
      {"middle of three", {0, 10, 20, 30}, 1, 3, false, 90},
      {"opponent's first of three", {0, 10, 20, 30}, 0, 3, true, 240},
      {"a large hand takes the last entry", {0, 10, 20, 30}, 0, 9, false, 120},
      {"a short table serves one card with its last entry", {0}, 0, 1, false, 90},
      {"an empty table spreads nothing", {}, 2, 5, true, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BattleHandView fan = Fan(c.table);
    ExpectNear(fan.GetSlot(c.index, c.count, c.opponent).position, OnFan(c.theta));
  }
  // First and last cards mirror each other about the vertical, leaning away from the middle.
  for (bool opponent : {false, true}) {
    SCOPED_TRACE(opponent ? "opponent" : "own");
    // Four cards read entry 4, so the own hand runs from 130 to 50 degrees. The centre's x of 10
    // must be taken off before comparing sides: the outer cards then lie at about -257.1 and
    // +257.1.
    const BattleHandView fan = Fan({0, 10, 20, 30, 40});
    const BattleHandView::Slot first = fan.GetSlot(0, 4, opponent), last = fan.GetSlot(3, 4, opponent);
    EXPECT_NEAR(first.position.x - 10, -(last.position.x - 10), 0.01f);
    EXPECT_NEAR(first.position.y, last.position.y, 0.01f);
    EXPECT_NEAR(first.zRotation, -last.zRotation, 0.01f);
    EXPECT_LT(first.position.x, last.position.x) << "index 0 is the leftmost slot";
    // The lean is the angle from up (own) or down (opponent): leftmost leans left in the own hand.
    EXPECT_GT(opponent ? -first.zRotation : first.zRotation, 0.0f);
    EXPECT_NEAR(std::hypot(first.cardAngle.x, first.cardAngle.y), 1.0f, 0.001f);
  }
}

TEST(BattleHandTest, EachSideLoadsItsOwnHandView) {
  CardWorld w;
  // The log is searched for one load per side, so a hand that took the other side's asset would
  // show up here as well as in the object names below.
  EXPECT_TRUE(w.host.log().Contains("## Load Battle_UIHandPlayerArea ##"));
  EXPECT_TRUE(w.host.log().Contains("## Load Battle_UIHandOpponentArea ##"));
  ASSERT_NE(w.Hand().view(), nullptr);
  ASSERT_NE(w.Hand(true).view(), nullptr);
  EXPECT_EQ(w.Hand().view()->sceneObject().name(), "battle_uihandplayerarea");
  EXPECT_EQ(w.Hand(true).view()->sceneObject().name(), "battle_uihandopponentarea");
  EXPECT_FALSE(w.Hand().isOpponent);
  EXPECT_TRUE(w.Hand(true).isOpponent);
  EXPECT_TRUE(w.hud().IsLoadingDonePresenterAll());
}

TEST(BattleHandTest, AnAddedCardKeepsItsPlaceThenSlidesToItsSlotAndRestartsOnlyWhenTheHandChanges) {
  CardWorld w;
  BattleHandPresenter& hand = w.Hand();
  BattleCard* a = w.Made(w.Request(1));
  BattleCard* b = w.Made(w.Request(2));
  ASSERT_TRUE(a && b);
  eng::Transform& face = a->view()->transform();
  // An odd place and a doubled scale, so that the add has something to keep and something to
  // reset: the world position must survive the change of parent while the local scale goes back to
  // 1.
  face.SetLocalPosition({50, 60, 0});
  face.SetLocalScale({2, 2, 1});
  const eng::Vector3 before = face.position();
  hand.Add(*a);
  EXPECT_EQ(face.parent(), &hand.view()->transform());
  ExpectNear(face.position(), before);
  EXPECT_EQ(face.localScale(), eng::Vector3(1, 1, 1));
  EXPECT_EQ(a->cardState(), BattleCard::State::InHand);

  // A repeated add of the same object is refused with a log line, and the count stays at 1.
  hand.Add(*a);
  EXPECT_TRUE(w.host.log().Contains("カードを手札に重複登録しようとしました プレイヤー=True name=Totem"));
  EXPECT_EQ(hand.GetNum(), 1);

  w.host.Frame();
  // The handle is copied so that later comparisons tell whether the same slide is still running or
  // a new one took its place.
  const tw::Sequence first = a->handSequence;
  EXPECT_TRUE(first.IsActive());
  w.host.Frame();
  EXPECT_TRUE(a->handSequence == first) << "nothing changed: the slide goes on";
  w.host.Seconds(0.3);
  EXPECT_TRUE(a->InHand());
  ExpectNear(face.localPosition(), hand.view()->GetSlot(0, 1, false).position);

  hand.Add(*b);
  EXPECT_EQ(b->view()->transform().GetSiblingIndex(), 1);
  w.host.Frame();
  EXPECT_FALSE(a->handSequence == first) << "the count changed: a new slide";
  // Taken after the restart. With the count steady at two, the handle must stay the same through
  // the whole slide.
  const tw::Sequence second = a->handSequence;
  w.host.Seconds(0.3);
  EXPECT_TRUE(a->handSequence == second);
  ExpectNear(face.localPosition(), hand.view()->GetSlot(0, 2, false).position);
  ExpectNear(b->view()->transform().localPosition(), hand.view()->GetSlot(1, 2, false).position);
  EXPECT_NEAR(face.localEulerAngles().z, hand.view()->GetSlot(0, 2, false).zRotation, 0.01f);

  // A played card leaves the slot; the cancel brings it back there.
  a->ChangeState(BattleCard::State::WaitConnection);
  // Moved by hand well away from the slot, so that arriving there again proves the cancel started
  // a new slide.
  face.SetLocalPosition({0, 0, 0});
  hand.CardPlayCancel();
  EXPECT_EQ(a->cardState(), BattleCard::State::InHand);
  w.host.Seconds(0.3);
  ExpectNear(face.localPosition(), hand.view()->GetSlot(0, 2, false).position);

  // A killed card leaves its hand and the registry; the other one moves into the single slot.
  a->Kill();
  // Time has to pass before the checks: the removal is followed by the remaining card's slide from
  // the second of two slots to the only one.
  w.host.Seconds(0.3);
  EXPECT_EQ(hand.GetNum(), 1);
  EXPECT_EQ(w.manager->FindCard(1), nullptr);
  ExpectNear(b->view()->transform().localPosition(), hand.view()->GetSlot(0, 1, false).position);
}

TEST(BattleHandTest, LookupsActOnTheFirstCardOfAUidAndSkipWhatTheHandLacks) {
  CardWorld w;
  BattleHandPresenter& hand = w.Hand(true);
  // An empty hand answers each lookup with zero, false or null, and both Refresh and
  // CardPlayCancel must cope with having no cards.
  EXPECT_EQ(hand.GetNum(), 0);
  EXPECT_TRUE(hand.GetCards().empty());
  EXPECT_FALSE(hand.HasUsableCard());
  EXPECT_EQ(hand.FindRandom(), nullptr);
  hand.Refresh();
  hand.CardPlayCancel();

  BattleCardCreateRequest request = w.Request(5);
  request.isOpponent = true;
  BattleCard* first = w.Made(request);
  BattleCard* twin = w.Made(w.Request(5, true));
  BattleCard* other = w.Made(w.Request(6));
  ASSERT_TRUE(first && twin && other);
  hand.Add(std::vector<BattleCard*>{first, twin, other});
  EXPECT_EQ(hand.GetNum(), 3);
  EXPECT_EQ(hand.Find(5), first);
  // The index is looked up by UID and not by object, so the twin, which sits at position 1,
  // reports the position of the first card with UID 5.
  EXPECT_EQ(hand.GetIndex(*twin), 0);
  EXPECT_EQ(hand.GetIndex(*other), 2);
  EXPECT_TRUE(hand.Contains(6));
  EXPECT_FALSE(hand.Contains(7));
  EXPECT_TRUE(hand.HasUsableCard());
  // The draw is random, so the test asks only that each result is one of the three cards and never
  // relies on which.
  for (int i = 0; i < 10; ++i) {
    BattleCard* drawn = hand.FindRandom();
    EXPECT_TRUE(drawn == first || drawn == twin || drawn == other);
  }

  HandCardData changed = first->GetBattleCardData()->handCardData();
  changed.Cost = 1;
  HandCardData stranger;
  stranger.UID = 99;
  // The unknown UID 99 comes first on purpose: it must be skipped without stopping the update that
  // follows. UID 5 then changes the first match only, so the twin keeps its cost of 3.
  hand.UpdateHandCard({stranger, changed});
  EXPECT_EQ(first->GetCost(), 1);
  EXPECT_EQ(twin->GetCost(), 3);

  std::vector<BattleCard*> copy = hand.GetCards();
  copy.clear();
  EXPECT_EQ(hand.GetNum(), 3);

  hand.Remove(99);
  EXPECT_TRUE(w.host.log().Contains("BattleHandPresenter RemoveHandCardDict UID=99"));
  EXPECT_EQ(hand.GetNum(), 3);
  // Removal by UID also takes the first match, after which the twin becomes the answer for UID 5.
  hand.Remove(5);
  EXPECT_TRUE(w.host.log().Contains("    Remove IsOpponent=True cardUID=5"));
  EXPECT_EQ(hand.Find(5), twin);
  EXPECT_EQ(first->view()->transform().parent(), &hand.view()->transform()) << "Remove leaves the view alone";
}

TEST(BattleHandTest, AKilledCardTakesItsOwnEntryNotItsTwinOfTheSameUid) {
  CardWorld w;
  BattleHandPresenter& hand = w.Hand();
  BattleCard* live = w.Made(w.Request(5));
  BattleCard* dying = w.Made(w.Request(5));
  BattleCard* other = w.Made(w.Request(6));
  ASSERT_TRUE(live && dying && other);
  hand.Add(std::vector<BattleCard*>{live, dying, other});
  // The dying card is the second of its UID. A removal by UID would take the live one instead, so
  // the entry has to be found by object.
  dying->Kill();
  w.host.Frame();
  EXPECT_EQ(hand.GetCards(), (std::vector<BattleCard*>{live, other}));
  EXPECT_EQ(hand.Find(5), live);
  hand.Remove(*other);
  EXPECT_EQ(hand.GetCards(), std::vector<BattleCard*>{live});
}

TEST(BattleHandTest, TheDrawClipSpinsTwoFullTurnsOnItsWayToItsPlace) {
  CardWorld w;
  eng::SceneObject& object = eng::CreateObject("Drawn", w.hud().uiAnchor, true);
  object.transform().SetLocalPosition({300, -400, 0});
  auto& clip = object.AddComponent<BattleCardDrawAnimation>();
  clip.Setup({120, -80, 0}, true);
  clip.Play();
  w.host.Seconds(0.1);
  // Half way through the spin: an eased 720 degrees does not read as no turn at all.
  EXPECT_GT(std::abs(eng::Mathf::DeltaAngle(object.transform().localEulerAngles().y, 0.0f)), 20.0f);
  // The clip has now run 0.45 seconds in all. Two full turns end at the starting orientation, so
  // the rotation must read as identity.
  w.host.Seconds(0.35);
  ExpectNear(object.transform().localPosition(), {120, -80, 0});
  EXPECT_EQ(object.transform().localScale(), eng::Vector3(1, 1, 1));
  EXPECT_NEAR(eng::Quaternion::Angle(object.transform().localRotation(), eng::Quaternion::identity), 0, 0.1f);
}

TEST(BattleHandTest, ThePlayClipFadesItsCardAfterThePause) {
  CardWorld w;
  eng::SceneObject& object = eng::CreateObject("Played", w.hud().uiAnchor, true);
  auto& group = object.AddComponent<eng::ui::CanvasGroup>();
  auto& clip = object.AddComponent<BattleCardPlayAnimation>();
  clip.Setup({0, 200, 0});
  clip.Play();
  // At half a second the card has arrived at double size and is still fully opaque; the fade must
  // not have begun. At 1.3 seconds in all it must be complete.
  w.host.Seconds(0.5);
  ExpectNear(object.transform().localPosition(), {0, 200, 0});
  EXPECT_EQ(object.transform().localScale(), eng::Vector3(2, 2, 1));
  EXPECT_EQ(group.alpha, 1.0f);
  w.host.Seconds(0.8);
  EXPECT_EQ(group.alpha, 0.0f);
}

}  // namespace
}  // namespace battlehand_test
