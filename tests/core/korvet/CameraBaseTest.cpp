/*
 * Tests small scene components on a simulated engine host: cached component lookups, saved camera
 * flags, particle control, camera and safe-area fitting, raycast blocking and GUI scaling. Each
 * test starts its own Host before it creates objects, and the ones that depend on resolution pass
 * a screen size to it. Components that do their work on activation are set up on an inactive
 * object, which is then switched on.
 */
#include <gtest/gtest.h>

#include "core/korvet/BaseBehaviour.h"
#include "core/korvet/CameraBase.h"
#include "core/korvet/NoPixelperfectOnGUI.h"
#include "core/korvet/ParticleBase.h"
#include "core/korvet/SafeAreaBounds.h"
#include "core/korvet/nsCamera.h"
#include "core/korvet/nsIgnoreRaycast.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/ImGui.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"

namespace camera_base_test {

// Gives host options with just the screen size changed, in pixels.
eng::testing::HostOptions Screen(int w, int h) {
  eng::testing::HostOptions o;
  o.screen = {w, h};
  return o;
}

// A concrete component with nothing of its own, so that BaseBehaviour can be added to an object
// and tested.
class Body : public eng::ComponentT<Body, Korvet::BaseBehaviour> {};

TEST(BaseBehaviourTest, PhysicsBodiesAreLookedUpUntilFoundAndThenKept) {
  eng::testing::Host host;
  eng::SceneObject& o = eng::CreateObject("O");
  Body& b = o.AddComponent<Body>();
  // Asked before any body exists, so that a remembered null would make the later checks fail.
  EXPECT_EQ(b.rigidbody(), nullptr);
  EXPECT_EQ(b.rigidbody2D(), nullptr);
  auto& rb = o.AddComponent<eng::physics::Rigidbody>();
  auto& rb2 = o.AddComponent<eng::physics::Rigidbody2D>();
  EXPECT_EQ(b.rigidbody(), &rb);  // the earlier miss is looked up again
  EXPECT_EQ(b.rigidbody2D(), &rb2);
  EXPECT_EQ(&b.transform(), &o.transform());
}

TEST(CameraBaseTest, AReplacedCameraIsFoundAgain) {
  eng::testing::Host host;
  eng::SceneObject& o = eng::CreateObject("Cam");
  auto& first = o.AddComponent<eng::Camera>();
  auto& base = o.AddComponent<Vantor::CameraBase>();
  EXPECT_EQ(base.camera(), &first);
  eng::DestroyImmediate(first);
  // The destroyed camera reads as null, not as a pointer to a dead object.
  EXPECT_EQ(base.camera(), nullptr);
  auto& second = o.AddComponent<eng::Camera>();
  EXPECT_EQ(base.camera(), &second);
  base.SetOrthographicMode(true);
  // The mode reaches the replacement camera, so the setter does not hold on to the one present
  // when base was added.
  EXPECT_TRUE(second.orthographic);
}

TEST(CameraBaseTest, ClearFlagsAreSavedAndRestored) {
  eng::testing::Host host;
  eng::SceneObject& o = eng::CreateObject("Cam");
  auto& cam = o.AddComponent<eng::Camera>();
  cam.clearFlags = eng::CameraClearFlags::Depth;
  auto& base = o.AddComponent<Vantor::CameraBase>();

  base.SetClearFlags(eng::CameraClearFlags::SolidColor);
  EXPECT_EQ(cam.clearFlags, eng::CameraClearFlags::SolidColor);
  base.RestoreClearFlags();
  EXPECT_EQ(cam.clearFlags, eng::CameraClearFlags::Depth);
  // Changed directly on the camera, without base knowing, so the next restore has something to
  // undo.
  cam.clearFlags = eng::CameraClearFlags::Nothing;
  base.RestoreClearFlags();  // the saved value stays
  EXPECT_EQ(cam.clearFlags, eng::CameraClearFlags::Depth);

  base.SetClearFlags(eng::CameraClearFlags::SolidColor);
  // Saving is one level deep: the camera shows SolidColor at this point, so that replaces the
  // saved Depth, and the restore below returns to SolidColor.
  base.SetClearFlags(eng::CameraClearFlags::Skybox);  // overwrites the saved flags
  base.RestoreClearFlags();
  EXPECT_EQ(cam.clearFlags, eng::CameraClearFlags::SolidColor);
}

TEST(ParticleBaseTest, GathersInactiveSystemsAtCreationAndStopsThem) {
  eng::testing::Host host;
  eng::SceneObject& fx = eng::CreateObject("Fx");
  eng::SceneObject& child = eng::CreateObject("Child", &fx.transform());
  auto& own = fx.AddComponent<eng::anim::ParticleSystem>();  // plays on awake
  auto& inner = child.AddComponent<eng::anim::ParticleSystem>();
  // Switched off before ParticleBase is added, to show that the search covers inactive children
  // too.
  child.SetActive(false);
  ASSERT_TRUE(own.isPlaying());

  auto& base = fx.AddComponent<ParticleBase>();
  ASSERT_EQ(base.particles.size(), 2u);
  // The object's own system comes first, then those of its children.
  EXPECT_EQ(base.particles[0].get(), &own);
  EXPECT_EQ(base.particles[1].get(), &inner);
  // It was playing before ParticleBase was added; being gathered is enough to stop its emission.
  EXPECT_FALSE(own.isEmitting());

  base.Play();
  EXPECT_TRUE(own.isPlaying());
  base.Stop();
  EXPECT_FALSE(own.isEmitting());
  base.SetActive(false);
  EXPECT_FALSE(fx.activeSelf());

  auto& empty = eng::CreateObject("Empty").AddComponent<ParticleBase>();
  EXPECT_TRUE(empty.particles.empty());
  // With no systems gathered, Play has nothing to do and must not fail.
  empty.Play();
}

// The size is half the visible height, so keeping a half width of 5 means 5 * height / width: 5 *
// 1920 / 1080 = 8.888889 in portrait and 5 * 1080 / 1920 = 2.8125 in landscape.
TEST(nsCameraTest, OrthographicSizeKeepsTheHalfWidth) {
  struct Case {
    int w, h;
    float size;
  };
  for (const Case c : {Case{1080, 1920, 8.888889f}, Case{1920, 1080, 2.8125f}}) {
    eng::testing::Host host(Screen(c.w, c.h));
    eng::SceneObject& o = eng::CreateObject("Cam");
    // Inactive while it is put together, so that m_Width is already 5 when the component wakes.
    o.SetActive(false);
    auto& cam = o.AddComponent<eng::Camera>();
    auto& fit = o.AddComponent<Korvet::nsCamera>();
    fit.m_Width = 5;
    o.SetActive(true);
    EXPECT_NEAR(cam.orthographicSize, c.size, 1e-4f) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(fit.width(), 5);
  }
}

TEST(SafeAreaBoundsTest, TheTopEdgeMovesDownByTheBandOutsideTheSafeArea) {
  struct Case {
    float safeHeight;
    float top;
  };
  // The safe area starts at the bottom, so the band left at the top is 1920 - 1832 = 88 pixels,
  // giving an offset of -88. A full-height safe area gives 0.
  for (const Case c : {Case{1920, 0}, Case{1832, -88}}) {
    eng::testing::Host host(Screen(1080, 1920));
    host.engine().screen().SetSafeArea(eng::Rect(0, 0, 1080, c.safeHeight));
    eng::SceneObject& o = eng::CreateObject("Area", nullptr, true);
    o.SetActive(false);
    // Odd starting values make clear what is overwritten: the top 7 is replaced in both cases,
    // while 5, 1 and 2 must survive.
    o.rectTransform()->SetOffsetMax({5, 7});
    o.rectTransform()->SetOffsetMin({1, 2});
    auto& bounds = o.AddComponent<SafeAreaBounds>();
    o.SetActive(true);
    // No target was assigned, so the component falls back to its own rect.
    EXPECT_EQ(bounds.target.get(), o.rectTransform());
    EXPECT_EQ(o.rectTransform()->offsetMax(), eng::Vector2(5, c.top));
    EXPECT_EQ(o.rectTransform()->offsetMin(), eng::Vector2(1, 2));
  }
}

TEST(nsIgnoreRaycastTest, TheFilterNeverLetsAHitThrough) {
  eng::testing::Host host;
  eng::SceneObject& o = eng::CreateObject("Img", nullptr, true);
  auto& image = o.AddComponent<eng::ui::Image>();
  // Confirms that the image is hit without the filter; otherwise the false below would prove
  // nothing.
  EXPECT_TRUE(image.Raycast({0, 0}, nullptr));
  o.AddComponent<Korvet::nsIgnoreRaycast>();
  EXPECT_FALSE(image.Raycast({0, 0}, nullptr));
}

TEST(NoPixelperfectOnGUITest, ScalesTheGuiForTheScopeOnly) {
  eng::testing::Host host(Screen(1080, 1920));
  {
    // The scope is given a reference size of 540 x 480 on a 1080 x 1920 screen, so x scales by
    // 1080 / 540 = 2 and y by 1920 / 480 = 4, taking (10, 10) to (20, 40).
    Korvet::NoPixelperfectOnGUI scope({540, 480});
    const eng::Vector3 p = eng::imgui::matrix().MultiplyPoint3x4({10, 10, 0});
    EXPECT_FLOAT_EQ(p.x, 20);
    EXPECT_FLOAT_EQ(p.y, 40);
  }
  // The scope object has been destroyed by now, and its destructor has put the matrix back.
  const eng::Vector3 q = eng::imgui::matrix().MultiplyPoint3x4({10, 10, 0});
  EXPECT_FLOAT_EQ(q.x, 10);
  EXPECT_FLOAT_EQ(q.y, 10);
}

}  // namespace camera_base_test
