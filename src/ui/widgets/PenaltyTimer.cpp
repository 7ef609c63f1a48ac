#include "ui/widgets/PenaltyTimer.h"

#include <algorithm>
#include <cmath>

#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

namespace {
constexpr float kRefreshInterval = 0.5f;
}

void PenaltyTimer::Setup(std::string format, int64_t timeAtUnix) {
  m_TextFormat = std::move(format);
  m_TimeAtUnix = timeAtUnix;
  sceneObject().SetActive(m_TimeAtUnix != 0);
  Refresh();
}

std::string PenaltyTimer::FormatRemaining(int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  // Total hours: a penalty of more than a day must not read as its last day only.
  return Korvet::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

void PenaltyTimer::OnFrameUpdate() {
  if (m_TimeAtUnix < TimeData::NowTimestamp()) {
    sceneObject().SetActive(false);
    return;
  }
  second = std::max(0.0f, second + eng::Time::deltaTime());
  if (second >= kRefreshInterval) {
    second = std::fmod(second, kRefreshInterval);
    Refresh();
  }
}

void PenaltyTimer::Refresh() {
  const int64_t now = TimeData::NowTimestamp();
  eng::ui::Text* label = m_Text.get();
  if (m_TimeAtUnix < now || !label) return;
  label->SetText(Korvet::Format(m_TextFormat, FormatRemaining(m_TimeAtUnix - now)));
}

}  // namespace Vantor
