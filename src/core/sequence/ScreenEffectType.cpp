/*
 * Maps effect values to text: a ScreenEffectType to its member name, and a TransitionEffectType to
 * the name of its view asset. Both lookups use a table built on the first call and only read
 * afterwards, and both still return a string for a value the table lacks.
 */
#include "core/sequence/ScreenEffectType.h"

#include <map>

#include "core/korvet/Debug.h"

namespace Vantor {

std::string ScreenEffectTypeExtension::GetName(ScreenEffectType type) {
  // Filled from the enumeration's name table, so a member added there is found here without a
  // further edit.
  static const std::map<int32_t, std::string> dist = [] {
    std::map<int32_t, std::string> table;
    for (const auto& entry : NameTable(ScreenEffectType{}))
      table.emplace(static_cast<int32_t>(entry.value), std::string(entry.name));
    return table;
  }();
  auto it = dist.find(static_cast<int32_t>(type));
  // A value such as 15, one past TransitionTitle, comes back as "15".
  return it != dist.end() ? it->second : std::to_string(static_cast<int32_t>(type));
}

std::string TransitionEffectTypeUtility::GetUIPath(TransitionEffectType type) {
  // Kept by hand: a new transition kind needs its own entry here, or it trips the assert below.
  static const std::map<TransitionEffectType, std::string> uiPaths = {
      {TransitionEffectType::Base, "UITransition"},
      {TransitionEffectType::SingleStory, "UITransitionSingleStory"},
      {TransitionEffectType::SinglePractice, "UITransitionSinglePractice"},
      {TransitionEffectType::BattleRank, "UITransitionBattleRank"},
      {TransitionEffectType::BattleFree, "UITransitionBattleFree"},
      {TransitionEffectType::BattleRoom, "UITransitionBattleRoom"},
      {TransitionEffectType::DeckRecipe, "UITransitionDeckRecipe"},
      {TransitionEffectType::DeckOrgan, "UITransitionDeckOrgan"},
      {TransitionEffectType::DeckCard, "UITransitionDeckCard"},
      {TransitionEffectType::ShopSupply, "UITransitionShopSupply"},
      {TransitionEffectType::ShopCard, "UITransitionShopCard"},
      {TransitionEffectType::ShopCrystal, "UITransitionShopCrystal"},
      {TransitionEffectType::Title, "UITransitionTitle"},
  };
  auto it = uiPaths.find(type);
  Debug::Assert(it != uiPaths.end(), "UIパス追加忘れ");
  // Tested again so that, should the assert return, a missing kind gives an empty string and the
  // end iterator is not dereferenced.
  return it != uiPaths.end() ? it->second : std::string();
}

}  // namespace Vantor
