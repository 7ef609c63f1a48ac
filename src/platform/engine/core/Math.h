/*
 * Supplies the value types for 2D and 3D work: scalar helpers, float and integer vectors,
 * quaternions, matrices, rectangles, boxes and colours. Short operations are inline here and
 * longer ones live in Math.cpp. Vectors convert to one another implicitly, quaternions rotate
 * them, and Matrix4x4 joins position, rotation and scale; in both quaternion and matrix products
 * the right-hand factor acts first. Constants are declared inside the structs and defined at the
 * end, once the types are complete. Vector2, Vector3, Vector4 and Color compare with a tolerance,
 * while integer vectors, matrices, Rect and Color32 compare exactly.
 */
#pragma once
// Single-precision math with the engine's conventions: y up, left-handed, Euler angles in
// degrees applied z, then x, then y; eulerAngles read back in [0, 360).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace eng {

// Needed ahead of the definitions because Vector2 has a constructor that takes a Vector3.
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;

// ---------------------------------------------------------------------------------------------
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  // PI / 180, about 0.01745: multiply degrees by it before calling Sin, Cos or Tan.
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  // About 57.29578; it turns the radians that Asin, Acos, Atan and Atan2 return into degrees.
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  // The smallest positive float (a denormal), so tests against it are tests for exact zero.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // The trigonometric wrappers work in radians, while the angle helpers further down (LerpAngle,
  // DeltaAngle, MoveTowardsAngle) work in degrees.
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  // Input outside [-1, 1] gives NaN, so a cosine worked out from rounded values should be clamped
  // first.
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  // y comes first. The signs of both arguments choose the quadrant: Atan2(1, -1) is 135 degrees in
  // radians, where Atan(-1) would give -45.
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  // Logarithm of f to base p by change of base: Log(8, 2) is 3. A base of 1 divides by zero.
  static float Log(float f, float p) { return std::log(f) / std::log(p); }
  static float Log10(float f) { return std::log10(f); }
  static float Abs(float f) { return std::fabs(f); }
  static int Abs(int v) { return v < 0 ? -v : v; }
  // When either argument is NaN the comparison is false and b is returned, so the order of
  // arguments matters then.
  static float Min(float a, float b) { return a < b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  // Chosen by a braced list, as in Min({a, b, c}); two plain arguments pick the overloads above.
  static float Min(std::initializer_list<float> v);  // 0 for an empty list
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static float Max(std::initializer_list<float> v);  // 0 for an empty list
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float f);
  // NaN and values outside the int range give INT_MIN.
  static int RoundToInt(float f);
  // Rounds down for negatives as well: -1.2 gives -2, where a plain cast would give -1.
  static int FloorToInt(float f);
  static int CeilToInt(float f);
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  // Expects min <= max. NaN fails both comparisons and passes through unchanged.
  static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
  static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
  // A NaN also passes through here, and so reaches the result of the interpolations that clamp t
  // with this.
  static float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
  // t past either end stops at that end: Lerp(10, 20, 1.5) is 20, while LerpUnclamped gives 25.
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  // At t = 1 this computes a + (b - a), which rounding can leave slightly different from b.
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float LerpAngle(float a, float b, float t);
  // 0 when a == b.
  static float InverseLerp(float a, float b, float v);
  static bool Approximately(float a, float b);
  // t wrapped into [0, length]; negative t wraps from the top (Repeat(-1, 3) == 2).
  static float Repeat(float t, float length);
  // Moves back and forth between 0 and length as t grows, turning round at every multiple of
  // length.
  static float PingPong(float t, float length);
  // Shortest signed difference in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  static float MoveTowards(float current, float target, float maxDelta);
  // Works in degrees and takes the shorter way. The result is not wrapped, so it can leave [0,
  // 360).
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Like Lerp with t clamped, but eased at both ends.
  static float SmoothStep(float from, float to, float t);
  // A power of two has one bit set, and v & (v - 1) clears the lowest set bit: 8 & 7 is 0, but 6 &
  // 5 is 4. Testing v > 0 first rules out 0 and INT_MIN, and keeps v - 1 from overflowing.
  static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
  // The smallest power of two not below v: 5 gives 8 and 8 gives 8. Zero and negative input give
  // 0.
  static int NextPowerOfTwo(int v);
};

