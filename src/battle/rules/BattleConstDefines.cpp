/*
 * Maps reward colours to fixed RGBA values and answers questions about a battle type by reading
 * one field of its settings row.
 */
#include "battle/rules/BattleConstDefines.h"

#include <map>

#include "battle/rules/BattleTypeSettingUtility.h"

namespace Vantor {

eng::Color32 BattleConstDefines::Get(BattleRewardColor color) {
  // Built on the first call and reused by later ones.
  static const std::map<BattleRewardColor, eng::Color32> table = {
      {BattleRewardColor::Red, eng::Color32(255, 89, 89, 255)},
      {BattleRewardColor::Green, eng::Color32(166, 255, 0, 255)},
      {BattleRewardColor::Gold, eng::Color32(255, 217, 77, 255)},
  };
  const auto it = table.find(color);
  // A value outside the table, such as one cast from a number, gives a default-constructed colour.
  return it != table.end() ? it->second : eng::Color32();
}

bool BattleConstDefines::IsStory(BattleType type) { return BattleTypeSettingUtility::GetSetting(type).isStory; }

ConstDefines::DeckSelectPlace BattleConstDefines::ToSelectPlace(BattleType type) {
  return BattleTypeSettingUtility::GetSetting(type).deckSelectPlace;
}

ScreenEffectType BattleConstDefines::ToChangeScreenEffectType(BattleType type) {
  return BattleTypeSettingUtility::GetSetting(type).screenEffectType;
}

}  // namespace Vantor
