/*
 * Checks how the newbie mission model chooses the sheet on display, separates missions achieved
 * just now from earlier ones, and wraps paging. The tests install a generated beginner table
 * through NewbieWorld, pass a hand-made result to Build and read the model's fields, some of them
 * also through the host's log. The world has to be created before Build, because the sheet count
 * comes from the table it installs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "features/home/HomeWorld.h"
#include "features/home/mission/MissionWorld.h"
#include "features/home/mission/NewbieMissionViewModel.h"

namespace newbie_model_test {

using Result = Vantor::NewbieMissionViewModel::Result;
using Vantor::NewbieMissionViewModel;

// A beginner table with `sheets` sheets of two positioned missions each (ids sheet*10+1 and +2).
struct NewbieWorld : home_test::HomeWorld {
  // Works on a copy of the base world's master set, so the other tables stay as they were and just
  // the beginner list is replaced. With sheets = 2 the ids are 11, 12, 21 and 22.
  explicit NewbieWorld(int sheets) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    std::vector<std::shared_ptr<MasterData::MNewbieMission>> rows;
    for (int sheet = 1; sheet <= sheets; ++sheet)
      for (int slot = 1; slot <= 2; ++slot) {
        auto row = std::make_shared<MasterData::MNewbieMission>();
        row->id = sheet * 10 + slot;
        row->sheet_no = sheet;
        row->position = slot;
        rows.push_back(row);
      }
    // The list goes in before Setup and the set is published last, so the manager receives it with
    // its new rows already set up.
    set->m_newbie_mission_list = rows;
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }
};

TEST(NewbieMissionViewModel, TheSheetShownAndTheNextSheetFollowTheCompletedSheets) {
  struct Case {
    const char* what;
    int sheets;
    int32_t completed;
    // An absent list and an empty one must lead to the same sheet, so both have a case.
    std::optional<std::vector<int32_t>> completeSheets;
    int32_t now;
    int32_t next;
  };
  // A sheet completed just now stays on display: completed 1 of 3 shows sheet 1 and names 2 as
  // next. With completed 0 the sheet after the listed ones is shown, so {2, 1} of 3 gives 3
  // although the list is out of order, and with both of 2 listed it stays at 2. Next is 0 when
  // nothing was just completed or no sheet follows.
  const std::vector<Case> cases = {
      {"nothing completed", 3, 0, std::nullopt, 1, 0},
      {"an empty list", 3, 0, std::vector<int32_t>{}, 1, 0},
      {"sheet 1 completed just now", 3, 1, std::vector<int32_t>{1}, 1, 2},
      {"the last sheet completed just now", 2, 2, std::vector<int32_t>{1, 2}, 2, 0},
      {"sheets 1 and 2 complete, a third in the table", 3, 0, std::vector<int32_t>{2, 1}, 3, 0},
      {"every sheet complete", 2, 0, std::vector<int32_t>{1, 2}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewbieWorld w(c.sheets);
    const auto result = mission_test::NewbieResult(std::nullopt, std::nullopt, c.completed, c.completeSheets);
    EXPECT_EQ(NewbieMissionViewModel::GetNowSheetNo(*result), c.now);
    EXPECT_EQ(NewbieMissionViewModel::GetNextSheetNo(*result), c.next);
    auto model = NewbieMissionViewModel::Build(result);
    EXPECT_EQ(model->currentSheetNo, c.now);
    EXPECT_EQ(model->sheetNoMax, c.sheets);
    EXPECT_TRUE(w.host.log().Contains("Disp currentSheetNo:" + std::to_string(c.now)));
  }
}

TEST(NewbieMissionViewModel, MissionsAchievedJustNowAreKeptApartFromThoseAchievedBefore) {
  NewbieWorld w(2);
  // Ids 11 and 12 stand in both lists. Build keeps the just-now ids in their given order and takes
  // them out of the other list, so {11, 21, 12} without {12, 11} leaves {21}.
  auto result = mission_test::NewbieResult(std::vector<int32_t>{12, 11}, std::vector<int32_t>{11, 21, 12}, 0, std::vector<int32_t>{});
  auto model = NewbieMissionViewModel::Build(result);
  EXPECT_EQ(model->newbieList, result);  // shared with the opener
  EXPECT_EQ(model->recievedIdList, (std::vector<int32_t>{12, 11}));
  EXPECT_EQ(model->clearedList, (std::vector<int32_t>{21}));
  EXPECT_TRUE(w.host.log().Contains("cleared:21"));
  EXPECT_FALSE(w.host.log().Contains("cleared:11"));
  // IsCleared accepts a just-now id while IsClearedBefore refuses it; the difference marks a
  // mission whose stamp is still to be presented.
  EXPECT_TRUE(model->IsCleared(11));
  EXPECT_FALSE(model->IsClearedBefore(11));
  EXPECT_TRUE(model->IsClearedBefore(21));
  EXPECT_FALSE(model->IsCompleteSheet(1));
  EXPECT_EQ(model->SpriteName(NewbieMissionViewModel::kTitleSprite), "ui_beginner_logo1");

  // Absent lists: nothing just now, nothing before, no sheet complete.
  auto bare = NewbieMissionViewModel::Build(mission_test::NewbieResult(std::nullopt, std::nullopt, 0, std::nullopt));
  EXPECT_TRUE(bare->recievedIdList.empty());
  EXPECT_TRUE(bare->clearedList.empty());
  EXPECT_FALSE(bare->IsCompleteSheet(1));
  EXPECT_FALSE(bare->IsCleared(11));
}

TEST(NewbieMissionViewModel, PagingWrapsIntoTheSheetsOfTheTable) {
  NewbieWorld w(3);
  auto model = NewbieMissionViewModel::Build(mission_test::NewbieResult(std::nullopt, std::nullopt, 0, std::nullopt));
  struct Case {
    int32_t current;
    int32_t step;
    int32_t page;
  };
  for (const Case& c : {Case{1, 1, 2}, Case{3, 1, 1}, Case{1, -1, 3}, Case{2, -1, 1}}) {
    // Setting the sheet directly keeps the cases independent of each other. From sheet 3 a step of
    // 1 passes the last sheet and gives 1; from sheet 1 a step of -1 falls below the first and
    // gives 3.
    model->currentSheetNo = c.current;
    EXPECT_EQ(model->PageFrom(c.step), c.page) << c.current << " " << c.step;
  }
  // An empty table pages nowhere.
  NewbieMissionViewModel none;
  // This model never went through Build, and the result is still a usable sheet number, 1 and not
  // 0.
  EXPECT_EQ(none.PageFrom(1), 1);
}

}  // namespace newbie_model_test