// ---------------------------------------------------------------------------------------------
struct Vector2 {
  float x = 0, y = 0;

  // A struct cannot hold a complete constant of its own type while it is still being defined, so
  // these are only declared here.
  static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Drops z, as the engine's implicit conversion does.
  constexpr Vector2(const Vector3& v);  // NOLINT(google-explicit-constructor)

  // Index 0 is x and any other index is y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }
  void Set(float x_, float y_) { x = x_; y = y_; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Cheaper than magnitude() when lengths are only compared; square the limit as well.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Zero when the length is 1e-5 or less.
  Vector2 normalized() const;
  // Changes the vector in place, and sets it to zero when it is too short to have a reliable
  // direction.
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // t outside 0..1 continues along the line beyond a or b.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Works per component, so the result may be neither input: Min of (1, 5) and (3, 2) is (1, 2).
  static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
  // Moves by at most maxDistanceDelta along the straight line, so a diagonal step is no longer
  // than one along an axis.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Shortens a vector that is too long and keeps its direction; shorter ones come back unchanged.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Unsigned angle in degrees.
  static float Angle(Vector2 from, Vector2 to);
  // Positive for a counterclockwise turn with y up, in [-180, 180].
  static float SignedAngle(Vector2 from, Vector2 to);
  // A quarter turn counterclockwise with y up: (1, 0) becomes (0, 1). The length is unchanged.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
// Multiplies component by component and gives a vector; use Dot for the scalar product.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
// The compound operators are written through the plain ones, so both forms always give the same
// numbers.
inline Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
inline Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Equal when the squared distance is below 1e-10 (the engine's tolerance).
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// The exact opposite of ==, tolerance included: points closer than 1e-5 are not different. Such
// equality does not chain, since a may match b and b match c while a and c differ.
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
struct Vector3 {
  float x = 0, y = 0, z = 0;

  static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity,
      negativeInfinity;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // z = 0, as the engine's implicit conversion does.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT(google-explicit-constructor)

  // Index 0 is x, 1 is y and any other index is z.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  void Set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Zero when the length is 1e-5 or less.
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, with a length of |a| * |b| * the sine of the angle between them.
  // Swapping the arguments flips the result: right cross up is forward, up cross right is back.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Returns a normalised copy, while the member Normalize() without arguments changes the vector
  // itself.
  static Vector3 Normalize(Vector3 v) { return v.normalized(); }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
  static float Distance(Vector3 a, Vector3 b);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  // No operator* is declared for two Vector3 values, so the component-wise product is written with
  // this call.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Together with Max this gives the corners of the box round two points, which is how
  // Bounds::Encapsulate uses them.
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // (3, 4, 0) limited to 1 becomes (0.6, 0.8, 0).
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  // Unsigned angle in degrees.
  static float Angle(Vector3 from, Vector3 to);
  // The size is the plain angle between the vectors; axis decides only the sign and need not be a
  // unit vector.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // The part of v that runs along onNormal; ProjectOnPlane returns what remains, so the two add up
  // to v apart from rounding.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // Mirrors a direction about the plane with the given unit normal, as a ball bounces off a wall.
  static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
};

// Placed after Vector3 because it reads members that are not known where Vector2 is defined.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
inline Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
inline Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
// Equal when the squared distance is below 1e-10 (the engine's tolerance).
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
struct Vector2Int {
  // Whole-number coordinates that add and compare without rounding. They turn into Vector2
  // implicitly, but the way back must name its rounding: FloorToInt, CeilToInt or RoundToInt.
  int x = 0, y = 0;

  static const Vector2Int zero, one, up, down, left, right;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  // A float holds every integer only up to 2^24 = 16777216; larger coordinates may be rounded.
  constexpr operator Vector2() const {  // NOLINT(google-explicit-constructor)
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  // Suits mapping a position to a grid cell, since negatives go down too: (-0.5, 1.5) gives (-1,
  // 1).
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  // Halves go to the even neighbour, so (0.5, 1.5) gives (0, 2).
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
// Integer division cuts toward zero, unlike FloorToInt: (-3, 3) / 2 is (-1, 1). d must not be 0.
constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

// The three-dimensional counterpart of Vector2Int, with the same exact comparison, implicit
// conversion to floats and named roundings back.
struct Vector3Int {
  int x = 0, y = 0, z = 0;

  static const Vector3Int zero, one, up, down, left, right, forward, back;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr operator Vector3() const {  // NOLINT(google-explicit-constructor)
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y + z * z)); }
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  static Vector3Int FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  static Vector3Int RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  static const Vector4 zero, one;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
  // w defaults to 0, which makes the vector a direction: a matrix product then ignores
  // translation. Pass 1 for a point that should be moved.
  constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}  // NOLINT
  // z and w keep their member defaults of 0.
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}                                 // NOLINT
  // Drops w without dividing by it; Matrix4x4::MultiplyPoint is the call that does the perspective
  // division.
  constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT(google-explicit-constructor)
  constexpr operator Vector2() const { return {x, y}; }     // NOLINT(google-explicit-constructor)

  // Index 3, like any index other than 0, 1 and 2, is w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const;
  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
struct Quaternion {
  // w starts at 1, so a default quaternion is the identity and leaves vectors as they are.
  float x = 0, y = 0, z = 0, w = 1;

  static const Quaternion identity;

  constexpr Quaternion() = default;
  // Takes raw components and does not normalise them. For angles use Euler or AngleAxis.
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  // Degrees; rotates about z first, then x, then y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Each angle in [0, 360).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 e) { *this = Euler(e); }

  // The axis may have any length above 1e-5, as it is normalised first. A zero axis gives the
  // identity.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Gives an angle from 0 to 360 and a unit axis; a quaternion without rotation gives the x axis.
  void ToAngleAxis(float& degrees, Vector3& axis) const;
  // Identity for a zero forward vector.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));
  // The shortest turn that takes one direction to the other. Lengths are ignored, and a zero
  // vector on either side gives the identity.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Negates the axis part only, which is the true inverse only for a unit quaternion.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // For unit quaternions this is the cosine of half the angle between them. It is negative when
  // one is stored with the opposite sign, which is why the blends test its sign.
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Degrees between the two rotations.
  static float Angle(Quaternion a, Quaternion b);
  // Turns at an even rate along the shorter arc, where Lerp is cheaper but runs unevenly between
  // the same ends.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear blend along the shorter way.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns by at most maxDegreesDelta and stops at to, so it can be called repeatedly with a
  // per-step limit.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // A zero quaternion becomes the identity, since it has no direction to scale.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
};

// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  // The order matters, because rotations about different axes do not commute. Multiplying unit
  // quaternions keeps unit length apart from rounding, so long chains should be normalised now and
  // then.
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
Vector3 operator*(Quaternion q, Vector3 v);
// Puts b on the right, so the added rotation happens in a's own axes; write a = b * a to turn
// about the outer axes.
inline Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
// Equal when the dot product exceeds 1 - 1e-6 (as the engine: q and -q compare unequal).
bool operator==(Quaternion a, Quaternion b);
// Two quaternions with opposite signs differ here although they rotate alike; compare with Angle
// when only the rotation matters.
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
// Column vectors: m(row, col); MultiplyPoint(p) = M * p.
struct Matrix4x4 {
  // The first index is the row, so the translation sits in m[0][3], m[1][3] and m[2][3].
  float m[4][4] = {};  // [row][col]

  static const Matrix4x4 identity, zero;

  constexpr Matrix4x4() = default;
  // Four columns, as the engine's constructor takes them.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m{{c0.x, c1.x, c2.x, c3.x}, {c0.y, c1.y, c2.y, c3.y}, {c0.z, c1.z, c2.z, c3.z},
          {c0.w, c1.w, c2.w, c3.w}} {}

  float& operator()(int row, int col) { return m[row][col]; }
  float operator()(int row, int col) const { return m[row][col]; }
  // For an affine matrix, columns 0 to 2 show where the x, y and z axes go and column 3 is the
  // position.
  Vector4 GetColumn(int c) const { return {m[0][c], m[1][c], m[2][c], m[3][c]}; }
  Vector4 GetRow(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }
  void SetColumn(int c, Vector4 v) { m[0][c] = v.x; m[1][c] = v.y; m[2][c] = v.z; m[3][c] = v.w; }
  void SetRow(int r, Vector4 v) { m[r][0] = v.x; m[r][1] = v.y; m[r][2] = v.z; m[r][3] = v.w; }

  // Scales first, then rotates, then translates, the same as Translate * Rotate * Scale in one
  // step.
  static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s);
  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  // Zero matrix when singular.
  Matrix4x4 inverse() const;
  // For a pure rotation the transpose is also the inverse.
  Matrix4x4 transpose() const;
  // The factor by which volume changes: 0 means the matrix flattens space and has no inverse, and
  // a negative value means it mirrors.
  float determinant() const;
  // Compares exactly, so a matrix that returns to the identity through arithmetic may fail it by a
  // rounding error.
  bool isIdentity() const;
  // The rotation and scale part read back (columns 0..2), rotation normalised.
  Quaternion rotation() const;
  Vector3 lossyScale() const;

