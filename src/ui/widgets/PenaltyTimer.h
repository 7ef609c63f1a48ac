#pragma once
// A text counting down to the end of a time penalty on the server clock; off once the end has passed.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/core/Component.h"
#include "ui/widgets/ServerClockCountdown.h"

namespace Vantor {

class CommonActionLimitViewItem;

class PenaltyTimer : public eng::ComponentT<PenaltyTimer, ServerClockCountdown> {
 public:
  // Stores both, shows the object exactly when `timeAtUnix` is not 0, and refreshes the text.
  void Setup(std::string format, int64_t timeAtUnix) { Start(std::move(format), timeAtUnix); }

  const std::string& textFormat() const { return m_TextFormat; }
  void SetTextFormat(std::string value) { m_TextFormat = std::move(value); }
  int64_t timeAtUnix() const { return m_TimeAtUnix; }
  void SetTimeAtUnix(int64_t value) { m_TimeAtUnix = value; }
  eng::ui::Text* text() const { return m_Text.get(); }

  // Seconds as "hh:mm:ss" with the total hours (two digits at least).
  static std::string FormatRemaining(int64_t seconds);

 protected:
  float RefreshInterval() const override { return 0.5f; }
  void OnEnded() override;
  void Refresh() override;
};

// Whether the timer is there, active and enabled: a penalty is running.
bool IsPenaltyRunning(const PenaltyTimer* timer);
// Greys the button's grey-scale group (when it has one) exactly while the penalty runs.
void GreyWhilePenalty(const PenaltyTimer* timer, CommonActionLimitViewItem* button);

}  // namespace Vantor
