#pragma once
// The fixed per-battle-type settings table: what each kind of battle is fought with, how the screens change
// into it and what its result screen offers. Built once, at first use, and never changed.

#include <map>
#include <string>

#include "battle/rules/BattleConstDefines.h"
#include "core/app/ConstDefines.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

struct BattleTypeSetting {
  BattleConstDefines::BattleType type = BattleConstDefines::BattleType::Unknown;
  bool isStory = false;
  bool useMyDeck = false;  // fought with one of the player's decks, checked before matching
  ConstDefines::DeckSelectPlace deckSelectPlace = ConstDefines::DeckSelectPlace::FREE;
  ScreenEffectType screenEffectType = ScreenEffectType::None;
  bool hasReward = false;  // the result screen may show a reward
  bool hasPlayerPoint = false;
  bool hasRatingPoint = false;
  bool enableDeckSelect = false;
  bool enableRematch = false;
  std::string rematchText;  // fight-again label after a loss
  std::string nextText;     // fight-again label after a win
  std::string homeBackText;
};

class BattleTypeSettingUtility {
 public:
  // The row of the type. A type without a row (Tutorial, or a value outside the table) logs "NotFount:{0}"
  // and gives the Unknown row, so callers that read the row straight away stay safe.
  static const BattleTypeSetting& GetSetting(BattleConstDefines::BattleType type);

  // A new table with its labels in the current language; the one GetSetting serves is made by it once.
  static std::map<int32_t, BattleTypeSetting> BuildMemory();
};

}  // namespace Vantor
