/*
 * Checks the field shakes and the raycaster registration against a test host, so that nothing
 * depends on real time. The shake tests read the parameter table first and then run the tweens
 * built from it, stepping frames by hand. The raycaster test depends on creation order: a caster
 * looks for a FieldEventSystem when it is added, so one made before the system stays unregistered.
 * Engine objects live in the host's world, and each test brings its own host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldRaycaster.h"
#include "battle/rules/FieldShakeType.h"
#include "core/korvet/Actor.h"
#include "core/korvet/NotImplementedError.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"
#include "platform/tween/Tween.h"

namespace Vantor::Tests {
namespace {

class FieldShakeTest : public ::testing::Test {
 protected:
  // With autoPlay off a new tween stands still until Play() is called, which the tests below rely
  // on. The host member already exists when this body runs.
  FieldShakeTest() { tw::settings().autoPlay = false; }
  eng::testing::Host host{eng::testing::AtFrameRate(64)};
};

TEST_F(FieldShakeTest, RowsByTypeAndNotImplementedOtherwise) {
  using T = FieldShakeType;
  struct Case {
    T type;
    float duration;
    eng::Vector3 strength;
    int32_t vibrato;
  };
  // The three explosion sizes share one row, and those rows shake on all three axes; the other
  // types shake along x alone.
  for (const Case& c : {Case{T::Damage, 0.6f, {0.8f, 0, 0}, 15}, Case{T::Destroy, 0.5f, {1.2f, 0, 0}, 18},
                        Case{T::Negative, 0.3f, {0.6f, 0, 0}, 20}, Case{T::ExplosionS, 0.25f, {0.8f, 0.8f, 0.8f}, 25},
                        Case{T::ExplosionM, 0.25f, {0.8f, 0.8f, 0.8f}, 25},
                        Case{T::ExplosionL, 0.25f, {0.8f, 0.8f, 0.8f}, 25}}) {
    const auto& p = FieldShakeTypeExtension::GetShakeParameter(c.type);
    EXPECT_FLOAT_EQ(p.duration, c.duration) << static_cast<int>(c.type);
    EXPECT_EQ(p.strength, c.strength) << static_cast<int>(c.type);
    EXPECT_EQ(p.vibrato, c.vibrato);
    EXPECT_EQ(p.randomness, 90);
    EXPECT_FALSE(p.snapping);
    EXPECT_TRUE(p.fadeOut);
  }
  // Nop is a declared type without a row, and 103 and -1 stand for values cast from outside the
  // table. The lookup throws for them instead of returning a default row.
  for (T other : {T::Nop, static_cast<T>(103), static_cast<T>(-1)})
    EXPECT_THROW(FieldShakeTypeExtension::GetShakeParameter(other), NotImplementedError);
}

TEST_F(FieldShakeTest, NopMovesNothingAndExplosionLShakesAllAxes) {
  eng::SceneObject& figure = eng::CreateObject("Figure");
  // The lookup throws for Nop, but DOShakePosition must not: it hands back an inactive tween, even
  // when the getter yields a null actor.
  tw::Tween none = FieldShakeTypeExtension::DOShakePosition(eng::Ref<eng::Transform>(&figure.transform()), FieldShakeType::Nop);
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(FieldShakeTypeExtension::DOShakePosition([] { return static_cast<Actor*>(nullptr); }, FieldShakeType::Nop)
                   .IsActive());

  tw::Tween shake =
      FieldShakeTypeExtension::DOShakePosition(eng::Ref<eng::Transform>(&figure.transform()), FieldShakeType::ExplosionL);
  ASSERT_TRUE(shake.IsActive());
  EXPECT_FLOAT_EQ(shake.Duration(), 0.25f);
  host.Frame();
  EXPECT_EQ(figure.transform().localPosition(), eng::Vector3{}) << "not started by itself";
  shake.Play();
  eng::Vector3 far{};
  // 12 frames at 64 per second are 0.1875 s, so sampling ends inside the 0.25 s shake.
  for (int i = 0; i < 12; ++i) {
    host.Frame();
    const eng::Vector3 at = figure.transform().localPosition();
    // A shake swings through zero, so a single sample could miss it. The largest distance per axis
    // is kept instead.
    far = {std::max(far.x, std::fabs(at.x)), std::max(far.y, std::fabs(at.y)), std::max(far.z, std::fabs(at.z))};
  }
  EXPECT_GT(far.x, 0.05f);
  EXPECT_GT(far.y, 0.05f);
  EXPECT_GT(far.z, 0.05f);

  auto actor = std::make_shared<Actor>();
  // The getter holds a raw pointer, so the shared_ptr above has to outlive the tween.
  tw::Tween actorShake = FieldShakeTypeExtension::DOShakePosition([a = actor.get()] { return a; }, FieldShakeType::Damage);
  EXPECT_FLOAT_EQ(actorShake.Duration(), 0.6f);
  actorShake.Play();
  // 4 frames are 0.0625 s of 0.6 s: the kill comes mid-shake, and the offset must still end at
  // zero.
  host.Frames(4);
  actorShake.Kill();
  EXPECT_EQ(actor->offset, eng::Vector3{});
}

TEST(FieldRaycasterTest, RegistersOnlyWithTheFieldEventSystem) {
  eng::testing::Host host;
  auto& registry = eng::Engine::Current().Service<eng::ui::RaycasterRegistry>();
  eng::testing::LogCapture log;
  eng::SceneObject& camera = eng::CreateObject("FieldCamera");
  // No event system exists yet. The capture above has to be open already, as the message is logged
  // while the component is being added.
  auto& lonely = camera.AddComponent<FieldRaycaster>();
  EXPECT_TRUE(log.Contains("継承元を呼ばないこと(RayCasterManagerに登録しない)"));
  EXPECT_TRUE(std::find(registry.raycasters().begin(), registry.raycasters().end(), &lonely) ==
              registry.raycasters().end());

  auto& system = eng::CreateObject("Field").AddComponent<FieldEventSystem>();
  auto& caster = eng::CreateObject("FieldCamera2").AddComponent<FieldRaycaster>();
  EXPECT_EQ(system.rayCaster(), &caster);
  // Cleared so that the message found next comes from disabling, not from the earlier adding.
  log.Clear();
  caster.SetEnabled(false);
  EXPECT_TRUE(log.Contains("継承元を呼ばないこと(RayCasterManagerに登録しない)"));
  EXPECT_TRUE(registry.raycasters().empty());

  // Another caster going away leaves the registered one in place; the registered one clears itself.
  auto& other = eng::CreateObject("Other").AddComponent<eng::physics::PhysicsRaycaster>();
  eng::DestroyImmediate(lonely);
  EXPECT_EQ(system.rayCaster(), &caster);
  system.SetRayCaster(&other);
  // A dying caster clears the slot only if it still holds that caster; here it holds the other
  // one, which stays.
  eng::DestroyImmediate(caster);
  EXPECT_EQ(system.rayCaster(), &other);
  system.SetRayCaster(nullptr);
  auto& third = eng::CreateObject("Third").AddComponent<FieldRaycaster>();
  EXPECT_EQ(system.rayCaster(), &third);
  eng::DestroyImmediate(third);
  EXPECT_EQ(system.rayCaster(), nullptr);
}

}  // namespace
}  // namespace Vantor::Tests
