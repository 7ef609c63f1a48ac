/*
 * Checks the vector, quaternion, matrix, colour, rectangle and bounds types and the Mathf
 * functions against tables of worked values and against each other. Angles are in degrees, the
 * axes are left-handed with y up, and Euler angles turn about z, then x, then y. Random inputs
 * come from fixed seeds, so a failing case can be run again. The comparison helpers return an
 * AssertionResult, so that a failure shows the values and not just "false".
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Random.h"

using namespace eng;

namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-4f) {
  // The tolerance is absolute and applies to each component. A NaN fails as well, since a
  // comparison with NaN is false.
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float degTol = 1e-2f) {
  // Compares by angle because a quaternion and its negation are the same rotation, though their
  // components differ.
  float angle = Quaternion::Angle(a, b);
  if (angle <= degTol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
  // Stops at the first element that is too far off and names its row and column.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(a(r, c) - b(r, c)) > tol)
        return ::testing::AssertionFailure() << "element (" << r << ", " << c << "): " << a(r, c) << " vs " << b(r, c);
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(MathEuler, ReadBackIsInZeroTo360AndMatchesEngineTable) {
  struct Case {
    Vector3 in, out;
  };
  // Angles are brought into range by whole turns: 725 - 720 = 5 and -10 + 360 = 350. With x at 90,
  // y and z turn about the same line, so z is folded into y: {90, 10, 20} gives 10 - 20 = -10,
  // read back as 350 with z at 0.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{370, -360, 725}, {10, 0, 5}},
      {{0, 765, 0}, {0, 45, 0}},
      // x past 90 reads back as the equivalent rotation with x folded.
      {{100, 0, 0}, {80, 180, 180}},
      {{-100, 0, 0}, {280, 180, 180}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, -180}, {0, 0, 180}},
      // Looking straight up or down puts the turn on y.
      {{90, 30, 0}, {90, 30, 0}},
      {{-90, 0, 0}, {270, 0, 0}},
      {{90, 10, 20}, {90, 350, 0}},
  };
  for (const Case& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      // The range is half open: 0 may occur, 360 may not.
      EXPECT_GE(e[i], 0.0f) << c.in.x << "," << c.in.y << "," << c.in.z;
      EXPECT_LT(e[i], 360.0f) << c.in.x << "," << c.in.y << "," << c.in.z;
    }
    EXPECT_TRUE(Near(e, c.out, 2e-3f)) << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
  }
  // A hair below zero must not read back as 360.
  Vector3 e = Quaternion::Euler(0, 0, -1e-5f).eulerAngles();
  // Adding 360 to -1e-5 in float gives exactly 360, as floats there are about 3e-5 apart. Wrapping
  // by addition alone would therefore break the upper limit.
  EXPECT_LT(e.z, 360.0f);
}

TEST(MathEuler, RoundTripsArbitraryRotations) {
  RandomState rng(7);
  for (int i = 0; i < 500; ++i) {
    Quaternion q = rng.rotation();
    // Compares rotations, not angles, since several Euler triples describe the same rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q)) << i;
  }
}

TEST(MathQuaternion, AxesFollowLeftHandedYUpConvention) {
  // +y turns forward to the right, +x tips forward down, +z turns right to up.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
  // z, then x, then y: x first would take right to up here.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::right, Vector3::back));
  // The x turn takes forward to down, and the y turn that follows leaves down where it is.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down));
  // In a product the rightmost rotation acts first, so y * x * z applies z, then x, then y, as
  // Euler does.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50),
                           Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50)));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(40, Vector3::up), Quaternion::Euler(0, 40, 0)));
  // (1, 0, 0) x (0, 1, 0) = (0, 0, 1), which is forward here.
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
}

TEST(MathQuaternion, CompositionMatchesMatrixProduct) {
  RandomState rng(3);
  for (int i = 0; i < 100; ++i) {
    Quaternion a = rng.rotation(), b = rng.rotation();
    Vector3 v = rng.insideUnitSphere() * 10.0f;
    // Quaternions and matrices must compose in the same order, with b applied before a in both.
    EXPECT_TRUE(NearMatrix(Matrix4x4::Rotate(a * b), Matrix4x4::Rotate(a) * Matrix4x4::Rotate(b)));
    // The looser tolerance allows for v being up to 10 units long, which enlarges the rounding
    // error.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-3f));
    EXPECT_TRUE(Near(Matrix4x4::Rotate(a).MultiplyVector(v), a * v, 1e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(a) * a, Quaternion::identity));
    // The quaternion read back from a matrix may have the opposite sign, so it is compared as a
    // rotation.
    EXPECT_TRUE(SameRotation(Matrix4x4::Rotate(a).rotation(), a));
  }
}

TEST(MathQuaternion, LookRotationSlerpAngleAndEdgeInputs) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right));
  // The direction need not have unit length: (1, 1, 0) is about 1.41 long, and forward must land
  // on its normalized form.
  Quaternion look = Quaternion::LookRotation(Vector3(1, 1, 0), Vector3::up);
  EXPECT_TRUE(Near(look * Vector3::forward, Vector3(1, 1, 0).normalized()));
  EXPECT_NEAR(Vector3::Dot(look * Vector3::up, Vector3::back), 0.0f, 1e-5f);  // up stays in the x-y plane
  // Degenerate inputs give a usable rotation instead of NaN.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  // With up parallel to the view direction their cross product is zero and fixes no side axis. The
  // roll is left open, so the test looks at forward alone.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up));
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);
  // A zero quaternion has no length to divide by, so identity is returned.
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);

  Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
  // Halfway along, a straight blend and an arc agree by symmetry; at other fractions they
  // generally differ.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 2.0f)), 90.0f, 1e-3f);  // clamped
  // The shorter way even when the second quaternion has the other sign.
  Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  // negB is the same rotation as b. Blending towards it without flipping the sign would go the
  // long way round, 270 degrees, and be at 135 halfway instead of 45.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negB, 0.5f)), 45.0f, 1e-3f);
  // The last argument limits the turn, so the result covers 30 of the 90 degrees.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
  // The vector lengths do not matter: (0, 0, 5) counts as forward.
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up, Vector3(0, 0, 5)) * Vector3::up, Vector3::forward));
  // Opposite vectors have no unique turning axis, so the check is where right ends up and not
  // which axis was used.
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right, Vector3::left));
  float deg;
  Vector3 axis;
  // The axis (0, 0, 2) is normalized on the way in and comes back as a unit vector.
  Quaternion::AngleAxis(70, Vector3(0, 0, 2)).ToAngleAxis(deg, axis);
  EXPECT_NEAR(deg, 70.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::forward));
}

TEST(MathMatrix, TrsInverseAndPointKinds) {
  RandomState rng(11);
  for (int i = 0; i < 50; ++i) {
    Vector3 p = rng.insideUnitSphere() * 50.0f;
    Quaternion q = rng.rotation();
    // The factors keep away from 0 so that the inverse exists. z is always negative, so every
    // matrix here also mirrors.
    Vector3 s(rng.Range(0.2f, 3.0f), rng.Range(0.2f, 3.0f), rng.Range(-3.0f, -0.2f));
    Matrix4x4 m = Matrix4x4::TRS(p, q, s);
    EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity, 1e-4f));
    Vector3 pt(1, -2, 3);
    // TRS scales first, then rotates, then translates; another order would give a different point.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(pt), p + q * Vector3::Scale(s, pt), 1e-3f));
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(pt)), pt, 1e-3f));
    EXPECT_TRUE(Near(m.MultiplyVector(pt), q * Vector3::Scale(s, pt), 1e-3f));  // no translation
    // The scale is read back without its sign: a z factor of -2 comes back as 2.
    EXPECT_TRUE(Near(m.lossyScale(), Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)), 1e-4f));
    // A rotation has determinant 1, so the product of the factors remains. It is negative here
    // because of z, which keeps the mirroring that lossyScale drops.
    EXPECT_NEAR(m.determinant(), s.x * s.y * s.z, 1e-3f);
  }
  Matrix4x4 proj = Matrix4x4::identity;
  // With this bottom row, (2, 4, 2) has w = 2, and MultiplyPoint divides by it to give (1, 2, 1).
  // MultiplyPoint3x4 ignores that row and returns the point unchanged.
  proj(3, 2) = 1.0f;  // w = z
  proj(3, 3) = 0.0f;
  EXPECT_TRUE(Near(proj.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
  EXPECT_TRUE(Near(proj.MultiplyPoint3x4({2, 4, 2}), {2, 4, 2}));
  // A scale of 0 on y cannot be undone. The inverse is then the zero matrix and no error is
  // raised, so callers have to test for it themselves.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);  // singular
  EXPECT_TRUE(Matrix4x4::TRS(Vector3::zero, Quaternion::identity, Vector3::one).isIdentity());
}

TEST(MathColor, Color32ConversionTable) {
  struct Case {
    float f;
    int byte;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The value is clamped to 0..1, multiplied by 255 and rounded to the nearest whole number: 0.999
  // gives 254.7 and so 255, while 0.001 gives 0.26 and so 0. NaN becomes 0, and the infinities go
  // to the ends of the range.
  const Case cases[] = {{0.0f, 0},     {1.0f, 255},   {-0.5f, 0},          {2.0f, 255},
                        {0.5f, 128},  // 127.5, halves to even
                        {0.2f, 51},   {0.999f, 255}, {1.0f / 255.0f, 1}, {0.001f, 0},
                        {nan, 0},     {Mathf::Infinity, 255}, {Mathf::NegativeInfinity, 0}};
  for (const Case& c : cases) {
    Color32 c32 = Color(c.f, c.f, c.f, c.f);
    EXPECT_EQ(c32.r, c.byte) << c.f;
    EXPECT_EQ(c32.a, c.byte) << c.f;
  }
  // Every byte survives byte -> float -> byte (133/255 would not under truncation).
  for (int b = 0; b < 256; ++b) {
    // The loop counter is an int because a byte would wrap from 255 to 0 and never reach the limit
    // of 256.
    auto u = static_cast<std::uint8_t>(b);
    Color c = Color32(u, u, u, u);
    EXPECT_FLOAT_EQ(c.g, b / 255.0f);
    EXPECT_EQ(Color32(c), Color32(u, u, u, u)) << b;
  }
  // Halfway is 127.5, which this cuts down to 127, whereas converting the float 0.5 rounds to 128.
  // The two paths are not interchangeable.
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
  // Lerp clamps the fraction, so 2.0 stops at white; LerpUnclamped does not clamp.
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
  EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::red, 0.5f), Color(0.5f, 0, 0, 0.5f));
}

TEST(MathMathf, EdgeCases) {
  // got is worked out while the table is built, and what names the call in a failure message.
  struct Case {
    const char* what;
    float got, want;
  };
  // Repeat rounds the quotient down, so Repeat(-1, 3) is -1 + 3 = 2. PingPong(4, 3) turns back at
  // 3 and gives 2. DeltaAngle takes the shorter way: 750 - (-30) = 780, less two turns, is 60, and
  // a half turn comes out as +180 from either side. LerpAngle adds half of the 20 degree
  // difference to 350 and leaves 360 unwrapped. SmoothStep at 0.25 is 0.0625 * 2.5 = 0.15625 of
  // the range, so 1.5625. InverseLerp with equal ends and Max of nothing both give 0.
  const Case cases[] = {
      {"Repeat(-1, 3)", Mathf::Repeat(-1, 3), 2},
      {"Repeat(7, 3)", Mathf::Repeat(7, 3), 1},
      {"Repeat(3, 3)", Mathf::Repeat(3, 3), 0},
      {"Repeat(-3.5, 1)", Mathf::Repeat(-3.5f, 1), 0.5f},
      {"PingPong(4, 3)", Mathf::PingPong(4, 3), 2},
      {"PingPong(-1, 3)", Mathf::PingPong(-1, 3), 1},
      {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10, 350), -20},
      {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350, 10), 20},
      {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0, 180), 180},
      {"DeltaAngle(0, -180)", Mathf::DeltaAngle(0, -180), 180},
      {"DeltaAngle(-30, 750)", Mathf::DeltaAngle(-30, 750), 60},
      {"DeltaAngle(-400, -10)", Mathf::DeltaAngle(-400, -10), 30},
      {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350, 10, 0.5f), 360},
      {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350, 10, 5), 355},
      {"Round(2.5)", Mathf::Round(2.5f), 2},
      {"Round(3.5)", Mathf::Round(3.5f), 4},
      {"Round(-2.5)", Mathf::Round(-2.5f), -2},
      {"Round(-2.6)", Mathf::Round(-2.6f), -3},
      {"Sign(0)", Mathf::Sign(0.0f), 1},
      {"Sign(-0)", Mathf::Sign(-0.0f), 1},
      {"Sign(-2)", Mathf::Sign(-2.0f), -1},
      {"Clamp01(1.5)", Mathf::Clamp01(1.5f), 1},
      {"Lerp(0, 10, -1)", Mathf::Lerp(0, 10, -1), 0},
      {"LerpUnclamped(0, 10, 2)", Mathf::LerpUnclamped(0, 10, 2), 20},
      {"InverseLerp(5, 5, 7)", Mathf::InverseLerp(5, 5, 7), 0},
      {"InverseLerp(10, 0, 2.5)", Mathf::InverseLerp(10, 0, 2.5f), 0.75f},
      {"MoveTowards(0, 1, 5)", Mathf::MoveTowards(0, 1, 5), 1},
      {"MoveTowards(0, -10, 3)", Mathf::MoveTowards(0, -10, 3), -3},
      {"SmoothStep(0, 10, 0.25)", Mathf::SmoothStep(0, 10, 0.25f), 1.5625f},
      {"Max({})", Mathf::Max({}), 0},
      {"Min({3, -1, 2})", Mathf::Min({3, -1, 2}), -1},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5f) << c.what;

  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);  // nothing smaller is kept apart from zero
  // Halves go to the even neighbour here too, so -0.5 becomes 0 and not -1.
  EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  // NaN has no integer value, and 3e9 is above the largest int, 2147483647. Both come out as
  // INT_MIN, so a value that is too large turns negative and is not held at the maximum.
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
  EXPECT_EQ(Mathf::FloorToInt(3e9f), INT_MIN);
  // 1e-7 at 1.0 is about one float step and is accepted; 1e-4 is far outside the tolerance.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  // Zero stays 0 and is not raised to 1, while an exact power such as 64 is kept.
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
}

TEST(MathVector, EqualityToleranceAndHelpers) {
  // Equality has a tolerance: 1e-6 apart is equal, 1e-3 is not. It is therefore not transitive, so
  // do not rely on it for exact keys.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3 + 1e-6f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
  EXPECT_EQ(Vector2(1, 2), Vector2(1 + 5e-6f, 2));
  EXPECT_NE(Vector2(1, 2), Vector2(1.0001f, 2));

  // A vector this short counts as having no direction and gives zero, not (1, 0, 0).
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
  EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
  EXPECT_FLOAT_EQ(Vector3(0, 3, 4).magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(Vector3(0, 3, 4).sqrMagnitude(), 25.0f);
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 3, 4}, 1), {0, 0.6f, 0.8f}));
  // Its length is 0.5, under the limit of 1, so it must come back unchanged and not be stretched
  // to the limit.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0.3f, 0.4f}, 1), {0, 0.3f, 0.4f}));
  EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
  // The step of 3 is longer than the distance of 1, so it stops at the target and does not
  // overshoot.
  EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}));
  EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 1.5f), {10, 20, 30}));
  EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
  EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {2, 3, 4}), {1, 3, 3}));
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
  EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f, 1e-4f);
  // A zero vector forms no angle, and the result is exactly 0 rather than NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::forward), 0.0f);
  // Turning from forward to right about up is positive, in line with Euler's +y. In 2D the turn
  // from right to down is negative.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::down), -90.0f, 1e-4f);
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
  // Conversions drop or add z, as the engine's.
  Vector2 v2 = Vector3(1, 2, 3);
  Vector3 v3 = Vector2(4, 5);
  EXPECT_EQ(v2, Vector2(1, 2));
  EXPECT_EQ(v3, Vector3(4, 5, 0));
  EXPECT_EQ(Vector2Int::RoundToInt({1.5f, -1.5f}), Vector2Int(2, -2));
}

TEST(MathRect, EdgesContainsOverlaps) {
  // The arguments are x, y, width and height, so the far edges are 10 + 30 = 40 and 20 + 40 = 60.
  // MinMaxRect takes the edges themselves.
  Rect r(10, 20, 30, 40);
  EXPECT_EQ(r.xMax(), 40);
  EXPECT_EQ(r.yMax(), 60);
  EXPECT_EQ(r.center(), Vector2(25, 40));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
  // Minimum edges inside, maximum edges outside.
  EXPECT_TRUE(r.Contains(Vector2(10, 20)));
  EXPECT_FALSE(r.Contains(Vector2(40, 30)));
  EXPECT_FALSE(r.Contains(Vector2(20, 60)));
  // The Vector3 form ignores z, so 100 does not matter.
  EXPECT_TRUE(r.Contains(Vector3(39.9f, 59.9f, 100)));
  // Touching is not overlapping.
  EXPECT_FALSE(r.Overlaps(Rect(40, 20, 10, 10)));
  // Starts one unit inside the far corner on both axes, which is enough to overlap.
  EXPECT_TRUE(r.Overlaps(Rect(39, 59, 10, 10)));
  // A negative width still has ordered edges.
  Rect neg(10, 0, -5, 5);
  // The edges are 10 and 10 - 5 = 5, and xMin reports the smaller one whatever the sign of the
  // width.
  EXPECT_EQ(neg.xMin(), 5);
  EXPECT_EQ(neg.xMax(), 10);
  EXPECT_TRUE(neg.Contains(Vector2(7, 1)));
  Rect s = r;
  // Moves the left edge alone: with the right edge kept at 40, the width grows from 30 to 40.
  s.SetXMin(0);  // keeps xMax
  EXPECT_EQ(s.xMax(), 40);
  EXPECT_EQ(s.width, 40);
  // The lower edge stays at 20, so the height becomes 100 - 20 = 80.
  s.SetYMax(100);
  EXPECT_EQ(s.yMin(), 20);
  EXPECT_EQ(s.height, 80);
}

TEST(MathBounds, ContainsIntersectsEncapsulate) {
  // The arguments are the centre and the full size, so a size of 2 reaches 1 unit to either side.
  Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_TRUE(b.Contains({1, 1, 1}));  // on a corner
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  // Bounds include their faces, unlike Rect, where touching is not an overlap. Moved to 2.1, the
  // other box starts at 1.1 and misses.
  EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
  // Grows the box just enough to hold the point: x now runs from -1 to 3, which moves the centre
  // to 1, while y and z stay as they were.
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  // This box runs from 4.5 to 5.5 on y, so the maximum there rises to 5.5. It already lies inside
  // the others on x and z.
  b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
  EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
}
