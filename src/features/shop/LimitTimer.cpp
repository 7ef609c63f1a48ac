/*
 * Turns the seconds left until an end time into a days, hours and minutes text and puts it on the
 * label.
 */
#include "features/shop/LimitTimer.h"

#include <utility>

#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"

namespace Vantor {

void LimitTimer::Setup(std::string format, std::string endText, int64_t timeAtUnix) {
  m_EndText = std::move(endText);
  Start(std::move(format), timeAtUnix);
}

// With 90061 seconds left the three places get 1, 01 and 01. At the exact end second they get 0,
// 00 and 00; the end text comes one second later.
std::string LimitTimer::TextAt(const std::string& format, const std::string& endText, int64_t timeAtUnix,
                               int64_t now) {
  if (timeAtUnix < now) return endText;
  const int64_t left = timeAtUnix - now;
  return Korvet::Format(format, left / 86400, Korvet::Format("{0:D2}", (left / 3600) % 24),
                        Korvet::Format("{0:D2}", (left / 60) % 60));
}

void LimitTimer::Refresh() {
  if (eng::ui::Text* label = m_Text.get())
    label->SetText(TextAt(m_TextFormat, m_EndText, m_TimeAtUnix, TimeData::NowTimestamp()));
}

}  // namespace Vantor
