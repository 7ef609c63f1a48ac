#include "battle/screen/BattleTimerPresenter.h"

#include <algorithm>
#include <cstdint>

#include "core/korvet/TimeData.h"

namespace Vantor {

void BattleTimerPresenter::SetTimer(int64_t timestamp, bool force) {
  forced = force;
  if (timestamp < 1) {
    endTime = 0;
    return;
  }
  endTime = timestamp;
  const int64_t left = timestamp - TimeData::NowTimestamp();
  if (force || left < dispTime) dispTime = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

int32_t BattleTimerPresenter::GetTimer(int64_t end) {
  if (end < 1) return 0;
  const int64_t left = end - TimeData::NowTimestamp();
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

bool BattleTimerPresenter::IsOpenCountType(int32_t timer, int32_t dispTime) {
  if (timer <= AttentionLimitTime) return timer < dispTime;
  if (timer <= NormalLimitTime) return dispTime > NormalLimitTime;
  return false;
}

}  // namespace Vantor
