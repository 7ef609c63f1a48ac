/*
 * Checks how UIFlickModalAnimation drives a scroll controller and a page's canvas group. The
 * fixture wires the component to both, then the tests start a phase, step time just past its
 * duration and read back scroll position, page x and alpha. A flick is also checked through the
 * start, end, alpha and ease it stores, since a vertical flick reuses those values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/LogCapture.h"
#include "ui/animation/UIFlickModalAnimation.h"
#include "ui/widgets/UIScrollRectController.h"

namespace {

using namespace Vantor;
using Direction = UIEvent::FlickDirection;
using window_test::WindowFixture;

// The members initialise in declaration order: root must come first because the page, the scroll
// object and the animation are attached to it. The animation's own fields are filled in later, in
// SetUp.
struct FlickModalTest : WindowFixture {
  eng::SceneObject& root = RectObject("CardDetail", nullptr, {720, 1280});
  eng::SceneObject& pageObject = RectObject("Page", &root, {600, 1000});
  eng::ui::CanvasGroup& page = pageObject.AddComponent<eng::ui::CanvasGroup>();
  UIScrollRectController& controller = RectObject("Scroll", &root, {720, 1280}).AddComponent<UIScrollRectController>();
  UIFlickModalAnimation& anim = root.AddComponent<UIFlickModalAnimation>();

  void SetUp() override {
    WindowFixture::SetUp();
    anim.m_CanvasGroup = &page;
    anim.m_ScrollRectController = &controller;
    anim.m_OpenDuration = 0.3f;
    anim.m_CloseDuration = 0.2f;
    anim.m_FlickIn = tw::Ease::OutBack;
    anim.m_FlickOut = tw::Ease::InQuad;
    controller.m_CloseNormalizedPosition = 1;
    controller.m_OpenNormalizedPosition = 0.25f;
  }
  float PageX() { return pageObject.rectTransform()->anchoredPosition().x; }
  void SetPageX(float x) { pageObject.rectTransform()->SetAnchoredPosition({x, 0}); }
};

TEST_F(FlickModalTest, WakingChangesNothingAndThePhasesRunThroughTheController) {
  EXPECT_FLOAT_EQ(page.alpha, 1);
  eng::testing::LogCapture log;

  anim.In();
  EXPECT_FLOAT_EQ(controller.verticalNormalizedPosition(), 1);  // put at the closed position first
  StartFrame();
  Advance(0.31);
  EXPECT_FLOAT_EQ(controller.verticalNormalizedPosition(), 0.25f);
  host.Frames(2);

  // Moved off the open position so that Play has a distance to cover; left at 0.25, the check
  // below would pass without any motion.
  controller.SetVerticalNormalizedPosition(0.6f);
  anim.Play();
  StartFrame();
  Advance(0.31);
  EXPECT_FLOAT_EQ(controller.verticalNormalizedPosition(), 0.25f);
  host.Frames(2);

  anim.Out();
  StartFrame();
  Advance(0.21);
  EXPECT_FLOAT_EQ(controller.verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(page.alpha, 0);
  host.Frames(2);

  anim.PlayFlick(Direction::Left, true, {});
  std::vector<std::string> messages;
  for (const auto& line : log.lines()) messages.push_back(line.message);
  // Comparing the whole list also shows that no other line is logged during the run, and that
  // PlayFlick logs a different text from Play.
  EXPECT_EQ(messages, (std::vector<std::string>{"In", "Play", "Out", "Play2"}));
}

TEST_F(FlickModalTest, PlayFlickSetsUpTheFlickByDirectionWithTheAbsoluteDistance) {
  struct Case {
    const char* name;
    Direction direction;
    bool in;
    float start, end, alpha;
    tw::Ease ease;
  };
  // The page sits at x 30 before each flick; entering puts the scroll at its open position.
  const Case cases[] = {
      {"left out", Direction::Left, false, 30, -100, 0, tw::Ease::InQuad},
      {"left in", Direction::Left, true, 100, 0, 1, tw::Ease::OutBack},
      {"right out", Direction::Right, false, 30, 100, 0, tw::Ease::InQuad},
      {"right in", Direction::Right, true, -100, 0, 1, tw::Ease::OutBack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // PlayFlick writes the absolute distance back into the field, so the negative value is set
    // again in each pass; otherwise the later cases would start from 100.
    anim.m_FlickDistance = -100;
    SetPageX(30);
    controller.SetVerticalNormalizedPosition(0.9f);
    bool done = false;
    anim.PlayFlick(c.direction, c.in, [&] { done = true; });
    EXPECT_FLOAT_EQ(anim.m_FlickDistance, 100);
    EXPECT_FLOAT_EQ(anim.flickStartPosX, c.start);
    EXPECT_FLOAT_EQ(anim.flickEndPosX, c.end);
    EXPECT_FLOAT_EQ(anim.flickAlpha, c.alpha);
    EXPECT_EQ(anim.flickEase, c.ease);
    EXPECT_FLOAT_EQ(controller.verticalNormalizedPosition(), c.in ? 0.25f : 0.9f);
    EXPECT_FLOAT_EQ(PageX(), c.start);
    StartFrame();
    // The flick ends between 0.14 s and 0.16 s, so the callback must still be waiting after the
    // first step and have run after the second.
    Advance(0.14);
    EXPECT_FALSE(done);
    Advance(0.02);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(PageX(), c.end);
    EXPECT_FLOAT_EQ(page.alpha, c.alpha);
    host.Frames(2);
  }
}

TEST_F(FlickModalTest, UpAndDownReplayTheLastFlick) {
  anim.PlayFlick(Direction::Right, true, {});
  StartFrame();
  Advance(0.16);
  host.Frames(2);
  for (Direction d : {Direction::Up, Direction::Down}) {
    SetPageX(30);
    // The false argument is ignored here. A fresh outward flick would start at the page's current
    // 30 and fade to 0, while the replay keeps the earlier inward one: -100 to 0, alpha 1.
    anim.PlayFlick(d, false, {});
    EXPECT_FLOAT_EQ(anim.flickStartPosX, -100);
    EXPECT_FLOAT_EQ(anim.flickEndPosX, 0);
    EXPECT_FLOAT_EQ(anim.flickAlpha, 1);
    EXPECT_EQ(anim.flickEase, tw::Ease::OutBack);
    StartFrame();
    Advance(0.16);
    host.Frames(2);
  }
}

}  // namespace
