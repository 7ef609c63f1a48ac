/*
 * Tests colour conversion, the button colour table and ColorAnimation. The conversion and table
 * tests are plain calls with fixed results. The animation tests use a simulated host whose clock
 * they advance, because a colour moves only while frames run; they check which requests are
 * accepted while one is busy and when callbacks fire.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/korvet/ButtonColor.h"
#include "core/korvet/ColorAnimation.h"
#include "core/korvet/ColorHelper.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tw.h"

namespace color_helper_test {

// The value's size picks the layout: up to 0xFFFFFF it is read as RRGGBB with alpha 1, from
// 0x1000000 on as RRGGBBAA. So 0xFF000080 is red with alpha 128 / 255, and 0x1000000 is red 1 /
// 255 with alpha 0.
TEST(ColorHelperTest, PackedValuesBelowTwoToTheTwentyFourAreOpaqueRgb) {
  struct Case {
    uint32_t packed;
    eng::Color expected;
  };
  const Case cases[] = {
      {0xFF0000u, {1, 0, 0, 1}},
      {0xFF000080u, {1, 0, 0, 128.0f / 255.0f}},
      {0x000000FFu, {0, 0, 1, 1}},  // below 0x1000000: opaque blue, not transparent black
      {0x1000000u, {1.0f / 255.0f, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    eng::Color got = ColorHelper::GetRgbColor(c.packed);
    EXPECT_FLOAT_EQ(got.r, c.expected.r) << std::hex << c.packed;
    EXPECT_FLOAT_EQ(got.g, c.expected.g) << std::hex << c.packed;
    EXPECT_FLOAT_EQ(got.b, c.expected.b) << std::hex << c.packed;
    EXPECT_FLOAT_EQ(got.a, c.expected.a) << std::hex << c.packed;
  }
}

TEST(ColorHelperTest, HexIsEightUpperCaseDigits) {
  EXPECT_EQ(ColorHelper::ColorToHex({255, 128, 0, 255}), "FF8000FF");
  // Small components keep their leading zero: 10, 171, 205, 0 become 0A, AB, CD, 00.
  EXPECT_EQ(ColorHelper::ColorToHex({10, 171, 205, 0}), "0AABCD00");
}

TEST(ButtonColorTest, TableRowsAndSharedColours) {
  using T = Vantor::ButtonColor::Type;
  EXPECT_EQ(Vantor::ButtonColor::Get(T::Cancel), Vantor::ButtonColor::Get(T::Common));
  // Compared as Color32, so that float rounding in the table does not matter.
  EXPECT_EQ(eng::Color32(Vantor::ButtonColor::Get(T::Primary)), eng::Color32(153, 217, 79, 255));
  EXPECT_EQ(eng::Color32(Vantor::ButtonColor::GetTabOff(T::Special)), eng::Color32(201, 225, 255, 255));
  EXPECT_EQ(Vantor::ButtonColor::Get(T::None), eng::Color::black);
  EXPECT_EQ(Vantor::ButtonColor::m_Dict.size(), 8u);
}

// Start-up turns automatic tween start off; the animation must still run.
class ColorAnimationTest : public ::testing::Test {
 protected:
  // A global setting, so the animation has to start its own tweens instead of relying on it.
  void SetUp() override { tw::settings().autoPlay = false; }
  eng::testing::Host host;
};

TEST_F(ColorAnimationTest, RunsLinearlyFromTheStartColourAndCallsBackOnce) {
  Korvet::ColorAnimation anim;
  anim.Setup(eng::Color::black);
  int calls = 0;
  anim.ToColor(eng::Color::white, 1.0f, [&] { ++calls; });
  EXPECT_TRUE(anim.IsInProcess());
  host.Seconds(0.5);
  // Half of the one second has passed, so red is about 0.5; the tolerance allows for whole frames.
  EXPECT_NEAR(anim.GetCurrentColor().r, 0.5f, 0.05f);
  // 1.1 seconds in total, just past the end.
  host.Seconds(0.6);
  EXPECT_FALSE(anim.IsInProcess());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(anim.GetCurrentColor(), eng::Color::white);
}

TEST_F(ColorAnimationTest, ASecondRequestWhileBusyIsIgnoredAndTheNextStartsFromTheStartColour) {
  Korvet::ColorAnimation anim;
  anim.Setup(eng::Color::black);
  std::vector<int> calls;
  anim.ToColor(eng::Color::red, 0.2f, [&] { calls.push_back(1); });
  // Dropped, not queued: neither its colour nor its callback shows up later.
  anim.ToColor(eng::Color::blue, 0.2f, [&] { calls.push_back(2); });
  host.Seconds(0.5);
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_EQ(anim.GetCurrentColor(), eng::Color::red);

  anim.ToColor(eng::Color::green, 1.0f, [&] { calls.push_back(3); });
  // One frame of a one-second change barely moves the colour, so what is read next is practically
  // the starting colour.
  host.Frame();
  // From m_from (black), not from the red reached.
  EXPECT_LT(anim.GetCurrentColor().r, 0.1f);
  EXPECT_LT(anim.GetCurrentColor().g, 0.1f);
  host.Seconds(1.1);
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(ColorAnimationTest, LoopKeepsItBusyUntilReset) {
  Korvet::ColorAnimation anim;
  anim.Setup(eng::Color::black);
  anim.LoopColor(eng::Color::white, 0.2f);
  bool ran = false;
  host.Seconds(1.0);
  EXPECT_TRUE(anim.IsInProcess());
  // A loop never finishes by itself, so this request and the next are both turned away and ran
  // stays false.
  anim.ToColor(eng::Color::red, 0.1f, [&] { ran = true; });
  anim.LoopColor(eng::Color::red, 0.1f);
  host.Seconds(0.5);
  EXPECT_FALSE(ran);
  // Every mix of black and white has equal red and green; a change towards red would make them
  // differ.
  EXPECT_EQ(anim.GetCurrentColor().r, anim.GetCurrentColor().g);  // still the black-white loop
  anim.ResetColor();
  EXPECT_FALSE(anim.IsInProcess());
  EXPECT_EQ(anim.GetCurrentColor(), eng::Color::black);
}

TEST_F(ColorAnimationTest, ARunningTweenOutlivingItsOwnerIsHarmless) {
  bool ran = false;
  {
    // The inner scope destroys anim long before its 0.2 seconds are over, while the host keeps
    // running frames.
    Korvet::ColorAnimation anim;
    anim.ToColor(eng::Color::red, 0.2f, [&] { ran = true; });
  }
  host.Seconds(0.5);
  // The callback goes with its owner and is not called when the tween's time is up.
  EXPECT_FALSE(ran);
}

}  // namespace color_helper_test
