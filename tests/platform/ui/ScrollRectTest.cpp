#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// A 400 x 400 viewport over a 400 x 1200 content whose top starts at the viewport's top.
struct Scroll : ::testing::Test {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  SceneObject& view = MakeBox("View", canvas.transform(), {360, 640}, {400, 400});
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  SceneObject& content = CreateObject("Content", &view.transform(), true);
  void SetUp() override {
    view.AddComponent<Image>();
    RectTransform& c = *content.rectTransform();
    c.SetAnchorMin({0, 1});
    c.SetAnchorMax({1, 1});
    c.SetPivot({0.5f, 1});
    c.SetSizeDelta({0, 1200});
    c.SetAnchoredPosition({0, 0});
    scroll.content = &c;
    scroll.horizontal = false;
    host.Frame();
  }
};

TEST_F(Scroll, DragMovesContentAndClampedStopsAtTheEnds) {
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4);
  scroll.movementType = ScrollRect::MovementType::Clamped;
  scroll.inertia = false;
  // Four 50 px steps: the drag begins at the first step, so the content follows the last three.
  host.Drag({360, 640}, {360, 840}, 4);
  EXPECT_NEAR(content.rectTransform()->anchoredPosition().y, 150.0f, 1e-3);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.8125f, 1e-4);
  host.Drag({360, 640}, {360, 400}, 4);  // past the top: clamped
  host.Frames(5);
  EXPECT_NEAR(content.rectTransform()->anchoredPosition().y, 0.0f, 1e-3);
  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content.rectTransform()->anchoredPosition().y, 800.0f, 1e-3);
}

TEST_F(Scroll, ElasticSpringsBackAndInertiaDecays) {
  Vector2 last;
  int changes = 0;
  scroll.onValueChanged.AddListener([&](Vector2 p) {
    last = p;
    ++changes;
  });
  host.Drag({360, 640}, {360, 500}, 4);  // pulled below the top edge
  EXPECT_LT(content.rectTransform()->anchoredPosition().y, 0.0f);
  host.Seconds(2);
  EXPECT_NEAR(content.rectTransform()->anchoredPosition().y, 0.0f, 0.5f);
  EXPECT_GT(changes, 0);

  host.Flick({360, 500}, {360, 600});
  float afterRelease = content.rectTransform()->anchoredPosition().y;
  host.Frames(10);
  EXPECT_GT(content.rectTransform()->anchoredPosition().y, afterRelease);  // keeps moving
  scroll.StopMovement();
  float stopped = content.rectTransform()->anchoredPosition().y;
  host.Frames(3);
  EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition().y, stopped);
}

}  // namespace
}  // namespace uitest
