#include "features/shop/LimitTimer.h"

#include <algorithm>
#include <cmath>

#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

void LimitTimer::Setup(std::string format, std::string endText, int64_t timeAtUnix) {
  m_TextFormat = std::move(format);
  m_EndText = std::move(endText);
  m_TimeAtUnix = timeAtUnix;
  sceneObject().SetActive(m_TimeAtUnix != 0);
  Refresh();
}

std::string LimitTimer::TextAt(const std::string& format, const std::string& endText, int64_t timeAtUnix,
                               int64_t now) {
  if (timeAtUnix < now) return endText;
  const int64_t left = timeAtUnix - now;
  return Korvet::Format(format, left / 86400, Korvet::Format("{0:D2}", (left / 3600) % 24),
                        Korvet::Format("{0:D2}", (left / 60) % 60));
}

void LimitTimer::OnFrameUpdate() {
  if (m_TimeAtUnix < TimeData::NowTimestamp()) return;
  second = std::max(0.0f, second + eng::Time::deltaTime());
  if (second >= 1.0f) {
    second = std::fmod(second, 1.0f);
    Refresh();
  }
}

void LimitTimer::Refresh() {
  if (eng::ui::Text* label = m_Text.get())
    label->SetText(TextAt(m_TextFormat, m_EndText, m_TimeAtUnix, TimeData::NowTimestamp()));
}

}  // namespace Vantor
