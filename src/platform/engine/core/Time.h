#pragma once

#include <cstdint>

namespace eng {

// One engine's clock values (Engine::time()); read through the eng::Time facade.
struct TimeState {
  float deltaTime = 0.0f;          // frame delta: min(real delta, maximumDeltaTime) * timeScale
  float unscaledDeltaTime = 0.0f;  // real delta of the frame, uncapped
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0.0;          // game time at the start of this frame
  double fixedTime = 0.0;     // game time of the last fixed step
  double unscaledTime = 0.0;  // sum of the real deltas
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  int64_t endOfFrameCount = 0;
  bool inFixedStep = false;
};

// Facade over the current engine (zeros without one). Inside a fixed step deltaTime() answers the fixed
// step and time() the fixed time.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float time();
  static double timeAsDouble();
  static float fixedTime();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values become 0
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static bool inFixedStep();
};

}  // namespace eng
