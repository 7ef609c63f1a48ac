#pragma once
// The attack rules the client checks before it asks the battle server; the server still decides.

#include <optional>

#include "battle/rules/BattlePlayerData.h"
#include "battle/rules/FieldObject.h"

namespace Vantor {

class BattleServerUtility {
 public:
  static bool IsAttackableMinionStatus(FieldObjAction a) {
    return a == FieldObjAction::IsSummon || a == FieldObjAction::CanAttack;
  }
  static bool IsAttackablePlayerStatus(FieldObjAction a) { return a == FieldObjAction::CanAttack; }
  // What stands on the tile: its unit record, and for a player tile that player's data.
  static bool IsAttackableTarget(const FieldObject& attacker, const std::optional<FieldObject>& tileObject,
                                 const std::optional<BattlePlayerData>& tilePlayer);
};

}  // namespace Vantor
