/*
 * Turns one mission list result and the master table into what the screen shows. Build picks the
 * sheet and splits the achieved missions into just-now and earlier ones, which the queries then
 * read. The result is shared and not copied, so IsCleared and IsCompleteSheet follow later changes
 * to it, while the two id lists and the sheet number stay as they were built.
 */
#include "features/home/mission/NewbieMissionViewModel.h"

#include <algorithm>
#include <utility>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor {

namespace {

bool Contains(const std::optional<std::vector<int32_t>>& list, int32_t value) {
  return list && std::find(list->begin(), list->end(), value) != list->end();
}

// The highest sheet number, not a count of sheets; 0 when the table is missing or empty.
int32_t GreatestSheetOfTable() {
  auto master = MasterDataManager::MasterDataSet();
  int32_t most = 0;
  if (master && master->m_newbie_mission_list)
    for (const auto& row : *master->m_newbie_mission_list)
      if (row) most = std::max(most, row->sheet_no);
  return most;
}

}  // namespace

bool NewbieMissionViewModel::HasSheet(int32_t sheetNo) {
  auto master = MasterDataManager::MasterDataSet();
  return master && !master->GetNewbieMissionList(sheetNo).empty();
}

int32_t NewbieMissionViewModel::GetNowSheetNo(const Result& result) {
  if (result.completed_sheet_no > 0) return result.completed_sheet_no;
  if (!result.complete_sheet_no_list || result.complete_sheet_no_list->empty()) return 1;
  // Takes the greatest number, so the list need not be in order: {2, 1} gives 2, then sheet 3 if
  // the table has it and otherwise 2 again.
  const int32_t last = *std::max_element(result.complete_sheet_no_list->begin(), result.complete_sheet_no_list->end());
  return HasSheet(last + 1) ? last + 1 : last;
}

int32_t NewbieMissionViewModel::GetNextSheetNo(const Result& result) {
  if (result.completed_sheet_no <= 0) return 0;
  return HasSheet(result.completed_sheet_no + 1) ? result.completed_sheet_no + 1 : 0;
}

std::shared_ptr<NewbieMissionViewModel> NewbieMissionViewModel::Build(std::shared_ptr<Result> result) {
  auto model = std::make_shared<NewbieMissionViewModel>();
  // A null result becomes an empty one, so a built model has a newbieList and starts on sheet 1.
  model->newbieList = result ? std::move(result) : std::make_shared<Result>();
  const Result& list = *model->newbieList;
  model->recievedIdList = list.recieved_ids.value_or(std::vector<int32_t>{});
  model->sheetNoMax = GreatestSheetOfTable();
  model->currentSheetNo = GetNowSheetNo(list);
  Debug::Log(Korvet::Format("Disp currentSheetNo:{0}", model->currentSheetNo));
  if (list.cleared_ids)
    for (int32_t id : *list.cleared_ids) {
      // Keeps the just-now missions out: cleared_ids {3, 5, 8} with recieved_ids {8} leaves
      // clearedList {3, 5}.
      if (std::find(model->recievedIdList.begin(), model->recievedIdList.end(), id) != model->recievedIdList.end())
        continue;
      model->clearedList.push_back(id);
      Debug::Log(Korvet::Format("cleared:{0}", id));
    }
  return model;
}

bool NewbieMissionViewModel::IsCompleteSheet(int32_t sheetNo) const {
  return newbieList && Contains(newbieList->complete_sheet_no_list, sheetNo);
}

bool NewbieMissionViewModel::IsClearedBefore(int32_t missionId) const {
  return std::find(clearedList.begin(), clearedList.end(), missionId) != clearedList.end();
}

bool NewbieMissionViewModel::IsCleared(int32_t missionId) const {
  return newbieList && Contains(newbieList->cleared_ids, missionId);
}

int32_t NewbieMissionViewModel::PageFrom(int32_t step) const {
  if (sheetNoMax < 1) return 1;
  // The upper bound is exclusive, hence the + 1. With three sheets, a step of 1 from sheet 3 gives
  // 4 and wraps to 1, and a step of -1 from sheet 1 gives 0 and wraps to 3.
  return Korvet::nsNumExtension::CalLimitLoop(currentSheetNo + step, 1, sheetNoMax + 1);
}

std::string NewbieMissionViewModel::SpriteName(const char* pattern) const {
  return Korvet::Format(pattern, currentSheetNo);
}

}  // namespace Vantor
