/*
 * Broadcasts target choices to the registered handlers and tracks which pointer handler is
 * hovered. The static Send methods go through the one live instance to Broadcast, which tolerates
 * handlers that join or leave during a notice. Each frame a ray cast finds the front-most handler,
 * and enter, stay and exit calls follow from comparing it with the selected one.
 */
#include "battle/rules/FieldEventSystem.h"

#include <algorithm>

#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/input/Input.h"

namespace Vantor {

// The newest system wins. The old one is unset before it is destroyed, and OnDestroyed clears
// s_Instance only for its own object, so the new registration survives even if the old object goes
// later.
void FieldEventSystem::OnWake() {
  if (s_Instance && s_Instance != this) {
    Debug::LogError("2重登録の禁止");
    FieldEventSystem* old = s_Instance;
    s_Instance = nullptr;
    eng::Destroy(*old);
  }
  s_Instance = this;
}

void FieldEventSystem::OnDestroyed() {
  m_Handlers->clear();
  *m_Selected = {};
  m_RaycastResults->clear();
  m_EventData->reset();
  if (s_Instance == this) s_Instance = nullptr;
}

bool FieldEventSystem::Contains(const IFieldObjectEventHandler* handler) const {
  return std::any_of(m_Handlers->begin(), m_Handlers->end(), [handler](const auto& h) { return h.Is(handler); });
}

void FieldEventSystem::Add(IFieldObjectEventHandler* handler) {
  if (!handler) return;
  if (Contains(handler)) {
    Debug::LogAssertion("2重登録の禁止");
    return;
  }
  m_Handlers->emplace_back(handler);
}

// A handler that is not registered is ignored.
void FieldEventSystem::Remove(IFieldObjectEventHandler* handler) {
  auto& list = *m_Handlers;
  list.erase(std::remove_if(list.begin(), list.end(), [handler](const auto& h) { return h.Is(handler); }), list.end());
}

template <class F>
void FieldEventSystem::Broadcast(F&& call) {
  // Handlers may leave (a cursor of another unit kills itself) or join while the notice goes round: the
  // list as it was at the call, without those that have left meanwhile.
  const std::vector<InterfaceRef<IFieldObjectEventHandler>> list = *m_Handlers;
  for (const auto& entry : list) {
    IFieldObjectEventHandler* handler = entry.get();
    // Checked anew before each call, because the previous handler may have destroyed or replaced
    // this system or removed a later handler.
    if (!handler || s_Instance != this || !Contains(handler)) continue;
    call(*handler);
  }
}

namespace {

// Lets the skill notices accept a null target; the attack notices take a reference and check only
// for the live system.
bool Deliverable(const SkillTarget* target) { return target && FieldEventSystem::instance() && target->invoker; }

}  // namespace

void FieldEventSystem::SendBeginSkillTarget(const SkillTarget* target) {
  if (!Deliverable(target)) return;
  s_Instance->Broadcast([target](IFieldObjectEventHandler& h) { h.OnBeginSkillTarget(*target); });
}

void FieldEventSystem::SendSkillTarget(const SkillTarget* target) {
  if (!Deliverable(target)) return;
  s_Instance->Broadcast([target](IFieldObjectEventHandler& h) { h.OnSkillTarget(*target); });
}

void FieldEventSystem::SendEndSkillTarget(const SkillTarget* target) {
  if (!Deliverable(target)) return;
  s_Instance->Broadcast([target](IFieldObjectEventHandler& h) { h.OnEndSkillTarget(*target); });
}

void FieldEventSystem::SendBeginAttackTarget(const AttackTarget& target) {
  if (!s_Instance) return;
  s_Instance->Broadcast([&target](IFieldObjectEventHandler& h) { h.OnBeginAttackTarget(target); });
}

void FieldEventSystem::SendAttackTarget(const AttackTarget& target) {
  if (!s_Instance) return;
  s_Instance->Broadcast([&target](IFieldObjectEventHandler& h) { h.OnAttackTarget(target); });
}

void FieldEventSystem::SendEndAttackTarget(const AttackTarget& target) {
  if (!s_Instance) return;
  s_Instance->Broadcast([&target](IFieldObjectEventHandler& h) { h.OnEndAttackTarget(target); });
}

// Starts at the object itself and climbs its parents, so a collider on a child reaches the nearest
// handler above it.
IFieldPointerEventHandler* FieldEventSystem::HandlerOn(eng::SceneObject* object) {
  for (; object; object = object->parentObject())
    if (auto* handler = object->GetComponent<IFieldPointerEventHandler>()) return handler;
  return nullptr;
}

// The selection is emptied before the notices go out, so a callback that asks for it sees none.
// With raise false only the event is left out; the handler still gets its OnPointerExit.
void FieldEventSystem::LeaveSelected(bool raise) {
  IFieldPointerEventHandler* left = m_Selected->get();
  *m_Selected = {};
  if (!left) return;
  if (raise) onPointerExit.Invoke();
  left->OnPointerExit();
}

void FieldEventSystem::OnFrameUpdate() {
  // Without a ray caster the hover stays as it was.
  eng::physics::PhysicsRaycaster* caster = m_RayCaster.get();
  if (!caster) return;
  if (!*m_EventData) *m_EventData = std::make_unique<eng::ui::PointerEventData>();
  eng::ui::PointerEventData& data = **m_EventData;
  const eng::Vector3 pointer = eng::Input::mousePosition();
  data.position = eng::Vector2(pointer.x, pointer.y);

  // Hover is tracked only while nothing is pressed; a press takes it away without the exit event.
  if (eng::Input::GetMouseButton(0)) {
    LeaveSelected(false);
    return;
  }
  std::vector<eng::ui::RaycastResult>& hits = *m_RaycastResults;
  hits.clear();
  caster->Raycast(data, hits);
  // Hitting nothing at all drops the hover without onPointerExit; hitting only objects without a
  // handler, further down, raises it.
  if (hits.empty()) {
    LeaveSelected(false);
    return;
  }
  // Stable, so hits that compare equal keep the caster's order and the hover does not flicker
  // between them.
  std::stable_sort(hits.begin(), hits.end(), eng::ui::RaycastComparer);

  // Only the front-most handler is hovered: the walk ends at the first hit that has one.
  bool anyHandler = false;
  for (const eng::ui::RaycastResult& hit : hits) {
    IFieldPointerEventHandler* handler = HandlerOn(hit.gameObject.get());
    if (!handler) continue;
    anyHandler = true;
    // Still the same handler: no exit or enter, just the OnPointer below.
    if (m_Selected->get() == handler) break;
    LeaveSelected(true);
    *m_Selected = InterfaceRef<IFieldPointerEventHandler>(handler);
    onPointerEnter.Invoke(handler);
    handler->OnPointerEnter();
    break;
  }
  // Read again, since the enter callbacks may have changed the selection. A handler just entered
  // gets OnPointer in the same frame, after its OnPointerEnter.
  IFieldPointerEventHandler* selected = m_Selected->get();
  if (!selected) return;
  if (!anyHandler) {
    LeaveSelected(true);
  } else {
    selected->OnPointer();
  }
}

void FieldObjectEventHandlerExtension::AttachEventSystem(IFieldObjectEventHandler* handler) {
  FieldEventSystem* system = FieldEventSystem::instance();
  if (!system) {
    Debug::LogAssertion("EventSystemが見つかりません");
    return;
  }
  system->Add(handler);
}

// Silent without a live system, so a handler may detach after the system has gone.
void FieldObjectEventHandlerExtension::DetachEventSystem(IFieldObjectEventHandler* handler) {
  if (FieldEventSystem* system = FieldEventSystem::instance()) system->Remove(handler);
}

}  // namespace Vantor
