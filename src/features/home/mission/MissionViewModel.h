#pragma once
// The state of the missions screen: the tab shown with its rows, the waiting rewards per kind, whether a
// daily mission may be changed now, and whether an empty list shows its notice.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "features/home/MissionType.h"
#include "features/home/mission/IMissionModel.h"

namespace Vantor {

class MissionViewModel {
 public:
  explicit MissionViewModel(MissionType type);

  // True unless the daily mission status says a change was made on today's server-calendar day (UTC+8);
  // true without a status.
  void SetupCanCange();

  std::optional<std::vector<MissionModelPtr>> missionModels;
  MissionType missionType = MissionType::NONE;
  std::map<MissionType, int32_t> canReceiveMissionNumDic;
  bool canChange = false;
  bool noItem = false;
};

}  // namespace Vantor
