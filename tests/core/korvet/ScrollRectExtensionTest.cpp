/*
 * Exercises scrolling a ScrollRect to an item, the left edge of a RectTransform, frame rate
 * averaging and language names. The fixture turns tween autoplay off, builds a 100 by 100 clamped
 * view over 600 by 600 content and runs one frame before a test body starts. The scroll test
 * starts tweens, moves the host's time past their end and then reads position and callbacks. The
 * frame rate test feeds frames of known length, calling Update after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/korvet/ScrollRectExtension.h"
#include "core/korvet/nsFps.h"
#include "core/korvet/nsLanguageType.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace scroll_ext_test {

using Korvet::ScrollRectExtension;

class ScrollRectExtensionTest : public ::testing::Test {
 public:
  ScrollRectExtensionTest() {
    tw::settings().autoPlay = false;
    eng::SceneObject& view = eng::CreateObject("Scroll", nullptr, true);
    view.rectTransform()->SetSizeDelta({100, 100});
    eng::SceneObject& content = eng::CreateObject("Content", &view.transform(), true);
    content.rectTransform()->SetSizeDelta({600, 600});
    scroll = &view.AddComponent<eng::ui::ScrollRect>();
    scroll->content = content.rectTransform();
    scroll->movementType = eng::ui::ScrollRect::MovementType::Clamped;
    host.Frame();
  }
  eng::testing::Host host;
  eng::ui::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectExtensionTest, ScrollsToTheItemsPosition) {
  struct Case {
    int index, itemMax;
    float expected;
  };
  // The target is index / itemMax held to 0..1: 3/6 gives 0.5, 9/6 is cut to 1 and -2/6 is raised
  // to 0. An itemMax of 0 gives 0 instead of a division by zero.
  for (const Case c : {Case{3, 6, 0.5f}, Case{9, 6, 1.0f}, Case{-2, 6, 0.0f}, Case{4, 0, 0.0f}}) {
    // No case expects 0.25, so each one has to move both axes to pass.
    scroll->SetNormalizedPosition({0.25f, 0.25f});
    int done = 0;
    ScrollRectExtension::ScrollToIndex(scroll, c.index, c.itemMax, 0.2f, tw::Ease::Linear, [&] { ++done; });
    ScrollRectExtension::ScrollToIndexV(scroll, c.index, c.itemMax, 0.2f, tw::Ease::Linear, [&] { ++done; });
    // 0.3 s outlasts the 0.2 s tweens, so both have ended and each callback has counted once.
    host.Seconds(0.3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.expected, 1e-4) << c.index << "/" << c.itemMax;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4) << c.index << "/" << c.itemMax;
    EXPECT_EQ(done, 2);
  }
}

TEST_F(ScrollRectExtensionTest, GetPosXIsTheLeftEdge) {
  eng::RectTransform& rt = *eng::CreateObject("Item", &scroll->content->transform(), true).rectTransform();
  rt.SetSizeDelta({40, 10});
  rt.SetLocalPosition({30, 0, 0});
  EXPECT_FLOAT_EQ(ScrollRectExtension::GetPosX(rt), 30 - 20);
}

TEST(nsFpsTest, AveragesAndSkipsFramesWithoutTime) {
  eng::testing::Host host;
  Korvet::nsFps fps;
  host.Frame(0.02);
  fps.Update();
  EXPECT_NEAR(fps.GetFPS(), 50, 0.01);  // the first call measures at once
  // With a time scale of 0 the frame adds no scaled time, so Update must leave the earlier 50 in
  // place.
  eng::Time::SetTimeScale(0);
  host.Frame(0.1);
  fps.Update();
  EXPECT_NEAR(fps.GetFPS(), 50, 0.01);
  eng::Time::SetTimeScale(1);
  // 45 frames of 0.025 s make 1.125 s, and 1 / 0.025 gives the new rate of 40.
  for (int i = 0; i < 45; ++i) {  // about one second, with room for rounding
    host.Frame(0.025);
    fps.Update();
  }
  EXPECT_NEAR(fps.GetFPS(), 40, 0.01);
}

TEST(nsLanguageTypeExtensionTest, Names) {
  using Korvet::nsLanguageType;
  using Korvet::nsLanguageTypeExtension;
  EXPECT_EQ(nsLanguageTypeExtension::GetLocalizeDirName(nsLanguageType::NONE), "ja");
  EXPECT_EQ(nsLanguageTypeExtension::GetLocalizeName(nsLanguageType::NONE), "None");
  EXPECT_EQ(nsLanguageTypeExtension::GetLocalizeName(nsLanguageType::JAPANESE), "Japanese");
  EXPECT_EQ(nsLanguageTypeExtension::GetLocalizeName(nsLanguageType::ENGLISH), "English");
  EXPECT_EQ(nsLanguageTypeExtension::GetLocalizeDirName(nsLanguageType::ENGLISH), "en");
  // A value without an enumerator comes back as its number in text, for the name and the directory
  // alike.
  EXPECT_EQ(nsLanguageTypeExtension::GetLocalizeName(static_cast<nsLanguageType>(5)), "5");
  EXPECT_EQ(nsLanguageTypeExtension::GetLocalizeDirName(static_cast<nsLanguageType>(5)), "5");
}

}  // namespace scroll_ext_test
