/*
 * Drives the battle arrow through a full cycle in one test: two draws, the fade, the stop and the
 * reset. Draw lays out ten dots and sets the angle, Play then starts one fade after another on
 * those same dots, Stop drops the fades, and ResetArrow brings the head back to the origin.
 */
#include <gtest/gtest.h>

#include "battle/rules/FieldArrowAnimation.h"
#include "battle/rules/FieldWorld.h"
#include "platform/engine/core/Time.h"

namespace Vantor::Tests {
namespace {

TEST(FieldArrowAnimation, DrawsTenDotsAndFadesThemOneAfterAnother) {
  FieldWorld world;
  eng::SceneObject& arrow = eng::CreateObject("Arrow", &world.anchor->transform());
  auto& animation = arrow.AddComponent<FieldArrowAnimation>();
  animation.arrowHead = &eng::CreateObject("Head", &arrow.transform());
  animation.arrowFoot = &eng::CreateObject("Foot", &arrow.transform());

  animation.Draw({0, 0, 0}, {0, 2, 0});
  ASSERT_EQ(animation.renderLinePoints.size(), 10u);
  ASSERT_EQ(animation.renderLineCanvasGroup.size(), 10u);
  EXPECT_FLOAT_EQ(animation.ArrowAngle, 0.0f) << "straight up is 90 degrees less 90";
  EXPECT_EQ(animation.renderLineCanvasGroup[3]->sceneObject().name(), "ArrowDist3");
  // The drag is 2 long, so 2 x 5 = 10 per fixed step. Dot i lies at (i + 1) x step, which puts the
  // last one at 10 x step.
  const float step = eng::Time::fixedDeltaTime() * 10.0f;  // (drag - start) x 5 per fixed step
  EXPECT_NEAR(animation.renderLinePoints[0].y, step, 1e-4);
  EXPECT_NEAR(animation.renderLinePoints[9].y, step * 10, 1e-4);
  // A second draw moves the same ten dots.
  animation.Draw({0, 0, 0}, {2, 0, 0});
  EXPECT_EQ(animation.renderLineCanvasGroup.size(), 10u);
  EXPECT_FLOAT_EQ(animation.ArrowAngle, -90.0f);
  EXPECT_NEAR(animation.renderLineCanvasGroup[0]->transform().localPosition().x, step, 1e-4);

  animation.Play();
  EXPECT_TRUE(world.w.host.log().Contains("ArrowAnimation Play() ##################"));
  world.w.host.Frame(0.01);
  EXPECT_EQ(animation.renderLineTweeners.size(), 1u);
  // About 0.46 s have passed since Play, so fades have started at 0, 0.2 and 0.4 s.
  world.w.host.Seconds(0.45);
  EXPECT_EQ(animation.renderLineTweeners.size(), 3u) << "one more dot every 0.2 s";
  animation.Stop();
  EXPECT_TRUE(animation.renderLineTweeners.empty());
  animation.ResetArrow();
  EXPECT_EQ(animation.arrowHead->transform().localPosition(), eng::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace Vantor::Tests
