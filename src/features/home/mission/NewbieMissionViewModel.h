#pragma once
// What the beginner mission screen shows of one "mission/newbie_list" result: the missions achieved just
// now (stamped in front of the player) apart from those achieved before, the sheet on display and the
// number of sheets, and the sheet's sprite names.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/MissionNewbieList.h"

namespace Vantor {

struct NewbieMissionViewModel {
  using Result = ConnectionDatas::MissionNewbieList::Result;

  static constexpr const char* kTitleSprite = "ui_beginner_logo{0}";
  static constexpr const char* kWindowFrameSprite = "ui_beginner_edgeblur{0}";
  static constexpr const char* kBackgroundSprite = "ui_beginner_bg{0}";
  static constexpr const char* kCompleteRewardSprite = "complete_reward{0}";

  // Shared with the opener, which clears its just-now parts once they have been shown.
  std::shared_ptr<Result> newbieList;
  std::vector<int32_t> recievedIdList;
  std::vector<int32_t> clearedList;
  int32_t currentSheetNo = 1;
  int32_t sheetNoMax = 0;

  static std::shared_ptr<NewbieMissionViewModel> Build(std::shared_ptr<Result> result);
  // The sheet completed by this result, else the one after the last completed sheet while the master
  // table has it, else that last one; 1 before any.
  static int32_t GetNowSheetNo(const Result& result);
  // The sheet that opens after the one completed just now; 0 when none was, or there is no next sheet.
  static int32_t GetNextSheetNo(const Result& result);
  static bool HasSheet(int32_t sheetNo);

  bool IsCompleteSheet(int32_t sheetNo) const;
  // Achieved before this result.
  bool IsClearedBefore(int32_t missionId) const;
  // Achieved, before or just now.
  bool IsCleared(int32_t missionId) const;
  // The sheet `currentSheetNo` + `step`, wrapped into 1 … sheetNoMax.
  int32_t PageFrom(int32_t step) const;
  std::string SpriteName(const char* pattern) const;
};

}  // namespace Vantor
