/*
 * Checks tw::Evaluate against reference curves computed here in double. Curves pairs each Ease
 * value with a name and a function, deriving many Out and InOut forms from their In form by
 * mirroring. One test walks that table at the ends and at three inner points; the other covers the
 * Unset value and the overshoot of the Back curves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"

namespace {

using tw::Ease;

// The reference curves, written out again in double.
const double kPi = 3.14159265358979323846;
// Sets how far the Back curves overshoot; the InOut form below scales it by 1.525 to about 2.595.
const double kS = 1.70158;

// Four parabolas that meet at 1, since 2.75 squared is 7.5625. Each later piece moves t to its own
// centre and adds the height of its low point: t = 0.5 becomes about -0.0455 and gives 0.015625 +
// 0.75 = 0.765625.
double OutBounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}
double InBounce(double t) { return 1 - OutBounce(1 - t); }

double Elastic(double t, bool in, bool out) {
  // The swing has only faded to 2^-10 at the far end, so without this line In would start near
  // -0.0005 and Out would end near 1.0005.
  if (t == 0 || t == 1) return t;
  if (in && !out) {
    // A shift of a quarter period puts the sine at -1 when t is 1, so the curve arrives at exactly
    // 1 there.
    const double p = 0.3, s = p / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p);
  }
  if (out && !in) {
    const double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
  }
  const double p = 0.45, s = p / 4;
  // u runs from -1 to 1, and both halves give 0.5 at u = 0, so they join without a step.
  const double u = 2 * t - 1;
  if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / p);
  return 0.5 * std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}

double InOut(double t, const std::function<double(double)>& in) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Curve {
  Ease ease;
  const char* name;
  std::function<double(double)> f;
};

std::vector<Curve> Curves() {
  // The helpers return lambdas that capture by value, because the functions outlive this call
  // inside the returned vector.
  auto pw = [](int n) { return [n](double t) { return std::pow(t, n); }; };
  auto outOf = [](std::function<double(double)> in) { return [in](double t) { return 1 - in(1 - t); }; };
  auto inOutOf = [](std::function<double(double)> in) { return [in](double t) { return InOut(t, in); }; };
  auto inSine = [](double t) { return 1 - std::cos(t * kPi / 2); };
  // 2^-10 is not 0, so the start is set by hand.
  auto inExpo = [](double t) { return t == 0 ? 0.0 : std::pow(2, 10 * (t - 1)); };
  auto inCirc = [](double t) { return 1 - std::sqrt(1 - t * t); };
  auto inBack = [](double t) { return t * t * ((kS + 1) * t - kS); };
  auto inBackInOut = [](double t) {
    const double s = kS * 1.525;
    return t * t * ((s + 1) * t - s);
  };
  return {
      {Ease::Linear, "Linear", [](double t) { return t; }},
      {Ease::InSine, "InSine", inSine},
      {Ease::OutSine, "OutSine", [](double t) { return std::sin(t * kPi / 2); }},
      {Ease::InOutSine, "InOutSine", [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
      {Ease::InQuad, "InQuad", pw(2)},
      {Ease::OutQuad, "OutQuad", outOf(pw(2))},
      {Ease::InOutQuad, "InOutQuad", inOutOf(pw(2))},
      {Ease::InCubic, "InCubic", pw(3)},
      {Ease::OutCubic, "OutCubic", outOf(pw(3))},
      {Ease::InOutCubic, "InOutCubic", inOutOf(pw(3))},
      {Ease::InQuart, "InQuart", pw(4)},
      {Ease::OutQuart, "OutQuart", outOf(pw(4))},
      {Ease::InOutQuart, "InOutQuart", inOutOf(pw(4))},
      {Ease::InQuint, "InQuint", pw(5)},
      {Ease::OutQuint, "OutQuint", outOf(pw(5))},
      {Ease::InOutQuint, "InOutQuint", inOutOf(pw(5))},
      {Ease::InExpo, "InExpo", inExpo},
      {Ease::OutExpo, "OutExpo", [](double t) { return t == 1 ? 1.0 : 1 - std::pow(2, -10 * t); }},
      {Ease::InOutExpo, "InOutExpo", inOutOf(inExpo)},
      {Ease::InCirc, "InCirc", inCirc},
      {Ease::OutCirc, "OutCirc", outOf(inCirc)},
      {Ease::InOutCirc, "InOutCirc", inOutOf(inCirc)},
      {Ease::InElastic, "InElastic", [](double t) { return Elastic(t, true, false); }},
      {Ease::OutElastic, "OutElastic", [](double t) { return Elastic(t, false, true); }},
      {Ease::InOutElastic, "InOutElastic", [](double t) { return Elastic(t, true, true); }},
      {Ease::InBack, "InBack", inBack},
      {Ease::OutBack, "OutBack", outOf(inBack)},
      {Ease::InOutBack, "InOutBack", inOutOf(inBackInOut)},
      {Ease::InBounce, "InBounce", InBounce},
      {Ease::OutBounce, "OutBounce", OutBounce},
      {Ease::InOutBounce, "InOutBounce", inOutOf(InBounce)},
  };
}

TEST(EaseTest, EveryCurveMatchesTheStandardFormulaWithExactEnds) {
  const auto curves = Curves();
  ASSERT_EQ(curves.size(), static_cast<size_t>(Ease::InOutBounce));  // every curve but Unset
  for (const auto& c : curves) {
    SCOPED_TRACE(c.name);
    // The ends are compared exactly, so a finished tween lands on its target; the inner points get
    // a tolerance because Evaluate works in float.
    EXPECT_EQ(tw::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(tw::Evaluate(c.ease, 1.0f), 1.0f);
    for (double t : {0.25, 0.5, 0.75}) {
      EXPECT_NEAR(tw::Evaluate(c.ease, static_cast<float>(t)), c.f(t), 1e-5) << "t = " << t;
    }
  }
}

TEST(EaseTest, UnsetReadsAsOutQuadAndOvershootIsTheStandardOne) {
  for (float t : {0.1f, 0.3f, 0.6f, 0.9f}) EXPECT_EQ(tw::Evaluate(Ease::Unset, t), tw::Evaluate(Ease::OutQuad, t));
  // OutBack peaks above 1 by the known amount for s = 1.70158 (about 10 %).
  float peak = 0;
  // By the formula InBack dips to -0.1 near t = 0.42, so its mirror peaks at 1.1 near t = 0.58.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, tw::Evaluate(Ease::OutBack, i / 1000.0f));
  EXPECT_NEAR(peak, 1.1, 0.001);
  // In the reference formula an overshoot of 3 gives 1.25 at t = 0.5, against about 1.088 for the
  // standard one.
  EXPECT_NE(tw::Evaluate(Ease::OutBack, 0.5f, 3.0f), tw::Evaluate(Ease::OutBack, 0.5f));
}

}  // namespace
