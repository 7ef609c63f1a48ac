/*
 * Checks the numeric helpers of nsNumExtension: percentages, tolerance tests, wrapping into a
 * range, sums, powers, decimal rounding, stepping toward a target and range tests. Most tests run
 * a table of inputs chosen at the points where integer and float overloads differ, or where
 * rounding, overflow, NaN or an empty input decides the result. The helpers are called as static
 * functions and share no state between tests.
 */
#include "core/korvet/ext/nsNumExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using Korvet::nsNumExtension;

namespace {

TEST(NumExtension, CalPercentageFloorsAfterSinglePrecisionDivision) {
  struct Case {
    int32_t base, percent, expected;
  };
  // The integer form rounds down, not toward zero: 7 at 50 percent is 3.5 and gives 3, -7 gives
  // -4, and -1 at 1 percent is -0.01 and gives -1.
  const Case cases[] = {{7, 50, 3}, {-7, 50, -4}, {200, 15, 30}, {1, 99, 0}, {-1, 1, -1}, {0, 50, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(nsNumExtension::CalPercentage(c.base, c.percent), c.expected) << c.base << " " << c.percent;
    EXPECT_EQ(nsNumExtension::CalPercentage(c.base, static_cast<float>(c.percent)), c.expected);
  }
  EXPECT_EQ(nsNumExtension::CalPercentage(10, 12.5f), 1);
  // With a float base the result keeps its fraction, whatever the type of the percentage.
  EXPECT_FLOAT_EQ(nsNumExtension::CalPercentage(7.0f, 50), 3.5f);
  EXPECT_FLOAT_EQ(nsNumExtension::CalPercentage(-7.0f, 50.0f), -3.5f);
}

TEST(NumExtension, CalPercentageSaturatesInsteadOfOverflowing) {
  // Ten times the largest int32 does not fit, so the result is held at the limit instead of
  // wrapping or hitting an undefined float-to-int conversion.
  EXPECT_EQ(nsNumExtension::CalPercentage(std::numeric_limits<int32_t>::max(), 1000),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(nsNumExtension::CalPercentage(std::numeric_limits<int32_t>::min(), 1000),
            std::numeric_limits<int32_t>::min());
}

TEST(NumExtension, ZeroAndEqualityAreExactWithTheEngineEpsilon) {
  EXPECT_TRUE(nsNumExtension::IsZero(0.0f));
  EXPECT_TRUE(nsNumExtension::IsZero(-0.0f));
  // Even the smallest positive float is not zero under the default tolerance, so callers that want
  // slack must pass their own.
  EXPECT_FALSE(nsNumExtension::IsZero(std::numeric_limits<float>::denorm_min()));
  EXPECT_FALSE(nsNumExtension::IsZero(1e-30f));
  EXPECT_TRUE(nsNumExtension::IsZero(0.05f, 0.1f));
  EXPECT_FALSE(nsNumExtension::IsZero(0.1f, 0.1f));  // strictly less
  EXPECT_TRUE(nsNumExtension::IsEqual(0.25f, 0.25f));
  EXPECT_FALSE(nsNumExtension::IsEqual(0.1f + 0.2f, 0.3f + 1e-7f));
}

TEST(NumExtension, IntegerCalLimitLoopIsHalfOpen) {
  struct Case {
    int32_t val, min, max, expected;
  };
  // The upper bound is excluded, so the span is max - min: 13 in [3, 7) gives 3 + (10 mod 4) = 5,
  // and -1 in [0, 10) gives 9. An empty range such as [3, 3) returns the value unchanged. The
  // int32 limits check that the arithmetic does not overflow.
  const Case cases[] = {
      {10, 0, 10, 0}, {-1, 0, 10, 9}, {25, 0, 10, 5}, {-10, 0, 10, 0}, {5, 3, 3, 5},
      {0, 0, 10, 0},  {9, 0, 10, 9},  {-11, 0, 10, 9}, {13, 3, 7, 5},  {2, 3, 7, 6},
      {3, 0, 3, 0},   {-1, 0, 3, 2},  {std::numeric_limits<int32_t>::max(), 0, 10, 7},
      {std::numeric_limits<int32_t>::min(), 0, 10, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nsNumExtension::CalLimitLoop(c.val, c.min, c.max), c.expected) << c.val << " in [" << c.min << ", " << c.max << ")";
}

TEST(NumExtension, FloatCalLimitLoopIsClosed) {
  struct Case {
    float val, min, max, expected;
  };
  // Here both bounds belong to the range, so 360 stays 360 and 720 stops at 360 after one span is
  // taken off, while -360 stops at 0. For 1.5 in [-1, 1] the span is 2, which gives -0.5.
  const Case cases[] = {
      {360, 0, 360, 360}, {370, 0, 360, 10}, {-10, 0, 360, 350}, {0, 0, 360, 0},
      {720, 0, 360, 360}, {-360, 0, 360, 0}, {5, 3, 3, 5},       {1.5f, -1, 1, -0.5f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(nsNumExtension::CalLimitLoop(c.val, c.min, c.max), c.expected) << c.val;
}

TEST(NumExtension, FloatCalLimitLoopEndsForValuesAStepCannotChange) {
  // Neighbouring floats near 1e12 lie 65536 apart, so subtracting 360 returns the same number, and
  // a loop of plain subtractions would not end. Just the range is checked, since the exact
  // remainder carries no meaning at that precision.
  const float big = nsNumExtension::CalLimitLoop(1e12f, 0.0f, 360.0f);
  EXPECT_GE(big, 0.0f);
  EXPECT_LE(big, 360.0f);
  const float small = nsNumExtension::CalLimitLoop(-1e12f, 0.0f, 360.0f);
  EXPECT_GE(small, 0.0f);
  EXPECT_LE(small, 360.0f);
  // Infinity and NaN have no place in the range and come back as they are.
  EXPECT_TRUE(std::isinf(nsNumExtension::CalLimitLoop(std::numeric_limits<float>::infinity(), 0.0f, 360.0f)));
  EXPECT_TRUE(std::isnan(nsNumExtension::CalLimitLoop(std::nanf(""), 0.0f, 360.0f)));
}

TEST(NumExtension, FloatCalLimitLoopRejectsReversedBounds) {
  EXPECT_THROW(nsNumExtension::CalLimitLoop(5.0f, 10.0f, 0.0f), std::invalid_argument);
}

TEST(NumExtension, SumsAndAverages) {
  const std::vector<int32_t> ints = {1, 2, 4};
  EXPECT_EQ(nsNumExtension::CalSum(ints), 7);
  // Integer averages drop the fraction: 7 / 3 gives 2, and -7 / 2 gives -3, unlike CalPercentage,
  // which rounds down.
  EXPECT_EQ(nsNumExtension::CalAve(ints), 2);
  EXPECT_EQ(nsNumExtension::CalAve(std::vector<int32_t>{-7, 0}), -3);  // toward zero
  // The sum wraps around instead of saturating: the largest int32 plus 1 becomes the smallest.
  EXPECT_EQ(nsNumExtension::CalSum(std::vector<int32_t>{std::numeric_limits<int32_t>::max(), 1}),
            std::numeric_limits<int32_t>::min());
  // An empty integer list gives 0 in place of a division by zero; the float version below gives
  // NaN.
  EXPECT_EQ(nsNumExtension::CalAve(std::vector<int32_t>{}), 0);

  const std::vector<float> floats = {0.5f, 1.0f, 3.0f};
  EXPECT_FLOAT_EQ(nsNumExtension::CalSum(floats), 4.5f);
  EXPECT_FLOAT_EQ(nsNumExtension::CalAve(floats), 1.5f);
  EXPECT_TRUE(std::isnan(nsNumExtension::CalAve(std::vector<float>{})));
}

TEST(NumExtension, PowBySquaring) {
  EXPECT_EQ(nsNumExtension::Pow(2, 10u), 1024);
  EXPECT_EQ(nsNumExtension::Pow(-3, 3u), -27);
  EXPECT_EQ(nsNumExtension::Pow(2, 31u), std::numeric_limits<int32_t>::min());  // wraps
  EXPECT_EQ(nsNumExtension::Pow(2, 32u), 0);
  // 3^21 is 10460353203; its low 32 bits are 1870418611, the value that wrapping multiplication
  // must leave.
  EXPECT_EQ(nsNumExtension::Pow(3, 21u), static_cast<int32_t>(10460353203ull & 0xffffffffull));
  EXPECT_FLOAT_EQ(nsNumExtension::Pow(1.5f, 3u), 3.375f);
  EXPECT_DOUBLE_EQ(nsNumExtension::Pow(0.5, 4u), 0.0625);
  // Exponent 0 gives 1 for any base, including 0 and, below, NaN.
  for (int32_t v : {0, 1, -5, 123456})
    EXPECT_EQ(nsNumExtension::Pow(v, 0u), 1);
  EXPECT_FLOAT_EQ(nsNumExtension::Pow(0.0f, 0u), 1.0f);
  EXPECT_DOUBLE_EQ(nsNumExtension::Pow(std::nan(""), 0u), 1.0);
}

TEST(NumExtension, BoolTexts) {
  EXPECT_EQ(nsNumExtension::ToCode(true), "true");
  EXPECT_EQ(nsNumExtension::ToCode(false), "false");
  EXPECT_EQ(nsNumExtension::ToColorString(true), "<color=green>T</color>");
  EXPECT_EQ(nsNumExtension::ToColorString(false), "<color=red>F</color>");
}

TEST(NumExtension, DecimalRoundingWithNegatives) {
  struct Case {
    double value;
    int32_t digits;
    double up, down;
  };
  // "Up" means away from zero and "down" toward it, so -1.21 goes to -1.3 and -1.2. Negative
  // digits round left of the decimal point: with -2, 1234 becomes 1300 or 1200.
  const Case cases[] = {
      {1.21, 1, 1.3, 1.2}, {-1.21, 1, -1.3, -1.2}, {1.29, 1, 1.3, 1.2}, {-1.29, 1, -1.3, -1.2},
      {1234.0, -2, 1300.0, 1200.0}, {0.0, 2, 0.0, 0.0}, {2.5, 0, 3.0, 2.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(nsNumExtension::ToRoundUp(c.value, c.digits), c.up) << c.value;
    EXPECT_DOUBLE_EQ(nsNumExtension::ToRoundDown(c.value, c.digits), c.down) << c.value;
  }
}

TEST(NumExtension, IntegerChaseValueMovesAtLeastOneAndLands) {
  struct Case {
    int32_t val, target, expected;
  };
  // The default rate is 0.33 and the step is rounded: 0 toward 10 moves 3.3, so 3, and -10 toward
  // 10 moves 6.6, so 7. From 9 to 10 the step would round to 0; the minimum of one makes the value
  // arrive.
  const Case cases[] = {{0, 10, 3}, {9, 10, 10}, {10, 0, 7}, {1, 0, 0}, {5, 5, 5}, {0, 100, 33}, {-10, 10, -3}};
  for (const Case& c : cases)
    EXPECT_EQ(nsNumExtension::ChaseValue(c.val, c.target), c.expected) << c.val << " -> " << c.target;
  // Step (target - val) * rate = 2.5 rounds to the even 2.
  EXPECT_EQ(nsNumExtension::ChaseValue(0, 5, 0.5f), 2);
  EXPECT_EQ(nsNumExtension::ChaseValue(0, 10, 2.0f), 10);  // never beyond the target
  // The distance between the two limits is 2^32 - 1, which does not fit in int32 and needs a wider
  // type.
  EXPECT_EQ(nsNumExtension::ChaseValue(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 1.0f),
            std::numeric_limits<int32_t>::max());

  int32_t v = 0, steps = 0;
  // The step cap ends the loop if the value ever stalls short of the target, so the test fails
  // instead of hanging.
  while (v != 1000 && steps < 1000) {
    v = nsNumExtension::ChaseValue(v, 1000);
    ++steps;
  }
  EXPECT_EQ(v, 1000);
}

TEST(NumExtension, FloatChaseValue) {
  struct Case {
    float val, target, expected;
  };
  // The smallest float step is 0.01: from 0 toward 0.02 the rate gives 0.0066, which is raised to
  // 0.01. From 0.995 that minimum would pass 1, so the value lands on it.
  const Case cases[] = {{0, 1, 0.33f}, {0.995f, 1, 1}, {1, 0, 0.67f}, {0.999f, 1.0f, 1.0f}, {0, 0.02f, 0.01f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(nsNumExtension::ChaseValue(c.val, c.target), c.expected) << c.val << " -> " << c.target;
  EXPECT_FLOAT_EQ(nsNumExtension::ChaseValue(0.0f, 1.0f, 5.0f), 1.0f);
}

TEST(NumExtension, IsBetweenSwapsBounds) {
  EXPECT_TRUE(nsNumExtension::isBetween(5, 10, 1));
  // The bounds count as inside unless the last argument is false, and they may come in either
  // order.
  EXPECT_FALSE(nsNumExtension::isBetween(10, 1, 10, false));
  EXPECT_TRUE(nsNumExtension::isBetween(10, 1, 10));
  EXPECT_TRUE(nsNumExtension::isBetween(int64_t{1} << 40, int64_t{0}, int64_t{1} << 41));
  EXPECT_FALSE(nsNumExtension::isBetween(0.5f, 1.0f, 2.0f));
  // NaN fails every ordered comparison, so it must come out as not between.
  EXPECT_FALSE(nsNumExtension::isBetween(std::nanf(""), 0.0f, 1.0f));
  // Strings work too, so the template needs ordering but no arithmetic.
  EXPECT_TRUE(nsNumExtension::isBetween(std::string("b"), std::string("c"), std::string("a")));
}

TEST(NumExtension, SwapExchanges) {
  std::string a = "a", b = "b";
  nsNumExtension::Swap(a, b);
  EXPECT_EQ(a, "b");
  EXPECT_EQ(b, "a");
}

}  // namespace
