/*
 * Carries out the longer parts of the math types: angle and step helpers, vector geometry,
 * quaternion building and blending, matrix algebra, box tests and colour conversion. Values go in
 * and out as floats, while steps that lose precision easily, such as cofactors, Euler extraction
 * and Slerp weights, run in double. A zero axis, a zero forward vector or a singular matrix gets a
 * fixed answer (identity or zero) instead of NaN. The rotation code is layered:
 * Matrix4x4::rotation calls LookRotation, which goes through a column matrix or FromToRotation,
 * and TRS scales the columns that Rotate makes. No function keeps state between calls.
 */
#include "platform/engine/core/Math.h"

#include <climits>

namespace eng {

namespace {

// Kept in double, unlike Mathf::Deg2Rad, so a half angle is rounded to float only after its sine
// and cosine are taken.
constexpr double kDeg2RadD = 3.14159265358979323846 / 180.0;

// The upper bound is strict because 2147483648 is one more than INT_MAX. Writing the test as a
// negated range also catches NaN, for which both comparisons are false.
int ToIntOrMin(float f) {
  // Casting NaN or an out-of-range float is undefined; answer INT_MIN as x86 does.
  if (!(f >= -2147483648.0f && f < 2147483648.0f)) return INT_MIN;
  return static_cast<int>(f);
}

// Folds degrees into [0, 360); -1e-7 + 360 rounds to 360 in floats, hence the second test.
float Wrap360(double deg) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line,
  // while 725 becomes 5.
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  float f = static_cast<float>(r);
  // Negative zero compares equal to zero, so this assignment also turns -0 into plain 0.
  if (f >= 360.0f || f == -0.0f) f = 0.0f;
  return f;
}

// Turns three unit, mutually perpendicular axes (c0 cross c1 equal to c2) into a quaternion. Each
// branch first finds four times one component in s and divides by it, and the branches are chosen
// so that this component is not close to zero.
Quaternion FromRotationColumns(Vector3 c0, Vector3 c1, Vector3 c2) {
  // m(row, col) with the columns given.
  double m00 = c0.x, m10 = c0.y, m20 = c0.z;
  double m01 = c1.x, m11 = c1.y, m21 = c1.z;
  double m02 = c2.x, m12 = c2.y, m22 = c2.z;
  double trace = m00 + m11 + m22;
  double x, y, z, w;
  if (trace > 0) {
    // Here s is 4w. For the identity the trace is 3, so s = 2 * 2 = 4, w = 1 and the differences
    // leave x, y and z at 0.
    double s = std::sqrt(trace + 1.0) * 2.0;
    w = 0.25 * s;
    x = (m21 - m12) / s;
    y = (m02 - m20) / s;
    z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    // Here s is 4x. A half turn about x has diagonal 1, -1, -1 and trace -1, so s = 4, x = 1 and w
    // = 0, a case where dividing by w would fail.
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    w = (m21 - m12) / s;
    x = 0.25 * s;
    y = (m01 + m10) / s;
    z = (m02 + m20) / s;
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    w = (m02 - m20) / s;
    x = (m01 + m10) / s;
    y = 0.25 * s;
    z = (m12 + m21) / s;
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    w = (m10 - m01) / s;
    x = (m02 + m20) / s;
    y = (m12 + m21) / s;
    z = 0.25 * s;
  }
  return Quaternion::Normalize(
      {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
float Mathf::Min(std::initializer_list<float> v) {
  if (v.size() == 0) return 0.0f;
  float r = *v.begin();
  // A NaN after the first element loses the comparison and is skipped, but a NaN in first place
  // stays as the result.
  for (float f : v) r = f < r ? f : r;
  return r;
}

float Mathf::Max(std::initializer_list<float> v) {
  // Must come before the read of *begin(), since an empty list has no element there.
  if (v.size() == 0) return 0.0f;
  float r = *v.begin();
  for (float f : v) r = f > r ? f : r;
  return r;
}

float Mathf::Round(float f) {
  // From 2^23 = 8388608 upward neighbouring floats are at least 1 apart, so no fraction is left to
  // round. NaN and the infinities also leave here unchanged.
  if (!std::isfinite(f) || std::fabs(f) >= 8388608.0f) return f;  // already whole
  float lo = std::floor(f);
  float diff = f - lo;
  if (diff > 0.5f) return lo + 1.0f;
  if (diff < 0.5f) return lo;
  // Exactly halfway: keep the floor if it is even, else go up. For -2.5 the floor is -3, fmod
  // gives -1, and the result is -2.
  return std::fmod(lo, 2.0f) == 0.0f ? lo : lo + 1.0f;
}

// These three round as floats and check the range afterwards, so the check sees the very value
// that will be cast and the cast has no fraction to cut off.
int Mathf::RoundToInt(float f) { return ToIntOrMin(Round(f)); }
int Mathf::FloorToInt(float f) { return ToIntOrMin(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToIntOrMin(std::ceil(f)); }

// Takes the shorter way round. From 350 to 10 the difference -340 folds to 20, so t = 0.5 gives
// 360; the result is not folded back below 360.
float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  // Also works for a descending range: with a = 10, b = 0 and v = 2.5 it is -7.5 / -10 = 0.75.
  // Values outside the range end at 0 or 1.
  return Clamp01((v - a) / (b - a));
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match. Near zero
  // it shrinks to eight of the smallest denormals, so 0 and 1e-7 do not match.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
  // floor rounds down for negative t too, which is what wraps it from the top. The clamp catches a
  // result that rounding pushed just past either end. A length of zero gives NaN.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // A triangle wave with period 2 * length: for t = 4 and length = 3 the wrapped t is 4, and 3 -
  // |4 - 3| = 2, already on the way down.
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 is kept positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returns target itself, so repeated steps end on it exactly and never overshoot. A negative
  // maxDelta moves away from target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aims at current + delta rather than target, which may lie a full turn away. From 350 towards
  // 10 by 5 this heads for 370 and gives 355; aiming at 10 would turn the long way.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic 3t^2 - 2t^3 has zero slope at 0 and 1, so motion starts and ends gently: t = 0.25
  // becomes 0.15625. The clamp above matters because the cubic turns back outside that range.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

int Mathf::NextPowerOfTwo(int v) {
  if (v <= 0) return 0;
  // Subtracting 1 first keeps an exact power as it is. The shifts then fill every bit below the
  // highest: 8 gives 7, stays 7, and ends as 8; 5 gives 4, fills to 7, and ends as 8.
  unsigned u = static_cast<unsigned>(v) - 1u;
  u |= u >> 1;
  u |= u >> 2;
  u |= u >> 4;
  u |= u >> 8;
  u |= u >> 16;
  u += 1u;
  // For v above 2^30 the next power is 2^31, which does not fit an int, so INT_MIN is returned.
  return u > static_cast<unsigned>(INT_MAX) ? INT_MIN : static_cast<int>(u);
}

// ---------------------------------------------------------------------------------------------
Vector2 Vector2::normalized() const {
  float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 to = target - current;
  float sq = to.sqrMagnitude();
  // The zero test also guards the division below. The sign test is needed because squaring would
  // hide a negative maxDistanceDelta, which moves away from target.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + to / std::sqrt(sq) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  // Comparing squares avoids a square root for vectors that are already short enough.
  if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
  float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(d) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The 2D cross product is positive for a counterclockwise turn with y up: (1, 0) to (0, 1) gives
  // +90. It is 0 for opposite vectors, and Sign(0) is 1, so they give +180.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}

// ---------------------------------------------------------------------------------------------
Vector3 Vector3::normalized() const {
  float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 to = target - current;
  float sq = to.sqrMagnitude();
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  // Dividing by the length gives a unit direction. From the origin towards (3, 4, 0) with a step
  // of 1, sq is 25 and the result is (0.6, 0.8, 0).
  return current + to / std::sqrt(sq) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  // A zero-length input has no direction; the angle is reported as 0 and the division below is
  // skipped.
  if (denom < 1e-15f) return 0.0f;
  float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(d) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // The sign depends on the side axis points to: forward to right about up gives +90, and the same
  // pair about down gives -90.
  float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
  return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sq = Dot(onNormal, onNormal);
  // A zero onNormal projects to zero, so ProjectOnPlane then returns v unchanged.
  if (sq < Mathf::Epsilon) return zero;
  // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto (0, 2,
  // 0) is 6 / 4 = 1.5 times it, or (0, 3, 0).
  return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  // inNormal must have unit length, as nothing here divides by it. (1, -1, 0) off the up normal
  // gives (1, 1, 0).
  return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

// ---------------------------------------------------------------------------------------------
Vector4 Vector4::normalized() const {
  float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  t = Mathf::Clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

// ---------------------------------------------------------------------------------------------
Quaternion Quaternion::Euler(float x, float y, float z) {
  // Makes the rotation about a single axis; the three results are then multiplied in the order
  // that sets the Euler convention.
  auto axisQ = [](float deg, int axis) {
    double h = deg * kDeg2RadD * 0.5;
    float s = static_cast<float>(std::sin(h)), c = static_cast<float>(std::cos(h));
    Quaternion q(0, 0, 0, c);
    (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = s;
    return q;
  };
  // z first, then x, then y.
  return axisQ(y, 1) * axisQ(x, 0) * axisQ(z, 2);
}

Vector3 Quaternion::eulerAngles() const {
  // The matrix formulas below hold only for a unit quaternion.
  Quaternion q = Normalize(*this);
  double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // Rotation matrix of q (column vectors); R = Ry * Rx * Rz gives m12 = -sin x.
  double m00 = 1 - 2 * (qy * qy + qz * qz);
  double m02 = 2 * (qx * qz + qw * qy);
  double m10 = 2 * (qx * qy + qw * qz);
  double m11 = 1 - 2 * (qx * qx + qz * qz);
  double m12 = 2 * (qy * qz - qw * qx);
  double m20 = 2 * (qx * qz - qw * qy);
  double m22 = 1 - 2 * (qx * qx + qy * qy);
  // m10 is cos x * sin z and m11 is cos x * cos z, so this is the size of cos x. Being
  // non-negative, it limits x to -90..90 before wrapping: Euler(100, 0, 0) reads back as about
  // (80, 180, 180), the same rotation.
  double cx = std::sqrt(m10 * m10 + m11 * m11);
  double ex = std::atan2(-m12, cx);
  double ey, ez;
  if (cx > 1e-6) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: z and y turn about the same axis, put it all on y.
    ey = std::atan2(-m20, m00);
    // With x at 90, a turn about z equals the opposite turn about y, so Euler(90, 0, 30) reads
    // back as (90, 330, 0).
    ez = 0.0;
  }
  constexpr double r2d = 180.0 / 3.14159265358979323846;
  return {Wrap360(ex * r2d), Wrap360(ey * r2d), Wrap360(ez * r2d)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  // normalized() gives zero for an axis no longer than 1e-5, and such an axis means no rotation.
  if (n.sqrMagnitude() == 0.0f) return identity;
  // A quaternion stores half the angle: 90 degrees about y gives y = w = 0.7071.
  double h = degrees * kDeg2RadD * 0.5;
  float s = static_cast<float>(std::sin(h));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(h))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  Quaternion q = Normalize(*this);
  // Keeps acos in its domain and 1 - w * w from going negative under the square root.
  float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
  degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
  float s = std::sqrt(1.0f - w * w);
  // s is the sine of half the angle. Near zero the rotation has no definite axis, so x is given
  // instead of dividing by almost nothing.
  axis = s > 1e-6f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(up, f);
  // Without a usable up vector, including a zero one, the roll is undetermined, so the shortest
  // turn from +z to f is taken.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);  // up parallel to forward
  r = r.normalized();
  // Recomputed because the caller's up need not be perpendicular to forward. f and r are
  // perpendicular unit vectors, so u has unit length already.
  Vector3 u = Vector3::Cross(f, r);
  return FromRotationColumns(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity;
  // Opposite directions make the cross product vanish, so a half turn about some perpendicular
  // axis is used. Crossing with x fails only when a lies along x, and then y is used.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product and 1 + cosine are the wanted quaternion scaled by twice the cosine of the
  // half angle, so normalising is enough. Right to up gives (0, 0, 1, 1), which becomes 90 degrees
  // about z.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // Differences below about 0.16 degrees are reported as exactly 0, a value RotateTowards tests
  // for.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  double d = Dot(a, b);
  double bs = 1.0;
  if (d < 0) {  // the shorter way
    d = -d;
    bs = -1.0;
  }
  double wa, wb;
  // For nearly equal rotations sin(theta) approaches zero, so plain linear weights replace the
  // division; Normalize at the end restores unit length.
  if (d > 0.9995) {
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(d);
    double s = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  // Flipping the weight has the same effect as negating b, and doing it here serves both branches.
  wb *= bs;
  return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                    static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  float u = 1.0f - t;
  return Normalize({u * a.x + t * s * b.x, u * a.y + t * s * b.y, u * a.z + t * s * b.z, u * a.w + t * s * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Prevents a division by zero below and lands exactly on to. A negative maxDegreesDelta makes
  // the blend factor negative, turning away from to.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float mag = std::sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return identity;
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// Expands q * v * inverse(q) into the rows of a rotation matrix. It is a pure rotation only when q
// has unit length.
Vector3 operator*(Quaternion q, Vector3 v) {
  float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }

// ---------------------------------------------------------------------------------------------
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
  // Scaling the columns of the rotation puts the scale on the right-hand side, so a point is
  // scaled along its own axes, then rotated, then moved.
  Matrix4x4 r = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    r.m[row][0] *= s.x;
    r.m[row][1] *= s.y;
    r.m[row][2] *= s.z;
  }
  r.m[0][3] = pos.x;
  r.m[1][3] = pos.y;
  r.m[2][3] = pos.z;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 r = identity;
  r.m[0][3] = v.x;
  r.m[1][3] = v.y;
  r.m[2][3] = v.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // The columns of a rotation matrix are the images of the three axes, so rotating each axis
  // yields them directly.
  Vector3 c0 = q * Vector3::right, c1 = q * Vector3::up, c2 = q * Vector3::forward;
  return Matrix4x4(Vector4(c0, 0), Vector4(c1, 0), Vector4(c2, 0), Vector4(0, 0, 0, 1));
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 r = identity;
  r.m[0][0] = v.x;
  r.m[1][1] = v.y;
  r.m[2][2] = v.z;
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactors in double; a singular matrix gives the zero matrix.
  double a[16], inv[16];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) a[r * 4 + c] = m[r][c];
  // inv is filled with the cofactors already transposed: inv[4], the second row's first element,
  // belongs to a[1]. That is why the determinant below pairs the first row of a with inv[0],
  // inv[4], inv[8] and inv[12].
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  if (det == 0.0 || !std::isfinite(det)) return r;
  // Maps the flat index back to row and column; i = 6 is row 1, column 2.
  for (int i = 0; i < 16; ++i) r.m[i / 4][i % 4] = static_cast<float>(inv[i] / det);
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
  return r;
}

float Matrix4x4::determinant() const {
  // The 3x3 determinant of the chosen rows and columns, widened to double before multiplying so
  // that large products that nearly cancel keep their digits.
  auto det3 = [&](int r0, int r1, int r2, int c0, int c1, int c2) {
    return double(m[r0][c0]) * (double(m[r1][c1]) * m[r2][c2] - double(m[r1][c2]) * m[r2][c1]) -
           double(m[r0][c1]) * (double(m[r1][c0]) * m[r2][c2] - double(m[r1][c2]) * m[r2][c0]) +
           double(m[r0][c2]) * (double(m[r1][c0]) * m[r2][c1] - double(m[r1][c1]) * m[r2][c0]);
  };
  double d = m[0][0] * det3(1, 2, 3, 1, 2, 3) - m[0][1] * det3(1, 2, 3, 0, 2, 3) +
             m[0][2] * det3(1, 2, 3, 0, 1, 3) - m[0][3] * det3(1, 2, 3, 0, 1, 2);
  return static_cast<float>(d);
}

bool Matrix4x4::isIdentity() const { return *this == identity; }

Quaternion Matrix4x4::rotation() const {
  // Normalising takes the scale out. Column 0 is not read, so a flipped x axis does not show in
  // the result.
  Vector3 c1 = Vector3(m[0][1], m[1][1], m[2][1]).normalized();
  Vector3 c2 = Vector3(m[0][2], m[1][2], m[2][2]).normalized();
  if (c2.sqrMagnitude() == 0.0f || c1.sqrMagnitude() == 0.0f) return Quaternion::identity;
  return Quaternion::LookRotation(c2, c1);
}

Vector3 Matrix4x4::lossyScale() const {
  // The scale along each axis is that column's length, which has no sign: a scale of (-2, 1, 1)
  // reads back as (2, 1, 1).
  return {Vector3(m[0][0], m[1][0], m[2][0]).magnitude(), Vector3(m[0][1], m[1][1], m[2][1]).magnitude(),
          Vector3(m[0][2], m[1][2], m[2][2]).magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
  float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
  float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
  float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
  // w is 1 when the bottom row is 0, 0, 0, 1. With a perspective row, w = 2 halves the
  // coordinates, and w = 0 gives infinities or NaN.
  w = 1.0f / w;
  return {x * w, y * w, z * w};
}

// Skips the bottom row and the division, so it agrees with MultiplyPoint only when that row is 0,
// 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z + a.m[0][3] * v.w,
          a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z + a.m[1][3] * v.w,
          a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z + a.m[2][3] * v.w,
          a.m[3][0] * v.x + a.m[3][1] * v.y + a.m[3][2] * v.z + a.m[3][3] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (a.m[i][j] != b.m[i][j]) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
bool Rect::Contains(Vector2 p) const {
  // The half-open edges let adjoining rects share a border without both claiming a point on it:
  // Rect(0, 0, 10, 10) holds (0, 0) but not (10, 10).
  return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
}

bool Rect::Overlaps(const Rect& o) const {
  return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

// ---------------------------------------------------------------------------------------------
void Bounds::SetMinMax(Vector3 mn, Vector3 mx) {
  extents = (mx - mn) * 0.5f;
  center = mn + extents;
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 mn = min(), mx = max();
  return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  // Touching boxes intersect, since the comparisons accept equality, unlike Rect::Overlaps.
  Vector3 amn = min(), amx = max(), bmn = o.min(), bmx = o.max();
  return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y && amn.z <= bmx.z &&
         amx.z >= bmn.z;
}

// Both corners are computed as arguments before SetMinMax overwrites the fields they come from. A
// default Bounds is a point at the origin, so adding (4, 0, 0) gives centre 2 and extent 2 on x.
void Bounds::Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& b) {
  // Two opposite corners are enough, because each box is aligned with the axes.
  Encapsulate(b.center - b.extents);
  Encapsulate(b.center + b.extents);
}

// ---------------------------------------------------------------------------------------------
Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
std::uint8_t ToByte(float f) {
  if (!(f > 0.0f)) return 0;  // NaN too
  if (f >= 1.0f) return 255;
  // 0.5 becomes 127.5, which rounds to the even 128.
  return static_cast<std::uint8_t>(Mathf::Round(f * 255.0f));
}
}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color32 Color32::Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
  auto ch = [t](std::uint8_t x, std::uint8_t y) {
    // The bytes are promoted to int, so y - x may be negative for a falling channel. From 0 to 255
    // at t = 0.5 the value 127.5 is cut to 127, where converting through Color gives 128.
    float v = x + (y - x) * t;
    // Truncation toward zero as the byte cast does; kept inside the byte range.
    if (!(v > 0.0f)) return std::uint8_t{0};
    if (v >= 255.0f) return std::uint8_t{255};
    return static_cast<std::uint8_t>(v);
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace eng
