#pragma once
// Frame-rate meter: its owner calls Update() once per frame; the rate is averaged over about one second
// (the first call measures at once). Frames without scaled time (time scale 0) are not counted.

#include <cstdint>

namespace Korvet {

class nsFps {
 public:
  void Update();
  float GetFPS() const { return m_fps; }

 private:
  float m_fps = 0;
  float m_updateInterval = 1.0f;
  float m_accumulated = 0;
  float m_timeUntilNextInterval = 0;
  int32_t m_numFrames = 0;
};

}  // namespace Korvet
