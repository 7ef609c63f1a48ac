/*
 * Checks that holding a button repeats one callback per frame and that letting go calls the other
 * once. A canvas with a raycaster and a button with an image are built so that the host's pointer
 * events can hit the button, and two counters record the callbacks.
 */
#include <gtest/gtest.h>

#include "core/korvet/nsKeepPressTrigger.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"

namespace keep_press_test {

TEST(nsKeepPressTriggerTest, KeepsEveryFrameWhileHeldAndReleasesOnce) {
  eng::testing::Host host;
  eng::SceneObject& canvas = eng::CreateObject("Canvas", nullptr, true);
  canvas.AddComponent<eng::ui::Canvas>();
  canvas.AddComponent<eng::ui::GraphicRaycaster>();
  eng::SceneObject& button = eng::CreateObject("Hold", &canvas.transform(), true);
  button.rectTransform()->SetSizeDelta({200, 200});
  button.AddComponent<eng::ui::Image>();
  auto& trigger = button.AddComponent<Korvet::nsKeepPressTrigger>();
  int keep = 0, release = 0;
  trigger.KeepSubscribe = [&] { ++keep; };
  trigger.ReleaseSubscribe = [&] { ++release; };
  // After this frame the button also carries the component that reports pointer down and up, which
  // the test checks before pressing.
  host.Frame();
  EXPECT_NE(button.GetComponent<Korvet::nsPointerDownUpReporter>(), nullptr);

  const eng::Vector2 centre(360, 640);
  host.PointerDown(centre);
  host.Frames(4);
  // The press itself counts once and the four frames once each: 1 + 4 = 5.
  EXPECT_EQ(keep, 5);
  host.PointerUp(centre);
  host.Frames(3);
  EXPECT_EQ(keep, 5);
  EXPECT_EQ(release, 1);

  host.PointerDown(centre);
  host.PointerUp(centre);
  // With no frame run between down and up, the press still counts once, and so does the release.
  EXPECT_EQ(keep, 6);
  EXPECT_EQ(release, 2);
}

}  // namespace keep_press_test
