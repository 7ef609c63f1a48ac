#pragma once
// The fixed per-battle-type settings table. Only the columns the battle reads so far are held here.

#include "battle/rules/BattleConstDefines.h"
#include "core/app/ConstDefines.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

struct BattleTypeSetting {
  BattleConstDefines::BattleType type = BattleConstDefines::BattleType::Unknown;
  bool isStory = false;
  ConstDefines::DeckSelectPlace deckSelectPlace = ConstDefines::DeckSelectPlace::FREE;
  ScreenEffectType screenEffectType = ScreenEffectType::None;
  bool hasReward = false;  // the result screen may show a reward
};

class BattleTypeSettingUtility {
 public:
  // The row of the type. A type without a row (Tutorial, or a value outside the table) logs "NotFount:{0}"
  // and gives the Unknown row, so callers that read the row straight away stay safe.
  static const BattleTypeSetting& GetSetting(BattleConstDefines::BattleType type);
};

}  // namespace Vantor
