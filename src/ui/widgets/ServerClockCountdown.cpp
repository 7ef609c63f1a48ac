/*
 * Drives a countdown from the server clock, while frame time only paces the text updates.
 */
#include "ui/widgets/ServerClockCountdown.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/korvet/TimeData.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

void ServerClockCountdown::Start(std::string format, int64_t timeAtUnix) {
  m_TextFormat = std::move(format);
  m_TimeAtUnix = timeAtUnix;
  sceneObject().SetActive(m_TimeAtUnix != 0);
  Refresh();
}

void ServerClockCountdown::OnFrameUpdate() {
  if (m_TimeAtUnix < TimeData::NowTimestamp()) {
    OnEnded();
    return;
  }
  const float interval = RefreshInterval();
  second = std::max(0.0f, second + eng::Time::deltaTime());
  if (second >= interval) {
    // Keeps the remainder so the pace does not drift: at an interval of 1, 1.15 leaves 0.15. A
    // long frame still refreshes only once.
    second = std::fmod(second, interval);
    Refresh();
  }
}

}  // namespace Vantor
