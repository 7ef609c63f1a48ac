#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RouletteWorld.h"
#include "core/korvet/ext/nsUtility.h"
#include "platform/engine/anim/Renderer.h"

namespace {

using roulette_test::AngleOf;
using roulette_test::PrizeId;
using roulette_test::RouletteWorld;
using Vantor::ShopRouletteCharacterObjectController;
using Vantor::ShopRouletteObjectController;
using Wheel = ShopRouletteObjectController;

void SetAngle(eng::Transform& t, float degrees) { t.SetLocalRotation(eng::Quaternion::Euler(0, 0, degrees)); }

TEST(ShopRouletteWheel, ASectorCoversItsUpperBoundAndSectorOneTakesZero) {
  const std::vector<std::pair<float, int32_t>> cases = {
      {0.0f, 1}, {45.0f, 1}, {45.01f, 2}, {90.0f, 2}, {135.5f, 4}, {315.0f, 7}, {359.9f, 8}, {360.0f, 1}, {-10.0f, 8}};
  for (auto [degrees, sector] : cases) EXPECT_EQ(Wheel::SectorOf(degrees), sector) << degrees;
  EXPECT_FLOAT_EQ(Wheel::SettleAngle(3), 108.0f);
  EXPECT_FLOAT_EQ(Wheel::SettleAngle(1), 18.0f);
}

TEST(ShopRouletteWheel, ThePickOnTheTurnedCentreNamesThePrizeAndHighlightsFromTheSecondPick) {
  RouletteWorld w;
  w.rouletteItems.pop_back();  // no prize of sort 8
  w.Apply();
  auto wheel = w.Wheel(PrizeId(3));
  ASSERT_TRUE(w.UntilReady(*wheel));
  Vantor::ShopRouletteObject& layout = *wheel->rouletteObject();
  // The wheel's centre sits at the world origin and the runner starts on its rim.
  EXPECT_FLOAT_EQ(wheel->r(), 4.0f);
  struct Case {
    float degrees;
    int32_t sort;  // 0: nothing picked
  };
  // 45 itself reads back from the rotation a hair either side; SectorOf pins the bound.
  for (const Case& c : {Case{45.01f, 2}, Case{44.99f, 1}, Case{359.9f, 0}, Case{200.0f, 5}}) {
    SetAngle(*layout.m_Center, c.degrees);
    wheel->UpdateSelected();
    SCOPED_TRACE(c.degrees);
    if (c.sort == 0) {
      EXPECT_FALSE(wheel->selected());
      EXPECT_EQ(layout.m_ItemName->text(), "");
    } else {
      ASSERT_TRUE(wheel->selected());
      EXPECT_EQ(wheel->selected()->sort, c.sort);
      EXPECT_EQ(layout.m_ItemName->text(), "prize" + std::to_string(c.sort));
    }
  }
  // A pick highlights only when the one before it had found a prize: not after the empty sector 8.
  EXPECT_EQ(layout.selectedIndex, 7);
  wheel->UpdateSelected();
  EXPECT_EQ(layout.selectedIndex, 4);
  w.host.Frames(2);
  const auto& pieces = layout.piecePrefabs();
  ASSERT_EQ(pieces.size(), 7u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    ASSERT_TRUE(pieces[i]->entity());
    EXPECT_EQ(pieces[i]->entity()->selected, i == 4) << i;
    EXPECT_EQ(pieces[i]->entity()->m_Animator->GetBool("Selected"), i == 4) << i;
  }
}

TEST(ShopRouletteWheel, AFullSpinStaysAtLeastAtTheFloorThenSettlesOnTheDrawnPrizeInTwoAndAHalfSeconds) {
  RouletteWorld w;
  w.Apply();
  auto wheel = w.Wheel(PrizeId(3));
  ASSERT_TRUE(w.UntilReady(*wheel));
  ShopRouletteCharacterObjectController* runner = wheel->runningCharacter();
  ASSERT_NE(runner, nullptr);
  Vantor::ShopRouletteCharacterObject* body = runner->characterObject();
  ASSERT_NE(body, nullptr);
  eng::Transform& center = *wheel->rouletteObject()->m_Center;

  wheel->Start();
  w.host.Frames(1);
  EXPECT_TRUE(body->m_Animator->GetBool("run"));
  w.host.Seconds(3);
  // The runner drives the wheel; its animation follows its pace.
  EXPECT_GT(wheel->speed(), 0.5f);
  EXPECT_FLOAT_EQ(body->m_Animator->speed, runner->speed() / body->m_MaxSpeed * 5.0f);

  wheel->Stop();
  w.host.Frames(1);
  ASSERT_TRUE(wheel->state().IsState(static_cast<int>(Wheel::State::Idling)));
  const float coasting = wheel->speed();
  w.host.Seconds(1.0);
  EXPECT_FLOAT_EQ(wheel->speed(), coasting);  // it coasts unchanged while the runner halts
  EXPECT_EQ(runner->speed(), 0.0f);
  ASSERT_TRUE(w.host.RunUntil([&] { return runner->state().IsState(static_cast<int>(ShopRouletteCharacterObjectController::State::Fly)); }, 30));

  // The flight: on top, up and out, spinning 40 degrees a frame, then gone.
  auto* sprite = body->GetComponent<eng::anim::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sortingOrder, 10);
  const float spin = AngleOf(body->transform());
  w.host.Frames(1);
  EXPECT_NEAR(std::fmod(AngleOf(body->transform()) - spin + 360.0f, 360.0f), 40.0f, 0.01f);
  Vantor::NodeRef<ShopRouletteCharacterObjectController> flying(runner);
  w.host.Seconds(0.8);
  EXPECT_FALSE(flying);
  EXPECT_FALSE(wheel->runningCharacter());

