#include "core/korvet/nsFps.h"

#include "platform/engine/core/Time.h"

namespace Korvet {

void nsFps::Update() {
  const float dt = eng::Time::deltaTime();
  // Without scaled time the frame's own rate is undefined.
  if (!(dt > 0)) return;
  m_timeUntilNextInterval -= dt;
  m_accumulated += eng::Time::timeScale() / dt;
  ++m_numFrames;
  if (m_timeUntilNextInterval <= 0) {
    m_fps = m_accumulated / static_cast<float>(m_numFrames);
    m_timeUntilNextInterval = m_updateInterval;
    m_accumulated = 0;
    m_numFrames = 0;
  }
}

}  // namespace Korvet
