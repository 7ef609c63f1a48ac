#pragma once
// The board's rule keeper: the checks and requests a unit on the field asks of it.

#include <cstdint>

#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

class FieldPermanent;
class IFieldObject;

class BattleFieldManager : public NUIBehaviour {
 public:
  enum class NormalAttackTargetType : int32_t { None = 0, Minion = 1, Player = 2, MinionAndPlayer = 3 };
  enum class NotificationType : int32_t { CardNoUse = 0, CardManaShort = 1, NoAction = 9 };

  BattleFieldManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  // Which kinds of opponent targets the unit could attack now.
  virtual NormalAttackTargetType GetNormalAttackTargetType(const FieldPermanent& /*unit*/) const {
    return NormalAttackTargetType::None;
  }
  // Whether `unit` may attack `target`; with notification a refusal is told to the player.
  virtual bool CanNormalAttack(const IFieldObject& /*unit*/, const IFieldObject& /*target*/,
                               bool /*withNotification*/) {
    return false;
  }
  // Sends the unit's attack on `target`; dropPosition is (tile x, tile y, 0).
  virtual void OnMinionPlayExec(IFieldObject& /*src*/, IFieldObject& /*target*/, eng::Vector3 /*dropPosition*/) {}
  virtual void ShowNotification(NotificationType /*type*/) {}
};

}  // namespace Vantor
