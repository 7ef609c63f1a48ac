#pragma once
// The field's own notices, beside the battle event hub: which field object the pointer hovers (cast every
// frame into the 3D field with the field's ray caster), and the begin, every frame and end of a skill or
// attack target choice, broadcast to the registered field-object handlers. One per battle scene, reached
// through instance().

#include <memory>
#include <vector>

#include "battle/rules/AttackTarget.h"
#include "battle/rules/InterfaceRef.h"
#include "battle/rules/SkillTarget.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Raycaster.h"
#include "platform/engine/ui/physics/PhysicsRaycaster.h"

namespace Vantor {

// The field objects that follow a target choice: the field, tiles, units, relics, avatars, the attack
// cursor.
class IFieldObjectEventHandler {
 public:
  virtual ~IFieldObjectEventHandler() = default;
  virtual void OnBeginSkillTarget(const SkillTarget& target) = 0;
  virtual void OnSkillTarget(const SkillTarget& target) = 0;
  virtual void OnEndSkillTarget(const SkillTarget& target) = 0;
  virtual void OnBeginAttackTarget(const AttackTarget& target) = 0;
  virtual void OnAttackTarget(const AttackTarget& target) = 0;
  virtual void OnEndAttackTarget(const AttackTarget& target) = 0;
};

// A component under the pointer's hover (tile animations, unit facades).
class IFieldPointerEventHandler {
 public:
  virtual ~IFieldPointerEventHandler() = default;
  virtual void OnPointerEnter() = 0;
  // Still under the pointer, once per frame.
  virtual void OnPointer() = 0;
  virtual void OnPointerExit() = 0;
};

class FieldEventSystem : public eng::ComponentT<FieldEventSystem, eng::Behaviour> {
 public:
  using OnFieldObjectEvent = eng::ui::Event<IFieldPointerEventHandler*>;

  FieldEventSystem() = default;
  // A copy starts without handlers, selection or ray caster.
  FieldEventSystem(const FieldEventSystem&) = default;

  // The live event system, or none.
  static FieldEventSystem* instance() { return s_Instance; }

  // A handler already registered is refused (assertion "2重登録の禁止").
  void Add(IFieldObjectEventHandler* handler);
  void Remove(IFieldObjectEventHandler* handler);
  bool Contains(const IFieldObjectEventHandler* handler) const;

  // Nothing without a live event system, for a target without invoker, or for none.
  static void SendBeginSkillTarget(const SkillTarget* target);
  static void SendSkillTarget(const SkillTarget* target);
  static void SendEndSkillTarget(const SkillTarget* target);
  // Nothing without a live event system.
  static void SendBeginAttackTarget(const AttackTarget& target);
  static void SendAttackTarget(const AttackTarget& target);
  static void SendEndAttackTarget(const AttackTarget& target);

  eng::physics::PhysicsRaycaster* rayCaster() const { return m_RayCaster.get(); }
  void SetRayCaster(eng::physics::PhysicsRaycaster* caster) { m_RayCaster = caster; }
  // The handler the pointer is over, or none.
  IFieldPointerEventHandler* selected() const { return m_Selected->get(); }

  // Raised with the newly entered handler.
  eng::Fresh<OnFieldObjectEvent> onPointerEnter;
  // Raised when the selected handler is left (not when a press takes the hover away).
  eng::Fresh<eng::ui::Event<>> onPointerExit;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  // The hover walk.
  void OnFrameUpdate() override;

 private:
  template <class F>
  void Broadcast(F&& call);
  void LeaveSelected(bool raise);
  static IFieldPointerEventHandler* HandlerOn(eng::SceneObject* object);

  static inline FieldEventSystem* s_Instance = nullptr;

  eng::Transient<std::vector<InterfaceRef<IFieldObjectEventHandler>>> m_Handlers;
  eng::Transient<InterfaceRef<IFieldPointerEventHandler>> m_Selected;
  eng::Transient<std::vector<eng::ui::RaycastResult>> m_RaycastResults;
  eng::Transient<std::unique_ptr<eng::ui::PointerEventData>> m_EventData;
  eng::Fresh<eng::Ref<eng::physics::PhysicsRaycaster>> m_RayCaster;
};

// How field objects join and leave the live event system.
struct FieldObjectEventHandlerExtension {
  // Without a live event system an assertion "EventSystemが見つかりません" and nothing else.
  static void AttachEventSystem(IFieldObjectEventHandler* handler);
  static void DetachEventSystem(IFieldObjectEventHandler* handler);
};

}  // namespace Vantor
