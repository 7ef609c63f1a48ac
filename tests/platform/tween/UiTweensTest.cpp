/*
 * Checks the tween shortcuts for UI components on a small panel: fades and a colour change reach
 * their ends, and a running fade is killed when its object is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"

namespace {

TEST(UiTweensTest, FadesAndColourReachTheirEndsAndStopWithTheirTarget) {
  eng::testing::Host host(eng::testing::AtFrameRate(64));
  eng::SceneObject& panel = eng::CreateObject("panel", nullptr, true);
  auto& group = panel.AddComponent<eng::ui::CanvasGroup>();
  auto& image = eng::CreateObject("image", &panel.transform(), true).AddComponent<eng::ui::Image>();
  auto& tinted = eng::CreateObject("tinted", &panel.transform(), true).AddComponent<eng::ui::Image>();
  group.alpha = 0;
  tw::Fade(&group, 1, 0.5f).SetEase(tw::Ease::Linear);
  tw::Fade(&image, 0.25f, 0.5f);
  tw::Color(&tinted, eng::Color{1, 0, 0, 1}, 0.5f);
  host.Frames(16);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  host.Frames(16);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(image.color().a, 0.25f);
  // Fading an image changes its alpha and leaves the other channels as they were.
  EXPECT_EQ(image.color().r, 1);
  EXPECT_EQ(tinted.color().g, 0);

  int completed = 0, killed = 0;
  tw::Fade(&group, 0, 0.5f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  host.Frames(4);
  // The fade is 4 frames into its 32 when its target goes. The 40 frames after that would be
  // enough to complete it, so a kill without a completion shows it was stopped.
  eng::Destroy(panel);
  host.Frames(40);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
}

}  // namespace
