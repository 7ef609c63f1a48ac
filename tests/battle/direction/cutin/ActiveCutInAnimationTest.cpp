/*
 * Builds the active cut-in from its registered layout and compares its pieces at chosen moments of
 * a sequence about 1.5 s long. Setup fills in the texts and takes over the shown object, Play
 * followed by one frame builds the sequence, and PlayTo then jumps to a time without running the
 * frames between. Where the callback or Clear matters, the tests run real frames instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/direction/cutin/BattleCutInActiveAnimation.h"
#include "battle/direction/cutin/BattleCutInLayouts.h"
#include "core/korvet/Format.h"
#include "data/master/MCardSkill.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace {

using namespace Vantor;
using eng::Vector3;

struct ActiveAnimationTest : ::testing::Test {
  eng::testing::Host host;
  BattleCutInActiveAnimation* anim = nullptr;
  // Not owned here: Setup hands the object to the cut-in, which destroys it on the next Setup or
  // on Clear, so this pointer is good only until then.
  eng::SceneObject* shown = nullptr;

  void SetUp() override {
    tw::settings().autoPlay = false;
    eng::PrefabRegistry& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    layouts::RegisterBattleCutInActiveTweenLayout(registry);
    auto prefab = registry.Get(Korvet::Format("battle/cutin/prefabs/{0}", layouts::kBattleCutInActiveTweenName));
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null anim.
    ASSERT_NE(prefab, nullptr);
    anim = eng::Instantiate(*prefab).GetComponent<BattleCutInActiveAnimation>();
    ASSERT_NE(anim, nullptr);
  }
  void SetupWith(bool isPlayer, bool isSpell, int32_t renderingId) {
    // The record lives only for this call, and the tests call Play after it has gone.
    MasterData::MCardSkill skill;
    skill.name = "烈火";
    skill.description = "Deals 3";
    skill.rendering_id = renderingId;
    shown = &eng::CreateObject("Shown", nullptr, true);
    // A position other than zero, so that finding zero after Setup proves it was reset under the
    // new parent.
    shown->transform().SetLocalPosition({5, 5, 5});
    anim->Setup(isPlayer, isSpell, shown, skill);
  }
  // Plays and moves the built sequence to `t`.
  void PlayTo(float t) {
    // Plays only when no sequence exists. A repeated Setup must therefore leave sequence() empty,
    // or PlayTo would go on moving the old one.
    if (!anim->sequence()) {
      anim->Play(AnimationBase::Callback([] {}));
      host.Frame(0.01);
    }
    // The copy is a handle to the same sequence, so Goto on it moves the real pieces.
    tw::Sequence s = *anim->sequence();
    s.Goto(t);
  }
  float Y(const eng::Ref<eng::SceneObject>& o) { return o->transform().localPosition().y; }
};

TEST_F(ActiveAnimationTest, AnOpponentSpellEntersFromAboveInTheOpponentsColour) {
  SetupWith(false, true, 101);
  EXPECT_EQ(anim->SkillNameText->text(), "烈火");
  EXPECT_EQ(anim->SkillDescription->text(), "Deals 3");
  EXPECT_EQ(shown->transform().parent(), &anim->spellCardParent->transform());
  EXPECT_EQ(shown->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(shown->transform().localPosition(), Vector3{});

  anim->Play(AnimationBase::Callback([] {}));
  // After this frame the sequence exists but still stands at its start, hence the exact 600 and
  // 700 below.
  host.Frame(0.01);
  ASSERT_TRUE(anim->sequence().has_value());
  EXPECT_NEAR(anim->sequence()->Duration(), BattleCutInActiveAnimation::kLength, 1e-4f);
  EXPECT_FLOAT_EQ(Y(anim->cardSet), 600);
  EXPECT_EQ(anim->bgColorTopImage->color(), anim->enemyColor);
  EXPECT_EQ(anim->bgColorBottomImage->color(), anim->enemyColor);
  // In the title lists index 0 belongs to the player and index 1 to the opponent.
  EXPECT_FALSE(anim->spellTitleList[0]->activeSelf());
  EXPECT_TRUE(anim->spellTitleList[1]->activeSelf());
  EXPECT_TRUE(anim->cardTypeSpell->activeSelf());
  EXPECT_TRUE(anim->cardSet->activeSelf());
  EXPECT_FALSE(anim->cardTypeSkill->activeSelf());
  EXPECT_FALSE(anim->charaSet->activeSelf());
  EXPECT_FLOAT_EQ(Y(anim->coverTop), 700);
  EXPECT_FLOAT_EQ(anim->canvasGroup->alpha, 0);

  PlayTo(0.7f);
  EXPECT_NEAR(Y(anim->cardSet), 0, 1e-3f);
  EXPECT_NEAR(anim->cardBorderImage->color().a, 1, 1e-3f);
  PlayTo(1.35f);
  EXPECT_NEAR(anim->cardSet->transform().localScale().x, 1.8f, 1e-3f);
  EXPECT_NEAR(anim->cardBorderImage->color().a, 0, 1e-3f);
  PlayTo(1.5f);
  EXPECT_NEAR(Y(anim->coverTop), 500, 1e-3f);
  EXPECT_NEAR(Y(anim->coverBottom), -500, 1e-3f);

  // A player's skill: the other side's colour and title, from below.
  SetupWith(true, false, 101);
  PlayTo(0);
  EXPECT_FLOAT_EQ(Y(anim->charaSet), -300);
  EXPECT_EQ(anim->bgColorTopImage->color(), anim->playerColor);
  EXPECT_TRUE(anim->skillTitleList[0]->activeSelf());
  EXPECT_FALSE(anim->skillTitleList[1]->activeSelf());
  EXPECT_EQ(shown->transform().parent(), &anim->charaSet->transform());
}

TEST_F(ActiveAnimationTest, Category107StaggersEightPiecesAndTheCharacterGrowsAndFades) {
  SetupWith(true, false, 107);
  PlayTo(0);
  // Category numbers start at 101, so 107 is found at index 107 - 101 = 6.
  EXPECT_TRUE(anim->bgList[6]->activeSelf());
  EXPECT_TRUE(anim->categoryList[6]->activeSelf());
  EXPECT_FALSE(anim->categoryList[5]->activeSelf());
  for (size_t i = 0; i < 8; ++i) {
    // Piece i starts at 0.05 · i seconds, the last of the eight at 0.35 s. At 0.04 s after its
    // start a piece has visibly grown, while the next, 0.01 s from its own start, is still at
    // 0.01.
    const float start = 0.05f * static_cast<float>(i);
    PlayTo(start);
    EXPECT_NEAR(anim->Set107_objectList[i]->transform().localScale().x, 0.01f, 1e-3f) << i;
    PlayTo(start + 0.04f);
    EXPECT_GT(anim->Set107_objectList[i]->transform().localScale().x, 0.2f) << i;
    if (i + 1 < 8) EXPECT_NEAR(anim->Set107_objectList[i + 1]->transform().localScale().x, 0.01f, 1e-3f) << i;
  }
  PlayTo(0.51f);
  // Euler angles read back as 0 to 360, so 320 is the same turn as -40.
  EXPECT_NEAR(anim->Set107_objectList[9]->transform().localEulerAngles().z, 320, 0.5f);
  PlayTo(1.35f);
  EXPECT_NEAR(anim->charaSet->transform().localScale().x, 2.6f, 1e-3f);
  EXPECT_GT(anim->canvasGroup->alpha, 0);
  PlayTo(1.5f);
  EXPECT_NEAR(anim->canvasGroup->alpha, 0, 1e-4f);
  EXPECT_NEAR(Y(anim->charaSet), 20, 1e-3f);
}

TEST_F(ActiveAnimationTest, AnUnknownRenderingIdPlaysOnlyTheCommonAndExitParts) {
  SetupWith(false, false, 0);
  int done = 0;
  anim->Play([&] { ++done; });
  host.Frame(0.01);
  for (const auto* list : {&anim->bgList, &anim->categoryList})
    for (const auto& o : *list) EXPECT_FALSE(o->activeSelf());
  // An id without an animation is a normal case and must not be logged as a warning.
  EXPECT_EQ(host.log().Count("", eng::LogType::Warning), 0u);
  double t = 0;
  // The 3 s limit turns a callback that does not come into a failed check instead of an endless
  // loop.
  while (done == 0 && t < 3) {
    host.Frame(0.01);
    t += 0.01;
  }
  EXPECT_NEAR(t, 1.5, 0.015);
  EXPECT_NEAR(anim->canvasGroup->alpha, 0, 1e-4f);

  for (int32_t category : {101, 105, 110}) EXPECT_TRUE(BattleCutInActiveAnimation::ExistAnimation(category));
  // 100 and 111 are the neighbours just outside the accepted range.
  for (int32_t category : {0, 100, 111}) EXPECT_FALSE(BattleCutInActiveAnimation::ExistAnimation(category));
}

TEST_F(ActiveAnimationTest, AShortListSkipsItsPiecesWithAWarningAndClearDropsTheShownObject) {
  anim->Set107_objectList.resize(3);
  anim->parList.resize(5);
  SetupWith(true, false, 107);
  int done = 0;
  anim->Play([&] { ++done; });
  host.Frame(0.01);
  // Three pieces remain of the eight staggered ones, so indices 3 to 7 give at least five
  // warnings; later elements of the list may add more.
  EXPECT_GE(host.log().Count("Set107_objectList has no element", eng::LogType::Warning), 5u);
  EXPECT_EQ(host.log().Count("parList has no element 6", eng::LogType::Warning), 1u);
  host.Frames(200);
  // The missing pieces must not stop the sequence: it still completes, and only once, within 2 s.
  EXPECT_EQ(done, 1);

  // A second Setup destroys the first shown object; Clear kills the sequence without completing it.
  eng::Ref<eng::SceneObject> first(shown);
  SetupWith(true, false, 101);
  host.Frame(0.01);
  EXPECT_FALSE(first);
  done = 0;
  anim->Play([&] { ++done; });
  host.Frame(0.01);
  // The handle is copied before Clear so the killed sequence can still be asked whether it is
  // active.
  tw::Sequence s = *anim->sequence();
  eng::Ref<eng::SceneObject> second(shown);
  anim->Clear();
  // Runs 2 s, past the full length, so that a callback arriving late would be counted.
  host.Frames(200);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(second);
  EXPECT_EQ(host.log().Count("", eng::LogType::Exception), 0u);
}

}  // namespace
