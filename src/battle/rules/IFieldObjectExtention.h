#pragma once
// Operations every unit object gets on top of its interface.

#include "battle/flow/AffectedSkill.h"
#include "battle/flow/BattleRecord.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"

namespace eng {
class Camera;
}

namespace Vantor {

class FieldBuffOwner;

struct IFieldObjectExtention {
  // The CanUseSkill of the unit's record; false without one.
  static bool CanUseSkill(const IFieldObject& unit);
  // The same field type and uid.
  static bool Equals(const ISkillInvoker& invoker, const IFieldObject& unit) {
    return invoker.GetFieldType() == unit.GetFieldType() && invoker.GetUID() == unit.GetUID();
  }
  static bool IsPermanent(const IFieldObject& unit);
  static bool IsPlayerOrMinion(const IFieldObject& unit);
  // A minion faces the target's column: Left when it lies to the left, Right to the right, its default
  // direction in the same column. Other field types are left as they are.
  static void SetTargetDir(IFieldObject& unit, const IFieldObject& target);
  // Makes the buffs match the server's list: one buff per effect whose skill type shows one, keyed by the
  // effect's Sid; buffs that stay are kept as they are. No list (or an empty one) clears them all. New
  // buffs' billboards face `camera` when one is given (the field camera).
  static void UpdateBuffEffects(IFieldObject& unit, FieldBuffOwner* buffOwner,
                                const BattleRecordArray<AffectedSkill>& affectedSkills, eng::Camera* camera = nullptr);
};

}  // namespace Vantor
