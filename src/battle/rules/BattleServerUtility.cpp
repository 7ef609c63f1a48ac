/*
 * Decides whether an attacker may strike what stands on a tile, testing the enemy unit first and
 * then the enemy player.
 */
#include "battle/rules/BattleServerUtility.h"

namespace Vantor {

bool BattleServerUtility::IsAttackableTarget(const FieldObject& attacker, const std::optional<FieldObject>& tileObject,
                                             const std::optional<BattlePlayerData>& tilePlayer) {
  const auto action = static_cast<FieldObjAction>(attacker.CanAttack);
  // An attacker in the IsSummon state can pass here but fails the player test below.
  if (tileObject && tileObject->PlayerID != attacker.PlayerID && IsAttackableMinionStatus(action)) return true;
  return tilePlayer && tilePlayer->GetId() != attacker.PlayerID && IsAttackablePlayerStatus(action);
}

}  // namespace Vantor
