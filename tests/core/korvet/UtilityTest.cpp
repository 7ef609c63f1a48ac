/*
 * Pins the small numeric, random, angle, file extension and vector helpers of nsUtility, mostly
 * through tables of inputs and expected results chosen at the edges of each rule. The helpers are
 * called as static functions, without an instance. The random ones draw from the generator of
 * eng::Random, which other callers share, so those tests seed it before they draw.
 */
#include "core/korvet/ext/nsUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Random.h"

using Korvet::nsUtility;

namespace {

TEST(Utility, ByteSizesRoundUp) {
  struct Case {
    int64_t bytes, kb, mb;
  };
  // The steps lie just past a full unit: 1024 bytes are 1 KB but 1025 are 2, and 1048577 bytes are
  // 1025 KB and 2 MB. Zero stays zero.
  const Case cases[] = {
      {0, 0, 0}, {1, 1, 1}, {1024, 1, 1}, {1025, 2, 1}, {1048575, 1024, 1}, {1048576, 1024, 1}, {1048577, 1025, 2},
      {3 * 1048576LL, 3072, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nsUtility::ByteToKB(c.bytes), c.kb) << c.bytes;
    EXPECT_EQ(nsUtility::ByteToMB(c.bytes), c.mb) << c.bytes;
  }
}

TEST(Utility, ToMillisecondsRoundsHalvesToEven) {
  EXPECT_EQ(nsUtility::ToMilliseconds(1.5f), 1500);
  // 0.0625 and 0.1875 are exact in binary, so the products are true ties at 62.5 and 187.5. The
  // even neighbour wins: down to 62, up to 188.
  EXPECT_EQ(nsUtility::ToMilliseconds(0.0625f), 62);   // 62.5
  EXPECT_EQ(nsUtility::ToMilliseconds(0.1875f), 188);  // 187.5
  EXPECT_EQ(nsUtility::ToMilliseconds(-0.0625f), -62);
  EXPECT_EQ(nsUtility::ToMilliseconds(0.0f), 0);
}

TEST(Utility, GetDigit) {
  struct Case {
    int32_t value, digits;
  };
  // The sign does not count as a digit. Values such as 9999999 sit just below a power of ten,
  // where a logarithm in float could round up and report one digit too many; the last entry is the
  // largest int32_t.
  const Case cases[] = {{0, 1}, {9, 1}, {10, 2}, {-5, 1}, {99, 2}, {100, 3}, {1000, 4}, {123456, 6}, {1000000, 7},
                       {9999995, 7}, {9999999, 7}, {99999999, 8}, {999999999, 9}, {2147483647, 10}};
  for (const Case& c : cases) EXPECT_EQ(nsUtility::GetDigit(c.value), c.digits) << c.value;
}

TEST(Utility, RandomRateZeroNeverAndRateMaxAlways) {
  eng::Random::InitState(1234);
  for (int i = 0; i < 500; ++i) {
    EXPECT_FALSE(nsUtility::Random(0));
    EXPECT_TRUE(nsUtility::Random(100));
    // With explicit bounds 5 and 10, a rate equal to the lower bound never hits and one equal to
    // the upper bound always does.
    EXPECT_FALSE(nsUtility::Random(5, 5, 10));
    EXPECT_TRUE(nsUtility::Random(10, 5, 10));
  }
}

TEST(Utility, RandomDrawsFromTheSharedGenerator) {
  eng::Random::InitState(42);
  std::vector<bool> expected;
  for (int i = 0; i < 64; ++i) expected.push_back(eng::Random::Range(0, 100) < 37);
  // Seeding again rewinds the generator, so both loops see the same 64 draws. A helper that drew
  // twice per call, or over another range, would fall out of step with the recorded results.
  eng::Random::InitState(42);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(nsUtility::Random(37), expected[static_cast<size_t>(i)]) << i;
}

TEST(Utility, ClampEulerAngle) {
  struct Case {
    float angle, expected;
  };
  // Whole turns are removed until the angle lies in the closed range: 190 - 360 = -170 and 725 -
  // 720 = 5. Both 180 and -180 are kept as they are.
  const Case cases[] = {{190, -170}, {540, 180}, {-180, -180}, {180, 180}, {-190, 170}, {-540, -180}, {725, 5}, {0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(nsUtility::ClampEulerAngle(c.angle), c.expected) << c.angle;
  // Floats near 1e20 lie about 8.8e12 apart, so a loop of subtractions would never end. Only the
  // range is checked.
  const float huge = nsUtility::ClampEulerAngle(1e20f);  // stepping by 360 cannot change it
  EXPECT_GE(huge, -180.0f);
  EXPECT_LE(huge, 180.0f);
}

TEST(Utility, HasExtensionFirstMatchingEntryDecides) {
  // An empty entry matches any path and decides for false. Placed first it hides ".png"; placed
  // last it is not reached when ".png" has matched.
  const std::vector<std::string> jpgPng = {".jpg", ".png"};
  const std::vector<std::string> emptyFirst = {"", ".png"};
  const std::vector<std::string> emptyLast = {".png", ""};
  EXPECT_TRUE(nsUtility::HasExtension("a/b.png", jpgPng));
  EXPECT_FALSE(nsUtility::HasExtension("a/b.gif", jpgPng));
  EXPECT_FALSE(nsUtility::HasExtension("a/b.png", emptyFirst));
  EXPECT_TRUE(nsUtility::HasExtension("a/b.png", emptyLast));
  EXPECT_FALSE(nsUtility::HasExtension("a/b.gif", emptyLast));
  EXPECT_FALSE(nsUtility::HasExtension("a/b.png", std::vector<std::string>{}));
  EXPECT_FALSE(nsUtility::HasExtension("a/b.PNG", jpgPng));

  // The variadic form follows the same rule, accepts literals and strings side by side, and
  // answers false with no extensions at all.
  EXPECT_TRUE(nsUtility::HasExtensions("a/b.png", ".jpg", ".png"));
  EXPECT_FALSE(nsUtility::HasExtensions("a/b.png", "", std::string(".png")));
  EXPECT_FALSE(nsUtility::HasExtensions("a/b.png"));
}

TEST(Utility, AngularFormulasAsWritten) {
  const float pi = eng::Mathf::PI;
  EXPECT_FLOAT_EQ(nsUtility::CalcAngularDisplacement(2.0f, 3.0f, 0.5f), 0.5f * 180.0f * 3.0f / 2.0f * pi);
  EXPECT_FLOAT_EQ(nsUtility::CalcAngularDisplacement(2.0f, 1.0f), 1.0f / 2.0f * 2.0f * pi * 360.0f);
}

TEST(Utility, CalcLengthWrapsIntoTheClosedRange) {
  const float pi = eng::Mathf::PI;
  EXPECT_FLOAT_EQ(nsUtility::CalcLength(1, 360), 2 * pi);  // 360 survives the closed wrap
  // 450 wraps to 90, a quarter of the circumference 2 pi; -90 wraps to 270, three quarters of it.
  EXPECT_FLOAT_EQ(nsUtility::CalcLength(1, 450), pi / 2);
  EXPECT_FLOAT_EQ(nsUtility::CalcLength(2, 180), 2 * pi);
  EXPECT_FLOAT_EQ(nsUtility::CalcLength(1, -90), 1.5f * pi);
}

TEST(Utility, RotateCounterClockwise) {
  // The tolerance is needed because the cosine of a float pi / 2 is not exactly zero.
  const eng::Vector2 r = nsUtility::Rotate({1, 0}, eng::Mathf::PI / 2);
  EXPECT_NEAR(r.x, 0.0f, 1e-6f);
  EXPECT_NEAR(r.y, 1.0f, 1e-6f);
  const eng::Vector2 s = nsUtility::Rotate({2, 1}, eng::Mathf::PI);
  EXPECT_NEAR(s.x, -2.0f, 1e-6f);
  EXPECT_NEAR(s.y, -1.0f, 1e-6f);
}

}  // namespace
