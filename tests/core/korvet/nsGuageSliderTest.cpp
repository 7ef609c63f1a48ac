/*
 * Checks a gauge that shows a number on a slider, at once or through a tween. Two values are in
 * play: the target, which GetValue returns as soon as SetValue is called, and the slider's shown
 * value, which lags behind while a tween runs. Host time drives the tweens, so the tests step it
 * and look at both.
 */
#include <gtest/gtest.h>

#include "core/korvet/nsGuageSlider.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace gauge_test {

using Korvet::nsGuageSlider;

class GuageSliderTest : public ::testing::Test {
 public:
  GuageSliderTest() {
    tw::settings().autoPlay = false;  // as at start-up: the gauge must start its own tweens
    eng::SceneObject& o = eng::CreateObject("Gauge", nullptr, true);
    slider = &o.AddComponent<eng::ui::Slider>();
    slider->SetMaxValue(100);
    gauge = &o.AddComponent<nsGuageSlider>();
    gauge->Setup();
  }
  eng::testing::Host host;
  eng::ui::Slider* slider = nullptr;
  nsGuageSlider* gauge = nullptr;
};

TEST_F(GuageSliderTest, ClampsToTheRange) {
  EXPECT_FALSE(slider->interactable());
  gauge->SetValue(150);
  EXPECT_EQ(slider->value(), 100);
  EXPECT_EQ(gauge->GetValuePercent(), 100);
  gauge->SetValue(-5);
  EXPECT_EQ(gauge->GetValue(), 0);
  gauge->SetValue(40);
  // Clearing resets the display alone: the slider goes to 0 while the stored value stays at 40.
  gauge->ClearValue();
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(gauge->GetValue(), 40);
}

TEST_F(GuageSliderTest, TweenMovesTheShownValueAndCompletes) {
  int done = 0;
  gauge->SetValue(80, 0.5f, [&] { ++done; });
  EXPECT_EQ(gauge->GetValue(), 80);
  host.Seconds(0.25);
  EXPECT_GT(slider->value(), 0);
  EXPECT_LT(slider->value(), 80);
  EXPECT_EQ(done, 0);
  // 0.25 + 0.3 = 0.55 seconds is past the 0.5 second tween, so the end value and the single
  // callback are due.
  host.Seconds(0.3);
  EXPECT_EQ(slider->value(), 80);
  EXPECT_EQ(done, 1);
}

TEST_F(GuageSliderTest, InterruptedTweenJumpsToItsTargetWithoutItsCallback) {
  int first = 0, second = 0;
  gauge->SetValue(80, 1.0f, [&] { ++first; });
  host.Seconds(0.2);
  float during = 0;
  // Added after the first tween has begun, so during holds the last value reported before the next
  // SetValue returns.
  gauge->SetValueChangedEvent([&](float v) { during = v; });
  gauge->SetValue(20, 1.0f, [&] { ++second; });
  EXPECT_EQ(during, 80);  // jumped to the first target, then tweens down from there
  host.Seconds(0.1);
  EXPECT_LT(slider->value(), 80);
  EXPECT_GT(slider->value(), 20);
  host.Seconds(1.0);
  EXPECT_EQ(slider->value(), 20);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(GuageSliderTest, NoTweenWhenAlreadyShownOrNoDuration) {
  gauge->SetValue(30);
  int done = 0;
  // The slider already shows 30, so no tween starts, but the callback still runs before SetValue
  // returns.
  gauge->SetValue(30, 0.5f, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE((*gauge->tweener).IsActive());
  gauge->SetValue(60, 0, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(slider->value(), 60);
}

TEST_F(GuageSliderTest, DestroyedGaugeStopsItsTweenQuietly) {
  int done = 0;
  gauge->SetValue(80, 0.5f, [&] { ++done; });
  // The second that follows is longer than the tween, so a tween that survived the gauge would
  // complete and raise done.
  eng::Destroy(gauge->sceneObject());
  host.Seconds(1.0);
  EXPECT_EQ(done, 0);
}

}  // namespace gauge_test
