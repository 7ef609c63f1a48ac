/*
 * Builds the board's views from their registered prefabs and checks both their wiring and their
 * timing. Make() instantiates a view under the world's anchor and runs a frame; the tests then
 * look up parts by component or child name and compare them with the references the components
 * hold. Timed behaviour is tested by stepping the clock to just before and just after the expected
 * moment. Times are counted from Play() where a component has to be asked, and from creation where
 * it starts by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "battle/direction/animation/BattleDecorations.h"
#include "battle/direction/animation/BattleMinionAnimations.h"
#include "battle/rules/FieldBuffLayouts.h"
#include "battle/rules/FieldLayouts.h"
#include "battle/rules/FieldWorld.h"
#include "core/korvet/ParticleBase.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantor::Tests {
namespace {

// The members the board's views carry in their templates: what each one is wired to, read from the scene
// graph, and what it does, read from its tweens and particle systems on the manual clock.
class FieldViewMembersTest : public ::testing::Test {
 protected:
  // The frame run here lets the new object start up before the test looks at it. It also counts as
  // time for anything that starts without being asked.
  eng::SceneObject& Make(const std::string& path) {
    auto prefab = eng::Engine::Current().Service<eng::PrefabRegistry>().Get(path);
    EXPECT_NE(prefab, nullptr) << path;
    eng::SceneObject& made = eng::Instantiate(*prefab, &world.anchor->transform());
    world.w.host.Frame();
    return made;
  }
  // Strict on purpose: a missing reference, an empty list or one stopped system makes it false.
  // False therefore means "nothing plays" only for a burst with a single system, which the unit
  // test asserts first.
  static bool Playing(const eng::Ref<ParticleBase>& burst) {
    if (!burst || burst->particles.empty()) return false;
    for (const auto& system : burst->particles)
      if (!system || !system->isPlaying()) return false;
    return true;
  }

  FieldWorld world;
};

TEST_F(FieldViewMembersTest, AUnitViewRisesItsFigureThenBurstsOnAppearingAndBurstsItsTerritoryAtOneSecond) {
  eng::SceneObject& unit = Make(PathUtility::GetBattlePermanent(kStandInMinionImage));
  auto* appear = unit.GetComponent<BattleMinionAppear>();
  auto* territory = unit.GetComponent<BattleMinionTerritoryEffect>();
  ASSERT_NE(appear, nullptr);
  ASSERT_NE(territory, nullptr);
  eng::Transform* figure = unit.transform().Find("Actor/Figure");
  ASSERT_NE(figure, nullptr);
  // The component must move the very figure found by path, or the height read below would belong
  // to another object.
  EXPECT_EQ(appear->skelObject.get(), figure);
  for (const auto* burst : {appear->particle.get(), territory->particle.get()}) {
    ASSERT_NE(burst, nullptr);
    EXPECT_NE(&burst->sceneObject(), &unit) << "each burst is a part of its own";
    ASSERT_EQ(burst->particles.size(), 1u);
    EXPECT_FALSE(burst->particles[0]->isPlaying()) << "nothing plays before it is asked";
  }
  EXPECT_NE(appear->particle.get(), territory->particle.get());

  // Taken before Play(), as the rise of 1.2 is measured from where the figure stood.
  const float start = figure->position().y;
  appear->Play();
  territory->Play();
  world.w.host.Seconds(0.55);
  EXPECT_NEAR(figure->position().y, start + 1.2f, 1e-3f);
  // 0.55 + 0.35 = 0.9 s, just before both bursts; the 0.2 s further down lead to 1.1 s, just
  // after. Together they pin the start to about one second.
  world.w.host.Seconds(0.35);
  EXPECT_FALSE(Playing(appear->particle));
  EXPECT_FALSE(Playing(territory->particle));
  world.w.host.Seconds(0.2);
  EXPECT_TRUE(Playing(appear->particle));
  EXPECT_TRUE(Playing(territory->particle));
}

// The avatar's stand lay on its tile as a flat box of one colour: it is a framed plate with a light bust on its
// darker ground, 1.6 x 2.0 world units as before.
TEST_F(FieldViewMembersTest, AnAvatarsStandShowsAFigureOnAFramedPlate) {
  for (int32_t id : {1, kStandInStands}) {
    SCOPED_TRACE(id);
    eng::SceneObject& stand = Make(PathUtility::GetCharaStandPrefabPath(id));
    eng::Transform* picture = stand.transform().Find("Stand");
    ASSERT_NE(picture, nullptr);
    auto* renderer = picture->sceneObject().GetComponent<eng::anim::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite, nullptr);
    const eng::Sprite& sprite = *renderer->sprite;
    const eng::Texture2D* texture = sprite.texture();
    ASSERT_NE(texture, nullptr);
    // World size is pixels divided by pixels per unit, times the child's scale, so a change to the
    // picture's resolution has to be balanced in one of the other two.
    EXPECT_NEAR(sprite.rect().width / sprite.pixelsPerUnit() * picture->localScale().x, 1.6f, 1e-4f);
    EXPECT_NEAR(sprite.rect().height / sprite.pixelsPerUnit() * picture->localScale().y, 2.0f, 1e-4f);
    // Channels run from 0 to 255, and so does the result; the margin of 60 below is on that scale.
    const auto luminance = [](eng::Color32 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    const int w = texture->width(), h = texture->height();
    // The samples follow the picture's proportions, with y counted from the bottom. For a height
    // of 40 the head is read at y = 25, the chest at y = 5 and the ground at y = 36, while the
    // corner pixel belongs to the frame.
    const eng::Color32 frame = texture->GetPixel(0, 0), ground = texture->GetPixel(4, h - 4),
                       head = texture->GetPixel(w / 2, h * 25 / 40), chest = texture->GetPixel(w / 2, h / 8);
    EXPECT_LT(luminance(frame), luminance(ground));
    for (eng::Color32 bust : {head, chest}) EXPECT_GT(luminance(bust), luminance(ground) + 60);
  }
}

TEST_F(FieldViewMembersTest, TheSpellAreaAndTheTargetCursorCarryTheirTurningDecorations) {
  ASSERT_TRUE(world.Load());
  // Passing true includes inactive objects, so the decoration is found even while the area is
  // hidden.
  const auto areas = world.anchor->GetComponentsInChildren<BattleSpelAttackAreaEffect>(true);
  ASSERT_EQ(areas.size(), 1u) << "the field carries its spell area's decoration";
  BattleSpelAttackAreaEffect* circle = areas[0];
  EXPECT_EQ(circle->sceneObject().name(), "SpellAttackArea");
  eng::Transform* area = &circle->transform();
  ASSERT_TRUE(circle->magicCircle);
  EXPECT_EQ(circle->magicCircle->transform().parent(), area);
  ASSERT_TRUE(circle->rotation) << "it turns once the field stands";
  EXPECT_TRUE(circle->rotation->IsPlaying());

  // Make() looks prefabs up in this registry, so the layouts have to be added before the cursor is
  // made.
  RegisterFieldBuffLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  eng::SceneObject& cursor = Make(PathUtility::GetFieldPermanentUtility("targetcursor"));
  eng::Transform* decoration = cursor.transform().Find("Decoration");
  ASSERT_NE(decoration, nullptr);
  auto* swing = decoration->sceneObject().GetComponent<BattleTargetCoursor>();
  ASSERT_NE(swing, nullptr);
  ASSERT_TRUE(swing->rotation);
  EXPECT_TRUE(swing->rotation->IsPlaying());
  // The swing takes two seconds to reach 80 degrees and two to return. After 1 s it is at 40;
  // after 1 + 2 = 3 s it has turned at 80 and is back at 40. The tolerance of 2 degrees leaves
  // room for the frame that Make() already ran.
  world.w.host.Seconds(1.0);
  EXPECT_NEAR(decoration->localEulerAngles().z, 40.0f, 2.0f) << "half way to 80 after one of its two seconds";
  world.w.host.Seconds(2.0);
  EXPECT_NEAR(decoration->localEulerAngles().z, 40.0f, 2.0f) << "and on its way back a second after turning";
  EXPECT_TRUE(swing->rotation->IsPlaying()) << "without end";
}

TEST_F(FieldViewMembersTest, ATargetEffectRemovesItselfAfterItsBurstAndOtherEffectsCarryNone) {
  // Held by a Ref, which turns false when the object is destroyed; a plain pointer could not be
  // tested after that.
  eng::Ref<eng::SceneObject> target(&Make(PathUtility::GetEffectPath("targeteffectdestroyminion")));
  auto* animation = target->GetComponent<TargetEffectAnimation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_FALSE(animation->isLoop);
  EXPECT_FLOAT_EQ(animation->lifetime, 0.5f);
  EXPECT_NE(Make(PathUtility::GetEffectPath("targeteffectdestroyrelic")).GetComponent<TargetEffectAnimation>(), nullptr);
  EXPECT_EQ(Make(PathUtility::GetEffectPath("g_eff_up")).GetComponent<TargetEffectAnimation>(), nullptr);

  animation->Play();
  ASSERT_FALSE(animation->particles.empty());
  EXPECT_TRUE(animation->particles[0]->isPlaying());
  // 0.4 s is within the lifetime of 0.5 s and 0.4 + 0.2 = 0.6 s is past it. After that the
  // animation pointer must not be used any more, as it went with its object.
  world.w.host.Seconds(0.4);
  EXPECT_TRUE(target);
  world.w.host.Seconds(0.2);
  EXPECT_FALSE(target) << "gone once its longest start lifetime has passed";
}

}  // namespace
}  // namespace Vantor::Tests
