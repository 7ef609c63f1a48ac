/*
 * Runs small static helpers for canvases, cameras, fades, images, animators, particles, colours
 * and ray casts against an in-process engine. Tests that need a scene first create a Host, then
 * build objects through CreateObject and AddComponent, call a helper and read the component or the
 * Host's log back. The Host has to come first, because scene objects are created inside the world
 * it provides. Time moves only when a test calls Frame or Frames, so the fade checks can count
 * exact steps. Each Host belongs to one test or one loop pass, which keeps scenes and logs apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/korvet/ext/PhysicsExtentsion.h"
#include "core/korvet/ext/nsAnimatorExtensions.h"
#include "core/korvet/ext/nsCameraExtensions.h"
#include "core/korvet/ext/nsCanvasExtensions.h"
#include "core/korvet/ext/nsColorExtensions.h"
#include "core/korvet/ext/nsImageExtensions.h"
#include "core/korvet/ext/nsParticleSystemExtensions.h"
#include "core/korvet/ext/nsTimelinePlayerExtensions.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"

namespace component_ext_test {

using namespace Korvet;

// The screen size is the one option changed here, because the camera's aspect ratio, and with it
// the canvas and field of view results, follows from it.
eng::testing::HostOptions Screen(int w, int h) {
  eng::testing::HostOptions o;
  o.screen = {w, h};
  return o;
}

// Call this only while a Host is alive. The tag matters to helpers that receive no camera, such as
// the first WorldToCanvas call below, which has to find one by itself. The returned reference
// belongs to the scene object, so it must not be used after that Host has gone.
eng::Camera& MainCamera() {
  eng::SceneObject& o = eng::CreateObject("Main Camera");
  o.tag = "MainCamera";
  return o.AddComponent<eng::Camera>();
}

TEST(nsCanvasExtensionsTest, WorldToCanvasMeasuresFromTheCanvasCentre) {
  eng::testing::Host host(Screen(1080, 1920));
  eng::Camera& cam = MainCamera();
  eng::SceneObject& canvasObject = eng::CreateObject("Canvas", nullptr, true);
  auto& canvas = canvasObject.AddComponent<eng::ui::Canvas>();
  // The canvas gets the same size as the screen, so one canvas unit equals one pixel and the
  // expected corners are simply half the screen size.
  canvasObject.rectTransform()->SetSizeDelta({1080, 1920});

  // No camera is passed here, so the helper has to pick one. The middle of the viewport must map
  // to the origin, because positions are measured from the canvas centre and not from a corner.
  const eng::Vector2 centre = nsCanvasExtensions::WorldToCanvas(canvas, cam.ViewportToWorldPoint({0.5f, 0.5f, 10}));
  EXPECT_NEAR(centre.x, 0, 1e-2f);
  EXPECT_NEAR(centre.y, 0, 1e-2f);
  // Viewport (0, 0) is the lower left corner: -1080 / 2 = -540 and -1920 / 2 = -960. Passing the
  // camera explicitly exercises the other form of the call.
  const eng::Vector2 lowerLeft = nsCanvasExtensions::WorldToCanvas(canvas, cam.ViewportToWorldPoint({0, 0, 10}), &cam);
  EXPECT_NEAR(lowerLeft.x, -540, 1e-2f);
  EXPECT_NEAR(lowerLeft.y, -960, 1e-2f);
}

TEST(nsCameraExtensionsTest, HorizontalFieldOfViewFollowsTheAspectRatio) {
  struct Case {
    int w, h;
    float expected;
  };
  // The vertical angle is fixed at 60 degrees and the horizontal one is 2 * atan(tan(30°) * w /
  // h). A square screen gives 60 again; for 1920x1080 it is 2 * atan(0.5774 * 1.7778), about
  // 91.49.
  for (const Case c : {Case{1000, 1000, 60.0f}, Case{1920, 1080, 91.49f}}) {
    // Each case needs its own Host, since the screen size is fixed when the Host is built. This
    // also leaves just one main camera per case.
    eng::testing::Host host(Screen(c.w, c.h));
    eng::Camera& cam = MainCamera();
    cam.fieldOfView = 60;
    EXPECT_NEAR(nsCameraExtensions::CalcHFov(cam), c.expected, 0.01f) << c.w << "x" << c.h;
  }
}

TEST(nsCanvasGrouopExtensionsTest, FadesStartAtOnceAndCallTheirActionOnceAtTheEnd) {
  eng::testing::Host host;
  auto& group = eng::CreateObject("G", nullptr, true).AddComponent<eng::ui::CanvasGroup>();
  group.alpha = 0;
  int inOut = 0;
  // The three durations add up to 0.2 + 0.3 + 1.0 = 1.5 s, which is six frames of 0.25 s. The
  // lambda captures a local by reference, so it may run only while this test is still on the
  // stack.
  nsCanvasGrouopExtensions::FadeInOut(&group, 0.2f, 0.3f, 1.0f, [&] { ++inOut; });
  // A step of 0.25 has an exact binary form, so the elapsed time gathers no rounding error and the
  // end falls exactly on a frame.
  for (int i = 0; i < 4; ++i) host.Frame(0.25);  // 1 s
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);           // in the pause
  host.Frame(0.25);                             // 1.25 s
  EXPECT_EQ(inOut, 0);
  host.Frame(0.25);  // 1.5 s
  EXPECT_EQ(inOut, 1);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  // Running on past the end shows that the action is not repeated on later frames.
  host.Frames(10);
  EXPECT_EQ(inOut, 1);

  int in = 0, out = 0;
  // The earlier fade left alpha at 0, so this one starts from there without a reset. It lasts two
  // frames: the count is still 0 after 0.25 s and 1 after 0.5 s.
  nsCanvasGrouopExtensions::FadeIn(&group, 0.5f, [&] { ++in; });
  host.Frame(0.25);
  EXPECT_EQ(in, 0);
  host.Frame(0.25);
  EXPECT_EQ(in, 1);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  nsCanvasGrouopExtensions::FadeOut(&group, 0.25f, [&] { ++out; }, tw::Ease::OutQuad);
  // This second fade starts on the same group while the first is still pending. The first one's
  // action must still arrive exactly once, and the null action must be accepted.
  nsCanvasGrouopExtensions::FadeOut(&group, 0.25f, nullptr);  // no action: nothing to call
  host.Frames(30);
  EXPECT_EQ(out, 1);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

TEST(nsImageExtensionsTest, SetTexture2DMakesAWholeTextureSpriteOrWarns) {
  eng::testing::Host host;
  auto& image = eng::CreateObject("I", nullptr, true).AddComponent<eng::ui::Image>();

  // The texture is passed as a temporary, so afterwards only what the image holds can keep it and
  // its sprite in existence. The sprite has to span the full 64 by 32 pixels with its pivot at the
  // lower left.
  nsImageExtensions::SetTexture2D(&image, eng::Texture2D::Create(64, 32, "tex"));
  ASSERT_NE(image.sprite(), nullptr);  // kept alive though nobody else holds it
  EXPECT_EQ(image.sprite()->rect().width, 64);
  EXPECT_EQ(image.sprite()->rect().height, 32);
  EXPECT_EQ(image.sprite()->rect().x, 0);
  EXPECT_EQ(image.sprite()->pivot(), eng::Vector2(0, 0));
  // The check is repeated after a frame, so a sprite that is released only during frame processing
  // would also be noticed.
  host.Frame();
  EXPECT_NE(image.sprite(), nullptr);

  // Clearing first makes the single line counted below belong to the null texture call alone.
  host.log().Clear();
  // A null texture is not ignored: the sprite set above is removed, and a warning tells the caller
  // so.
  nsImageExtensions::SetTexture2D(&image, nullptr);
  EXPECT_EQ(image.sprite(), nullptr);
  auto lines = host.log().Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].message, "テクスチャが割り当てられていません。spriteにnullを設定します。");
  EXPECT_EQ(lines[0].type, eng::LogType::Warning);

  // The Ref is taken before the object is destroyed. Afterwards it reads as null where a plain
  // pointer would dangle, and the helper depends on that to warn instead of touching the
  // component.
  eng::Ref<eng::ui::Image> gone = &eng::CreateObject("Gone", nullptr, true).AddComponent<eng::ui::Image>();
  eng::DestroyImmediate(gone->sceneObject());
  nsImageExtensions::SetTexture2D(gone, eng::Texture2D::Create(4, 4));
  // Take also empties the log. Otherwise the warning from the null texture would still be there
  // and the size would be 2.
  lines = host.log().Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].message, "[nsImageExtensions::SetTexture2D] The object was null.");
  EXPECT_EQ(lines[0].type, eng::LogType::Warning);
}

TEST(nsAnimatorExtensionsTest, TriggersAreClearedAndGuardedByTheCurrentState) {
  eng::testing::Host host;
  auto controller = eng::anim::AnimatorController::Create("c");
  controller->AddParameter("Open", eng::anim::AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Close", eng::anim::AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Flag", eng::anim::AnimatorControllerParameterType::Bool);
  // The state added first is the one the animator is in, and the Idle check below relies on this
  // order.
  controller->baseLayer().AddState("Idle");
  controller->baseLayer().AddState("Shown");
  auto& animator = eng::CreateObject("A").AddComponent<eng::anim::Animator>();
  animator.SetController(controller);

  animator.SetTrigger("Open");
  animator.SetTrigger("Close");
  animator.SetBool("Flag", true);
  // Only parameters of type Trigger are reset. The Bool is set as well to show that it survives.
  nsAnimatorExtensions::ClearTrigger(animator);
  EXPECT_FALSE(animator.GetBool("Open"));
  EXPECT_FALSE(animator.GetBool("Close"));
  EXPECT_TRUE(animator.GetBool("Flag"));

  // The animator is in Idle, so the trigger is withheld. No frame runs in this test, so the
  // current state cannot change between the calls.
  nsAnimatorExtensions::SetTriggerIfNotState(animator, "Open", "Idle");
  EXPECT_FALSE(animator.GetBool("Open"));
  // Idle is not Shown, so this time the trigger is set. The parameter is given by its hash here,
  // while the state is still given by name.
  nsAnimatorExtensions::SetTriggerIfNotState(animator, eng::anim::Animator::StringToHash("Open"), "Shown");
  EXPECT_TRUE(animator.GetBool("Open"));

  nsAnimatorExtensions::IgnoreTimeScale(animator);
  EXPECT_EQ(animator.updateMode, eng::anim::AnimatorUpdateMode::UnscaledTime);

  auto& bare = eng::CreateObject("B").AddComponent<eng::anim::Animator>();
  nsAnimatorExtensions::ClearTrigger(bare);  // no controller: nothing to reset
}

TEST(nsParticleSystemExtensionsTest, PlayAllCoversTheActiveDescendantsAndAnEmptyListIsNothing) {
  eng::testing::Host host;
  eng::SceneObject& root = eng::CreateObject("Fx");
  eng::SceneObject& off = eng::CreateObject("Off", &root.transform());
  auto& p = root.AddComponent<eng::anim::ParticleSystem>();
  auto& q = off.AddComponent<eng::anim::ParticleSystem>();
  // Both systems are stopped and cleared first, so that the isPlaying checks below measure the
  // PlayAll calls and not a system that was already running.
  for (auto* s : {&p, &q}) s->Stop(true, eng::anim::ParticleSystemStopBehavior::StopEmittingAndClear);
  // The child is switched off before PlayAll runs on the root, so it must be skipped although it
  // is a descendant.
  off.SetActive(false);

  // An empty span has no first element to start from, so the call must return without touching
  // one.
  nsParticleSystemExtensions::PlayAll(std::span<eng::anim::ParticleSystem* const>(), true);
  EXPECT_FALSE(p.isPlaying());
  nsParticleSystemExtensions::PlayAll(p, false);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_FALSE(q.isPlaying());
  nsParticleSystemExtensions::StopAll(p);
  EXPECT_FALSE(p.isEmitting());
}

TEST(nsColorExtensionsTest, BlendsAndColourTags) {
  const eng::Color c{0.2f, 0.4f, 0.6f, 0.5f};
  // Sums are capped at 1: white plus 0.2 stays 1 in red, and likewise in the other channels.
  EXPECT_EQ(nsColorExtensions::BlendAdd(eng::Color::white, c), eng::Color::white);
  EXPECT_EQ(nsColorExtensions::BlendMul(c, eng::Color::white), c);
  // Differences stop at 0, alpha included: 0.2 - 1 and 0.5 - 1 both become 0.
  EXPECT_EQ(nsColorExtensions::BlendSub(c, eng::Color::white), eng::Color(0, 0, 0, 0));
  // With an alpha of 0.5 the two colours count equally: red is 0.2 * 0.5 + 1 * 0.5 = 0.6, green
  // 0.4 * 0.5 = 0.2 and blue 0.6 * 0.5 + 0.5 = 0.8.
  EXPECT_EQ(nsColorExtensions::BlendAlpha(c, eng::Color(1, 0, 1, 0.5f)), eng::Color(0.6f, 0.2f, 0.8f, 0.5f));

  EXPECT_EQ(nsColorfulExtensions::Red(-3), "<color=red>-3</color>");
  EXPECT_EQ(nsColorfulExtensions::Yellow("金"), "<color=yellow>金</color>");
  // A null value still gets its tags, with nothing between them.
  EXPECT_EQ(nsColorfulExtensions::White(nullptr), "<color=white></color>");
  EXPECT_EQ(nsColorfulExtensions::Blue(1.5f), "<color=blue>1.5</color>");
}

TEST(PhysicsExtentsionTest, AMissIsAnEmptyHit) {
  eng::testing::Host host;
  // The scene holds no collider, so the cast must miss. A miss is reported as a default hit with
  // an empty collider and distance 0, so callers have to test the collider before using the other
  // fields.
  const auto hit = PhysicsExtentsion::Raycast({0, 0, 0}, {0, 0, 1}, 100, -1);
  EXPECT_FALSE(hit.collider);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_TRUE(PhysicsExtentsion::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, -1).empty());
  EXPECT_FALSE(Physics2DExtentsion::RaycastAndDraw({0, 0}, {1, 0}, 100, -1).collider);
}

TEST(nsTimelinePlayerExtensionsTest, ANewPlayerIsNotPlaying) {
  eng::testing::Host host;
  auto& player = eng::CreateObject("T").AddComponent<eng::anim::TimelinePlayer>();
  EXPECT_FALSE(nsTimelinePlayerExtensions::IsPlaying(player));
}

}  // namespace component_ext_test
