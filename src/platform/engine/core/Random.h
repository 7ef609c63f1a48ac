#pragma once
// The engine's random generator: xorshift128 over 32-bit words, so the same seed gives the same
// sequence on every platform and compiler.

#include <cstdint>

#include "platform/engine/core/Math.h"

namespace eng {

class RandomState {
 public:
  struct State {
    std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  };

  explicit RandomState(std::uint32_t seed = 0) { InitState(seed); }

  // s0 = seed, each next word = 1812433253 * previous + 1.
  void InitState(std::uint32_t seed);
  State state() const { return state_; }
  void SetState(State s) { state_ = s; }

  std::uint32_t NextUInt();
  // [0, 1], both ends included (23 random bits / (2^23 - 1)).
  float value();
  // [min, max], both ends included.
  float Range(float min, float max);
  // [min, max): max excluded; min when they are equal; (max, min] when max < min.
  int Range(int min, int max);
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  // Uniformly distributed rotation.
  Quaternion rotation();

 private:
  State state_;
};

// Static facade over the current engine's generator. With no engine generator wired, a
// process-wide fallback instance is used.
class Random {
 public:
  static void InitState(int seed) { current().InitState(static_cast<std::uint32_t>(seed)); }
  static RandomState::State state() { return current().state(); }
  static void SetState(RandomState::State s) { current().SetState(s); }
  static float value() { return current().value(); }
  static float Range(float min, float max) { return current().Range(min, max); }
  static int Range(int min, int max) { return current().Range(min, max); }
  static Vector2 insideUnitCircle() { return current().insideUnitCircle(); }
  static Vector3 insideUnitSphere() { return current().insideUnitSphere(); }
  static Vector3 onUnitSphere() { return current().onUnitSphere(); }
  static Quaternion rotation() { return current().rotation(); }

  static RandomState& current();
  // The engine sets its own generator here (nullptr returns to the fallback). Main thread only.
  static void SetCurrent(RandomState* state);
};

}  // namespace eng
