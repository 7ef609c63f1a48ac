#include "features/tutorial/TutorialManager.h"

#include <map>

#include "core/korvet/Format.h"

namespace Vantor {

std::string SubTutorialTypeExtension::GetPrefabName(SubTutorialType type) {
  static const std::map<int32_t, std::string> names = {
      {1, "UISubTutorial_Story"},        {2, "UISubTutorial_Practice"}, {3, "UISubTutorial_RankBattle"},
      {4, "UISubTutorial_FreeBattle"},   {5, "UISubTutorial_RoomBattle"}, {6, "UISubTutorial_DeckEdit"},
      {7, "UISubTutorial_CardList"},     {8, "UISubTutorial_Shop"},     {9, "UISubTutorial_DeckRecipe"},
      {10, "UISubTutorial_Ranking"},     {11, "UISubTutorial_Puzzle"},  {12, "UISubTutorial_Weekly"},
      {13, "UISubTutorial_Replay"},
  };
  if (auto it = names.find(static_cast<int32_t>(type)); it != names.end()) return it->second;
  return Korvet::Format("{0}", type);
}

}  // namespace Vantor
