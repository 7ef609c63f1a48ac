#pragma once
// The cursor of an open attack drag: a child of the dragged unit that listens to the field's attack
// target notices while it lives.

#include "battle/rules/FieldEventSystem.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class IFieldObject;

class AttackCursor : public NUIBehaviour, public IFieldObjectEventHandler {
 public:
  // Registers with the field event system.
  AttackCursor(IBehaviour* parent, eng::Transform* transform, IFieldObject* attacker);

  IFieldObject* attacker() const { return m_Attacker; }

  void OnKill() override;

  void OnBeginSkillTarget(const SkillTarget& /*target*/) override {}
  void OnSkillTarget(const SkillTarget& /*target*/) override {}
  void OnEndSkillTarget(const SkillTarget& /*target*/) override {}
  void OnBeginAttackTarget(const AttackTarget& /*target*/) override {}
  void OnAttackTarget(const AttackTarget& /*target*/) override {}
  void OnEndAttackTarget(const AttackTarget& /*target*/) override {}

 private:
  IFieldObject* m_Attacker = nullptr;
  bool m_Attached = false;
};

}  // namespace Vantor