  // Full projective transform (divides by w).
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform: rotation, scale and translation.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(Vector3 v) const;
};

// a * b applies b first, then a, matching the quaternion product; swapping them generally changes
// the result.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
// Keeps the resulting w and does not divide by it, so the caller decides about perspective.
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);  // exact
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
// x, y is the minimum corner (bottom left, y up).
struct Rect {
  // width and height may be negative; xMin to yMax sort the edges, so Contains and Overlaps still
  // work.
  float x = 0, y = 0, width = 0, height = 0;

  static const Rect zero;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  // Stores the differences as given: an xmax below xmin leaves a negative width.
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  // With x = 10 and width = -4 the edges are 6 and 10, so the smaller one is x + width, not x.
  constexpr float xMin() const { return std::min(x, x + width); }
  constexpr float yMin() const { return std::min(y, y + height); }
  constexpr float xMax() const { return std::max(x, x + width); }
  constexpr float yMax() const { return std::max(y, y + height); }
  // Setters keep the opposite edge in place.
  void SetXMin(float v) { float xmax = xMax(); x = v; width = xmax - x; }
  void SetYMin(float v) { float ymax = yMax(); y = v; height = ymax - y; }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  // Half the signed size from x, y is the middle for negative sizes as well.
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  // Moves the rect without resizing it. SetSize does the reverse, and SetCenter moves it using the
  // current size, so set the size before the centre.
  void SetPosition(Vector2 p) { x = p.x; y = p.y; }
  void SetSize(Vector2 s) { width = s.x; height = s.y; }
  void SetCenter(Vector2 c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }

