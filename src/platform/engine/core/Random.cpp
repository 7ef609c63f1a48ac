/*
 * Turns a four-word xorshift state into integers, floats, points and rotations. Every draw goes
 * through NextUInt and advances that state, so the number and order of draws decide all later
 * results. Random forwards to the generator last set, or to a fallback seeded with 0.
 */
#include "platform/engine/core/Random.h"

// No fused multiply-add, so the geometric draws round the same way everywhere.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace eng {

void RandomState::InitState(std::uint32_t seed) {
  state_.s0 = seed;
  state_.s1 = state_.s0 * 1812433253u + 1u;
  state_.s2 = state_.s1 * 1812433253u + 1u;
  state_.s3 = state_.s2 * 1812433253u + 1u;
}

std::uint32_t RandomState::NextUInt() {
  std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

float RandomState::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float RandomState::Range(float min, float max) {
  float t = value();
  if (t == 1.0f) return max;
  // Rounding must not carry the result past either end.
  float r = min + (max - min) * t;
  float lo = min < max ? min : max, hi = min < max ? max : min;
  return r < lo ? lo : (r > hi ? hi : r);
}

int RandomState::Range(int min, int max) {
  // Equal ends return without a draw, leaving the sequence untouched and keeping the modulo below
  // from dividing by zero.
  if (min == max) return min;
  // Unsigned arithmetic: the span of any two ints fits and wraps back correctly.
  std::uint32_t umin = static_cast<std::uint32_t>(min), umax = static_cast<std::uint32_t>(max);
  if (min < max) return static_cast<int>(umin + NextUInt() % (umax - umin));
  // Range(5, 2) has a span of 3, so 5 minus 0, 1 or 2 gives 5, 4 or 3.
  return static_cast<int>(umin - NextUInt() % (umin - umax));
}

// Rejection sampling keeps to + - * and sqrt, which IEEE rounds alike on every platform.
Vector2 RandomState::insideUnitCircle() {
  for (;;) {
    // Separate declarators fix the order, x before y; as arguments of one call it would be
    // unspecified.
    float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

Vector3 RandomState::insideUnitSphere() {
  for (;;) {
    float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

Vector3 RandomState::onUnitSphere() {
  for (;;) {
    float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f);
    float sq = x * x + y * y + z * z;
    // Points near the centre are redrawn too, since normalizing them would divide by almost zero.
    if (sq <= 1.0f && sq > 1e-4f) {
      float inv = 1.0f / std::sqrt(sq);
      return {x * inv, y * inv, z * inv};
    }
  }
}

Quaternion RandomState::rotation() {
  for (;;) {
    float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f), w = Range(-1.0f, 1.0f);
    // Accepting only points in the four-dimensional unit ball leaves no direction favoured once
    // normalized.
    float sq = x * x + y * y + z * z + w * w;
    if (sq <= 1.0f && sq > 1e-4f) {
      float inv = 1.0f / std::sqrt(sq);
      return {x * inv, y * inv, z * inv, w * inv};
    }
  }
}

namespace {
RandomState& Fallback() {
  // Built on first use; its state then persists while other generators are set.
  static RandomState state(0);
  return state;
}
RandomState* g_currentRandom = nullptr;
}  // namespace

RandomState& Random::current() { return g_currentRandom ? *g_currentRandom : Fallback(); }

void Random::SetCurrent(RandomState* state) { g_currentRandom = state; }

}  // namespace eng
