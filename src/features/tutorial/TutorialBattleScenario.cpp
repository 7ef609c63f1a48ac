/*
 * Holds the reply tables of the tutorial battles: each constructor hands the base class a map from
 * request index to an ordered list of file names. The index starts at 0 and reading a group does
 * not move it, so SetNextMessageIndex has to be called between two requests or the same group is
 * returned again. The factory at the end picks the table by battle index.
 */
#include "features/tutorial/TutorialBattleScenario.h"

namespace Vantor {

std::vector<std::string> TutorialBattleScenario::GetMessageFileList() const {
  // A lookup with find leaves the map unchanged when the index has no group. The list is returned
  // as a copy.
  auto it = messageFiles.find(m_MessageIndex);
  return it == messageFiles.end() ? std::vector<std::string>{} : it->second;
}

// At index 2 this battle returns five names, "11" to "12_n3"; at index 4 there is no group and the
// list is empty.
TutorialBattleScenario1::TutorialBattleScenario1(PlayerData::TTutorial tutorial)
    : TutorialBattleScenario(
          std::move(tutorial),
          {{0, {"0", "1"}},
           {1, {"2", "3", "3_n1", "3_n2", "3_n3", "3_n4", "3_n5", "4", "5", "6", "6_n1", "7", "8", "9", "10", "10_n1",
                "10_n2"}},
           {2, {"11", "12", "12_n1", "12_n2", "12_n3"}},
           {3, {"13", "14", "14_n1", "14_n2", "14_n3", "14_n4", "14_n5", "60"}}}) {}

// There is no "11" in this battle: "12" follows "10".
TutorialBattleScenario2::TutorialBattleScenario2(PlayerData::TTutorial tutorial)
    : TutorialBattleScenario(
          std::move(tutorial),
          {{0, {"0", "1"}},
           {1, {"2_n1", "2_n2", "2_n3", "2_n4", "2_n5", "2", "3", "4", "5", "6", "6_n1", "7", "8", "9", "10", "12",
                "12_n1"}},
           {2, {"13", "14", "15", "15_n1", "15_n2"}},
           {3, {"16", "16_n1"}},
           {4, {"17", "18", "18_n1"}},
           {5, {"19", "20", "21", "22", "23", "24", "25", "26", "27", "27_n1", "27_n2"}},
           {6, {"28", "29", "29_n1"}},
           {7, {"29_n2", "30", "30_n1", "31", "32"}}}) {}

// The position in a list sets the order, not the number in the name: "2_n1" and "2_n2" make up
// group 1, ahead of "2" in group 2.
TutorialBattleScenario3::TutorialBattleScenario3(PlayerData::TTutorial tutorial)
    : TutorialBattleScenario(std::move(tutorial), {{0, {"0", "1"}},
                                                   {1, {"2_n1", "2_n2"}},
                                                   {2, {"2", "3", "4", "5", "6", "6_n1", "7", "7_n1"}},
                                                   {3, {"8", "9", "10", "10_n1"}},
                                                   {4, {"11", "11_n1", "12", "12_n1"}},
                                                   {5, {"13", "14", "14_n1"}},
                                                   {6, {"15", "16", "16_n1"}},
                                                   {7, {"17", "18", "18_n1"}},
                                                   {8, {"19", "20", "20_n1"}},
                                                   {9, {"21", "21_n1", "21_n2", "22", "23"}}}) {}

// Names that share a number may be split between groups: "1" ends group 0 and "1_n1" opens group
// 1.
TutorialBattleScenario4::TutorialBattleScenario4(PlayerData::TTutorial tutorial)
    : TutorialBattleScenario(std::move(tutorial),
                             {{0, {"0", "1"}},
                              {1, {"1_n1", "2", "2_n1", "2_n2", "2_n3"}},
                              {2, {"3", "4", "5", "6", "7", "8", "8_n1", "8_n2", "8_n3", "8_n4", "8_n5"}},
                              {3, {"9", "9_n1"}},
                              {4, {"10", "10_n1", "10_n2", "11"}}}) {}

std::shared_ptr<TutorialBattleScenario> MakeTutorialBattleScenario(int32_t battleIndex, PlayerData::TTutorial tutorial) {
  switch (battleIndex) {
    case 1: return std::make_shared<TutorialBattleScenario1>(std::move(tutorial));
    case 2: return std::make_shared<TutorialBattleScenario2>(std::move(tutorial));
    case 3: return std::make_shared<TutorialBattleScenario3>(std::move(tutorial));
    case 4: return std::make_shared<TutorialBattleScenario4>(std::move(tutorial));
    // The pointer is null here, so the result has to be tested before use.
    default: return nullptr;
  }
}

}  // namespace Vantor