  // Minimum edges inclusive, maximum edges exclusive.
  bool Contains(Vector2 p) const;
  bool Contains(Vector3 p) const { return Contains(Vector2(p)); }
  // Open overlap: rects that only touch do not overlap.
  bool Overlaps(const Rect& other) const;
};

// Compares the stored fields, so two rects that cover the same area with opposite width signs are
// unequal.
constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
struct Bounds {
  Vector3 center;
  // Half the size on each axis. Keep it non-negative, or min() exceeds max() and Contains finds no
  // point inside.
  Vector3 extents;

  constexpr Bounds() = default;
  // Takes the full size, not the extents: a size of (2, 2, 2) stores extents of (1, 1, 1).
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  // The centre stays put, so opposite faces move by equal amounts.
  void SetSize(Vector3 s) { extents = s * 0.5f; }
  void SetMinMax(Vector3 mn, Vector3 mx);
  // Closed box: points on a face are inside.
  bool Contains(Vector3 p) const;
  bool Intersects(const Bounds& other) const;
  // Grows the box just enough to include the point and never shrinks it; the centre moves as a
  // result.
  void Encapsulate(Vector3 p);
  void Encapsulate(const Bounds& b);
  // amount is added to the whole size, so each face moves out by half of it: Expand(2) shifts
  // every face by 1.
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
};

