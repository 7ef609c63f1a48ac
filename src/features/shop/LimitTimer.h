#pragma once
// A text counting down, on the server clock, to the end of an offer: days, hours and minutes left, or the
// end text. It stops refreshing once the end has passed, so the end text shows only when it is set up
// (or started) again after the end.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "ui/widgets/ServerClockCountdown.h"

namespace Vantor {

class LimitTimer : public eng::ComponentT<LimitTimer, ServerClockCountdown> {
 public:
  // `format` has three places: {0} whole days, {1} hours and {2} minutes (two digits each). The object
  // shows only when `timeAtUnix` is not 0 (no limit).
  void Setup(std::string format, std::string endText, int64_t timeAtUnix);

  // The text for `now`: the end text once the end is earlier, else the span left in `format`.
  static std::string TextAt(const std::string& format, const std::string& endText, int64_t timeAtUnix, int64_t now);

  std::string m_EndText;

 protected:
  float RefreshInterval() const override { return 1.0f; }
  void Refresh() override;
};

}  // namespace Vantor
