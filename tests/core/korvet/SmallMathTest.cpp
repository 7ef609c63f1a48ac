/*
 * Checks small integer and vector helpers: point arithmetic, splitting a number into digits,
 * mapping a point into a rectangle, exact zero tests and the sigmoid. The cases are tables or
 * direct calls with no state shared between tests, and they concentrate on edges such as zero,
 * negative values, int32 limits and arrays that are too short.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/korvet/ext/CurveUtil.h"
#include "core/korvet/ext/Matrix2x3.h"
#include "core/korvet/ext/Utility.h"
#include "core/korvet/ext/nsPoint.h"
#include "core/korvet/ext/nsVectorExtensions.h"

using Korvet::Matrix2x3;
using Korvet::nsPoint;
using Korvet::Utility;

namespace {

TEST(Point, Normalize) {
  struct Case {
    nsPoint p, expected;
  };
  // The axis with the larger magnitude keeps its sign as 1 or -1 and the other becomes 0, so (3,
  // 2) gives (1, 0); equal magnitudes keep both, and (0, 0) stays. The int32 minimum is included
  // because its magnitude does not fit in an int32.
  const Case cases[] = {
      {{3, 2}, {1, 0}},   {{2, 2}, {1, 1}},   {{-5, 5}, {-1, 1}}, {{0, -4}, {0, -1}}, {{0, 0}, {0, 0}},
      {{-7, 3}, {-1, 0}}, {{std::numeric_limits<int32_t>::min(), 5}, {-1, 0}},
  };
  for (const Case& c : cases) {
    const nsPoint n = c.p.Normalize();
    EXPECT_TRUE(n.Equals(c.expected)) << c.p.x << "," << c.p.y << " -> " << n.x << "," << n.y;
  }
}

TEST(Point, ArithmeticAndDistance) {
  const nsPoint a(1, 2), b(4, -3);
  EXPECT_TRUE((a + b).Equals({5, -1}));
  EXPECT_TRUE((a - b).Equals({-3, 5}));
  EXPECT_TRUE((a * 3).Equals({3, 6}));
  // Addition wraps at the int32 limits: the maximum plus 1 gives the minimum.
  EXPECT_TRUE((nsPoint(std::numeric_limits<int32_t>::max(), 0) + nsPoint(1, 0)).Equals({std::numeric_limits<int32_t>::min(), 0}));
  // The distance is the squared one, 3 * 3 + 4 * 4 = 25, with no square root taken.
  EXPECT_EQ(nsPoint::Distance({0, 0}, {3, 4}), 25);
  EXPECT_FLOAT_EQ(Utility::GetDistance({0, 0}, {3, 4}), 25.0f);
  EXPECT_FLOAT_EQ(Utility::GetDistance({3, 4}, {0, 0}), 25.0f);
}

TEST(SmallMath, GetNumbersList) {
  // Digits come lowest first. Zero still gives one digit, and a negative number comes back whole
  // as a single element.
  EXPECT_EQ(Utility::GetNumbers(1203), (std::vector<int32_t>{3, 0, 2, 1}));
  EXPECT_EQ(Utility::GetNumbers(0), (std::vector<int32_t>{0}));
  EXPECT_EQ(Utility::GetNumbers(-5), (std::vector<int32_t>{-5}));
  EXPECT_EQ(Utility::GetDigit(1203), 4);
  EXPECT_EQ(Utility::GetNumbers(9999999), (std::vector<int32_t>{9, 9, 9, 9, 9, 9, 9}));
}

TEST(SmallMath, GetNumbersIntoArray) {
  std::array<int32_t, 8> array{};
  array.fill(-1);
  // This overload returns how many digits it wrote and leaves the slots behind them untouched,
  // which the -1 filling makes visible.
  EXPECT_EQ(Utility::GetNumbers(1203, array), 4);
  EXPECT_EQ(array, (std::array<int32_t, 8>{3, 0, 2, 1, -1, -1, -1, -1}));

  std::array<int32_t, 2> none = {-1, -1};
  // Unlike the list version, zero and negative numbers count as no digits here and nothing is
  // written.
  EXPECT_EQ(Utility::GetNumbers(0, none), 0);
  EXPECT_EQ(Utility::GetNumbers(-12, none), 0);
  EXPECT_EQ(none, (std::array<int32_t, 2>{-1, -1}));

  std::array<int32_t, 4> exact{};
  EXPECT_EQ(Utility::GetNumbers(9999, exact), 4);
  EXPECT_EQ(exact, (std::array<int32_t, 4>{9, 9, 9, 9}));
}

TEST(SmallMath, GetNumbersIntoTooShortArrayWritesNothing) {
  std::array<int32_t, 3> shortArray = {-1, -1, -1};
  // 1203 needs four slots. The length has to be checked before the first write, or the array would
  // be left partly filled.
  EXPECT_THROW(Utility::GetNumbers(1203, shortArray), std::out_of_range);
  EXPECT_EQ(shortArray, (std::array<int32_t, 3>{-1, -1, -1}));
  EXPECT_THROW(Utility::GetNumbers(std::numeric_limits<int32_t>::max(), std::span<int32_t>(shortArray)), std::out_of_range);
}

TEST(SmallMath, LocalPositionMatrix) {
  const eng::Rect rect(0, 0, 200, 100);
  struct Case {
    eng::Vector2 dir, point, expected;
  };
  // For direction (1, 0) the point is divided by the size: (100, 50) gives (0.5, 0.5). Direction
  // (0, 1) adds a quarter turn about the centre: (200, 50) scales to (1, 0.5), lies (0.5, 0) from
  // the centre, turns to (0, 0.5) and ends at (0.5, 1).
  const Case cases[] = {
      {{1, 0}, {200, 100}, {1, 1}}, {{1, 0}, {100, 50}, {0.5f, 0.5f}}, {{1, 0}, {0, 0}, {0, 0}},
      {{0, 1}, {200, 50}, {0.5f, 1}}, {{0, 1}, {100, 50}, {0.5f, 0.5f}}, {{0, 1}, {100, 100}, {0, 0.5f}},
  };
  for (const Case& c : cases) {
    const eng::Vector2 r = Matrix2x3::LocalPositionMatrix(rect, c.dir) * c.point;
    EXPECT_NEAR(r.x, c.expected.x, 1e-6f) << c.point.x << "," << c.point.y << " dir " << c.dir.x << "," << c.dir.y;
    EXPECT_NEAR(r.y, c.expected.y, 1e-6f) << c.point.x << "," << c.point.y << " dir " << c.dir.x << "," << c.dir.y;
  }
  // An offset rectangle normalises from its own corner.
  const eng::Vector2 r = Matrix2x3::LocalPositionMatrix(eng::Rect(-100, 20, 200, 100), {1, 0}) * eng::Vector2(0, 70);
  // (0 + 100) / 200 and (70 - 20) / 100 both give 0.5.
  EXPECT_NEAR(r.x, 0.5f, 1e-6f);
  EXPECT_NEAR(r.y, 0.5f, 1e-6f);
}

TEST(SmallMath, MatrixProductSubtractsTheMiddleTermOfTheFirstRow) {
  const Matrix2x3 m(1, 2, 3, 4, 5, 6);
  const eng::Vector2 r = m * eng::Vector2(10, 100);
  // The minus sign belongs to the contract: 10 - 200 + 3 = -187, while the second row adds
  // throughout, 40 + 500 + 6 = 546.
  EXPECT_FLOAT_EQ(r.x, 1 * 10 - 2 * 100 + 3);
  EXPECT_FLOAT_EQ(r.y, 4 * 10 + 5 * 100 + 6);
}

TEST(SmallMath, VectorIsZeroIsExact) {
  EXPECT_TRUE(Korvet::nsVectorExtensions::IsZero(eng::Vector2(0, -0.0f)));
  // The square of 1e-30 underflows to 0 in a float, so a test on squared length would wrongly call
  // this vector zero.
  EXPECT_FALSE(Korvet::nsVectorExtensions::IsZero(eng::Vector2(0, 1e-30f)));
  EXPECT_TRUE(Korvet::nsVectorExtensions::IsZero(eng::Vector3(0, 0, 0)));
  EXPECT_FALSE(Korvet::nsVectorExtensions::IsZero(eng::Vector3(0, 0, 1e-30f)));
}

TEST(SmallMath, Sigmoid) {
  EXPECT_FLOAT_EQ(mathtest::CurveUtil::Sigmoid(0), 0.5f);
  EXPECT_NEAR(mathtest::CurveUtil::Sigmoid(2), 0.880797f, 1e-6f);
  EXPECT_NEAR(mathtest::CurveUtil::Sigmoid(-2), 0.119203f, 1e-6f);
}

}  // namespace