inline bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
struct Color32;

struct Color {
  // A default colour has alpha 0 and is fully transparent, while the constructor with three
  // channels sets alpha to 1.
  float r = 0, g = 0, b = 0, a = 0;

  static const Color white, black, clear, red, green, blue, yellow, cyan, magenta, gray, grey;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Explicit, although the reverse conversion is implicit, so a vector does not turn into a colour
  // unnoticed.
  constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr operator Vector4() const { return {r, g, b, a}; }  // NOLINT(google-explicit-constructor)

  float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

  // Weights green most and blue least. The weights add up to 1, so white gives 1; alpha is
  // ignored.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // Leaves alpha out, and can exceed 1 because channels are not limited.
  float maxColorComponent() const { return std::max(r, std::max(g, b)); }
  static Color Lerp(Color a, Color b, float t);
  static Color LerpUnclamped(Color a, Color b, float t);
};

// The colour operators do not clamp and treat alpha like the other channels, so the sum of two
// opaque colours has alpha 2.
constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
// Tints one colour by the other; multiplying by opaque white changes nothing.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Scales alpha too: red * 0.5f is half as bright and half transparent. Set alpha again if only the
// brightness should change.
constexpr Color operator*(Color a, float d) { return {a.r * d, a.g * d, a.b * d, a.a * d}; }
constexpr Color operator*(float d, Color a) { return a * d; }
constexpr Color operator/(Color a, float d) { return {a.r / d, a.g / d, a.b / d, a.a / d}; }
// Same tolerance as the vectors.
constexpr bool operator==(Color a, Color b) { return Vector4(a) == Vector4(b); }
constexpr bool operator!=(Color a, Color b) { return !(a == b); }

// A colour in four bytes, with 255 as full intensity. It converts to and from Color implicitly,
// and channels outside 0..1 are limited on the way in.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
      : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel: Round(Clamp01(f) * 255), halves to even, so byte -> float -> byte is exact.
  Color32(Color c);  // NOLINT(google-explicit-constructor)
  // Each channel: byte / 255.
  operator Color() const;  // NOLINT(google-explicit-constructor)

  static Color32 Lerp(Color32 a, Color32 b, float t);
  // Blends the bytes directly and cuts off fractions. With t outside 0..1 a channel stops at 0 or
  // 255 instead of wrapping round.
  static Color32 LerpUnclamped(Color32 a, Color32 b, float t);
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

// ---------------------------------------------------------------------------------------------
inline constexpr Vector2 Vector2::zero{0, 0};
// Inline definitions let every source file that includes this header share one object, and
// constexpr makes the value usable at compile time.
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};
// Compare its components, not the whole vector: infinity minus infinity is NaN, so == is false
// even against itself.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
// +z points forward, with x to the right and y up.
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0),
                                               Vector4(0, 0, 0, 1)};
// The same as a default-constructed matrix, which is therefore not the identity, unlike a default
// Quaternion.
inline constexpr Matrix4x4 Matrix4x4::zero{};

inline constexpr Rect Rect::zero{0, 0, 0, 0};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
// Equal to a default-constructed Color; black differs from it only in alpha.
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// Not pure red plus green: the green and blue channels are 235/255 and 4/255, so it converts to
// the bytes 255, 235, 4.
inline constexpr Color Color::yellow{1, 0.921568632f, 0.0156862754f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace eng