  float lowest = wheel->speed();
  ASSERT_TRUE(w.host.RunUntil([&] {
    if (!wheel->IsComplete()) lowest = std::min(lowest, wheel->speed());
    return wheel->IsComplete();
  }, 60 * 60));
  EXPECT_GE(lowest, 0.25f);
  ASSERT_TRUE(wheel->selected());
  EXPECT_EQ(wheel->selected()->id, PrizeId(3));
  EXPECT_EQ(wheel->speed(), 0.0f);

  // A pause, then the turn to 18 degrees into sector 3, done 2.5 s after Complete.
  const float stopped = AngleOf(center);
  w.host.Seconds(0.45);
  EXPECT_NEAR(AngleOf(center), stopped, 0.001f);
  w.host.Seconds(1.0);
  EXPECT_GT(std::fabs(Korvet::nsUtility::ClampEulerAngle(AngleOf(center) - 108.0f)), 0.001f);
  w.host.Seconds(1.1);
  EXPECT_NEAR(AngleOf(center), 108.0f, 0.01f);
  EXPECT_EQ(wheel->selected()->sort, 3);
}

TEST(ShopRouletteRunner, SpeedsUpRightOfTheBottomAndSlowsPastFortyFiveDegreesUpTheLeft) {
  RouletteWorld w;
  w.Apply();
  auto wheel = w.Wheel(PrizeId(1));
  ASSERT_TRUE(w.UntilReady(*wheel));
  ShopRouletteCharacterObjectController& runner = *wheel->runningCharacter();
  eng::Transform& body = runner.characterObject()->transform();
  wheel->Start();
  w.host.Seconds(0.5);
  // Put the runner at `degrees` from the bottom (positive: up the left) and let it take the place in.
  auto placeAt = [&](float degrees) {
    const float rad = degrees * eng::Mathf::Deg2Rad;
    body.SetPosition({-std::sin(rad) * 4.0f, -std::cos(rad) * 4.0f, body.position().z});
    w.host.Frames(1);
  };
  auto pace = [&] {
    const float before = runner.speed();
    w.host.Frames(1);
    return runner.speed() - before;
  };
  struct Step {
    float degrees;
    bool slowing;
  };
  // Between -3 and 45 it keeps its pace: the signs of the two boundaries and the band between them.
  for (const Step& s : {Step{30, false}, Step{46, true}, Step{30, true}, Step{-2, true}, Step{-4, false},
                        Step{44, false}}) {
    SCOPED_TRACE(s.degrees);
    placeAt(s.degrees);
    placeAt(s.degrees);
    const float before = runner.speed();
    const float change = pace();
    if (s.slowing) {
      EXPECT_FLOAT_EQ(runner.speed(), before * ShopRouletteCharacterObjectController::kDecRate);
    } else {
      EXPECT_GE(change, 0.0f);
    }
  }
}

}  // namespace
