/*
 * Checks the numbers that pop up over a target for damage and healing: which asset is loaded, what
 * text it shows, where it sits and how fast it plays. The presenter tests make each number through
 * the HUD's controller and wait for its view, because asset, scatter and speed only show on the
 * loaded view. The animation test skips the presenter, wires the component by hand and steps time
 * exactly to compare the curve with worked values.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/screen/hud/BattleDamagePresenter.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Tw.h"
#include "support/BattleScreenWorld.h"

namespace Vantor::Tests {
namespace damage_number_test {

// Slack for eased and scattered values; values that are set directly are compared with
// EXPECT_FLOAT_EQ instead.
constexpr float kTol = 1e-3f;

struct DamageWorld : Vantor::Testing::BattleScreenWorld {
  DamageWorld() {
    EXPECT_NE(OpenHud(), nullptr);
    anchor = &eng::CreateObject("Target", &hud().view()->transform(), false).transform();
  }
  // A number set up under the target's anchor, once its view is in.
  BattleDamagePresenter* Pop(int32_t value, bool heal, float speed = 1.0f, bool scatter = false) {
    auto* made = dynamic_cast<BattleDamagePresenter*>(controller->CreateChild(static_cast<IUIPresenter&>(hud()), UIType::Battle_Damage, anchor));
    if (!made) return nullptr;
    made->Setup(value, heal, speed, scatter);
    NodeRef<BattleDamagePresenter> held(made);
    if (!host.RunUntil([held] { return held && held->view(); }, 30)) return nullptr;
    return made;
  }
  eng::Transform* anchor = nullptr;
};

TEST(BattleDamageTest, TheAmountPicksTheNumberAssetAndHealsAlwaysTheHealOne) {
  struct Case {
    int32_t value;
    bool heal;
    const char* asset;
  };
  // The cases sit on both sides of each border: up to 3 is small, 4 and 5 are medium, 6 and more
  // is large. Heals of 1 and 10 share one asset, so the amount doesn't matter there.
  const Case cases[] = {{0, false, "Damage_s"}, {3, false, "Damage_s"}, {4, false, "Damage_m"}, {5, false, "Damage_m"},
                        {6, false, "Damage_l"}, {99, false, "Damage_l"}, {1, true, "heal"},     {10, true, "heal"}};
  for (const Case& c : cases) EXPECT_EQ(BattleDamagePresenter::AssetName(c.value, c.heal), c.asset) << c.value;

  DamageWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    BattleDamagePresenter* number = w.Pop(c.value, c.heal);
    ASSERT_NE(number, nullptr);
    // rfind with position 0 is a prefix test, so the object's name may carry a suffix after the
    // asset name.
    EXPECT_EQ(number->view()->sceneObject().name().rfind(c.asset, 0), 0u) << number->view()->sceneObject().name();
    EXPECT_EQ(number->view()->transform().parent(), w.anchor);
    EXPECT_EQ(number->view()->text()->text(), std::to_string(c.value));
  }
}

TEST(BattleDamageTest, AHealOfTenShowsInBothTexts) {
  DamageWorld w;
  BattleDamagePresenter* number = w.Pop(10, true);
  ASSERT_NE(number, nullptr);
  ASSERT_NE(number->view()->text_children(), nullptr);
  EXPECT_EQ(number->view()->text()->text(), "10");
  EXPECT_EQ(number->view()->text_children()->text(), "10");
}

TEST(BattleDamageTest, TheScatterComesFromTheSeededGeneratorAndWithoutItTheNumberStaysOnItsAnchor) {
  DamageWorld w;
  BattleDamagePresenter* still = w.Pop(2, false);
  ASSERT_NE(still, nullptr);
  const eng::Vector3 at = still->view()->transform().localPosition();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, 0);
  EXPECT_FLOAT_EQ(at.z, 0);

  for (int seed : {1, 7, 12345}) {
    SCOPED_TRACE(seed);
    eng::Random::InitState(seed);
    // A separate generator with the same seed predicts the offset without drawing from the shared
    // one. The order counts: x is drawn first, from -60 to 60, then y, from 0 to 80, and swapping
    // them would give other numbers.
    eng::RandomState expected(static_cast<uint32_t>(seed));
    const float x = expected.Range(-60.0f, 60.0f);
    const float y = expected.Range(0.0f, 80.0f);
    // The generator's state at the load, not at the set-up, decides: keep it untouched until then.
    BattleDamagePresenter* scattered = w.Pop(2, false, 1.0f, true);
    ASSERT_NE(scattered, nullptr);
    const eng::Vector3 moved = scattered->view()->transform().localPosition();
    EXPECT_NEAR(moved.x, x, kTol);
    EXPECT_NEAR(moved.y, y, kTol);
    EXPECT_FLOAT_EQ(moved.z, 0);
    EXPECT_GE(moved.x, -60.0f);
    EXPECT_LE(moved.x, 60.0f);
    EXPECT_GE(moved.y, 0.0f);
    EXPECT_LE(moved.y, 80.0f);
  }
}

TEST(BattleDamageTest, OnlyASpeedOtherThanOneIsGivenToTheAnimator) {
  DamageWorld w;
  // The asset's own speed shows whether the number touched it.
  auto& registry = w.host.engine().Service<eng::PrefabRegistry>();
  std::shared_ptr<eng::Prefab> asset = registry.Get(Korvet::Format(BattleDamagePresenter::kAssetPath, "Damage_m"));
  ASSERT_NE(asset, nullptr);
  // Changed on the prefab before any number is made, so each instance starts at 0.5. An amount of
  // 4 picks this same asset, and a requested speed of 1 must leave 0.5 standing, while 1.5
  // replaces it.
  asset->root()->GetComponent<eng::anim::Animator>()->speed = 0.5f;
  struct Case {
    float speed;
    float expected;
  };
  for (const Case& c : {Case{1.0f, 0.5f}, Case{1.5f, 1.5f}, Case{0.75f, 0.75f}}) {
    SCOPED_TRACE(c.speed);
    BattleDamagePresenter* number = w.Pop(4, false, c.speed);
    ASSERT_NE(number, nullptr);
    EXPECT_FLOAT_EQ(number->view()->animator()->speed, c.expected);
  }
}

TEST(BattleDamageAnimationTest, ThePopInGrowsShrinksThenRisesWhileFading) {
  eng::testing::Host host;
  // With automatic play off, the sequence moves only if In() plays it itself.
  tw::settings().autoPlay = false;
  eng::SceneObject& root = eng::CreateObject("Number");
  root.ConvertToRectTransform();
  auto& group = root.AddComponent<eng::ui::CanvasGroup>();
  eng::SceneObject& count = eng::CreateObject("Count", &root.transform(), false);
  // Starts away from zero so that the reset of y by In() can be seen.
  count.transform().SetLocalPosition({5, 7, 0});
  root.transform().SetLocalPosition({30, 40, 0});
  auto& pop = root.AddComponent<BattleDamageAnimation>();
  pop.m_CanvasGroup = &group;
  pop.m_CountObject = &count.transform();
  // Initialize() hides the number and remembers the root's local position; it needs the group and
  // count object set above.
  pop.Initialize();
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_FLOAT_EQ(pop.defaultPosition.x, 30.0f);
  EXPECT_FLOAT_EQ(pop.defaultPosition.y, 40.0f);

  int completed = 0;
  pop.In([&] { ++completed; });
  // In() applies the starting pose at once, before any frame: scale 0.8, count at height 0, fully
  // visible.
  EXPECT_NEAR(root.transform().localScale().x, 0.8f, kTol);
  EXPECT_FLOAT_EQ(count.transform().localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  host.Frame(0.0);  // the queued sequence starts

  // dt is added to the time already run, so the steps depend on their order; the other fields are
  // the values expected after that frame.
  struct Step {
    double dt;
    float scale, rise, alpha;
  };
  // The phases follow one another: grow until 0.2 s, shrink until 0.7 s, then rise and fade
  // together until 0.9 s. Halfway through the fade a quadratic ease-out has covered 1 - 0.5 * 0.5
  // = 0.75, which leaves alpha 0.25, while the linear rise is at 20 of 40.
  const Step steps[] = {
      {0.1, 1.76875f, 0.0f, 1.0f},   // half of the grow: 0.8 + (1 - 2^-5)
      {0.1, 1.8f, 0.0f, 1.0f},       // the peak
      {0.25, 1.76875f, 0.0f, 1.0f},  // half of the shrink: 1.8 - 2^-5
      {0.25, 0.8f, 0.0f, 1.0f},      // back down
      {0.1, 0.8f, 20.0f, 0.25f},     // half of the rise, linear; the fade eases out
  };
  double t = 0;
  for (const Step& s : steps) {
    host.Frame(s.dt);
    t += s.dt;
    SCOPED_TRACE(t);
    EXPECT_NEAR(root.transform().localScale().x, s.scale, kTol);
    EXPECT_NEAR(root.transform().localScale().y, s.scale, kTol);
    EXPECT_NEAR(count.transform().localPosition().y, s.rise, kTol);
    EXPECT_NEAR(group.alpha, s.alpha, kTol);
    EXPECT_EQ(completed, 0);
  }
  host.Frame(0.1);
  EXPECT_NEAR(count.transform().localPosition().y, 40.0f, kTol);
  EXPECT_NEAR(group.alpha, 0.0f, kTol);
  // An extra frame of no length lets the callback arrive in the last frame or in the one after it;
  // either way it must have run exactly once.
  host.Frame(0.0);
  EXPECT_EQ(completed, 1);
}

}  // namespace damage_number_test
}  // namespace Vantor::Tests
