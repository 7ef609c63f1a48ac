#pragma once
// The cursor of an open attack drag: a child of the dragged unit that stands on the unit and turns smoothly
// towards the targeted unit's tile (when it is in the unit's normal attack range) or else the ground point
// under the finger. It listens to the field's attack target notices while it lives; another unit's drag
// ends it at once, its own drag's end after lingering a second.

#include <memory>

#include "assets/ManagedPrefab.h"
#include "battle/rules/FieldEventSystem.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleTile;
class IFieldObject;

// Marks the cursor's view asset; the cursor turns the object that carries it.
class AttackCursorView : public eng::ComponentT<AttackCursorView, eng::Behaviour> {};

class AttackCursor : public NUIBehaviour, public IFieldObjectEventHandler {
 public:
  enum class State : int { Aim = 0, Linger = 1 };
  static constexpr const char* kViewName = "attackcursor";
  static constexpr float kTileRate = 0.25f;
  static constexpr float kGroundRate = 0.1f;
  static constexpr float kLingerSeconds = 1.0f;

  // Registers with the field event system and loads the view, placed at the unit's actor position.
  AttackCursor(IBehaviour* parent, eng::Transform* transform, IFieldObject* attacker);
  ~AttackCursor() override;

  IFieldObject* attacker() const { return minion; }
  IFieldObject* minion = nullptr;
  eng::Ref<BattleTile> tile;
  eng::Vector3 targetPosition;
  eng::Vector3 targetVector;
  float angleRate = 0;

  AttackCursorView* view() const;
  // A unit stands on `tile`, at a hex distance from the minion's tile between 1 and its normal attack range
  // (the bounds swapped for a range below 1).
  bool IsValidTarget() const;

  void OnUpdateState() override;
  void OnKill() override;

  void OnBeginSkillTarget(const SkillTarget& /*target*/) override {}
  void OnSkillTarget(const SkillTarget& /*target*/) override {}
  void OnEndSkillTarget(const SkillTarget& /*target*/) override {}
  void OnBeginAttackTarget(const AttackTarget& target) override { Follow(target); }
  void OnAttackTarget(const AttackTarget& target) override { Follow(target); }
  void OnEndAttackTarget(const AttackTarget& target) override;

 private:
  void Follow(const AttackTarget& target);
  void Aim();

  std::unique_ptr<ManagedPrefab<AttackCursorView>> m_Cursor;
  bool m_Attached = false;
};

// "battle/field/utility/prefabs/attackcursor": a flat arrow pointing along its forward axis.
void RegisterAttackCursorLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
