/*
 * Builds the missions screen's state for one tab, with zero waiting rewards for each kind and the
 * daily change permission worked out at construction.
 */
#include "features/home/mission/MissionViewModel.h"

#include "core/korvet/TimeData.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor {

MissionViewModel::MissionViewModel(MissionType type)
    : missionType(type),
      canReceiveMissionNumDic{{MissionType::MISSION, 0}, {MissionType::ACHIEVEMENT, 0}, {MissionType::EVENT, 0}} {
  SetupCanCange();
}

void MissionViewModel::SetupCanCange() {
  const auto player = PlayerDataManager::PlayerDataSet();
  const auto status = player ? player->GetDailyMissionStatus() : nullptr;
  if (!status) {
    canChange = true;
    return;
  }
  const TimeData now = TimeData::CreateTimeDataFromNow();
  const TimeData skipped = TimeData::CreateTimeData(static_cast<int64_t>(status->skipped_at_unix));
  // Compares calendar days, not elapsed time: skipped at 23:59, a change is allowed again at
  // 00:00.
  canChange = !(now.Year == skipped.Year && now.Month == skipped.Month && now.Day == skipped.Day);
}

}  // namespace Vantor
