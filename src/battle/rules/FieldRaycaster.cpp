/*
 * Enters the field's ray caster in the gesture layers and the field event system on waking, and
 * takes it out of both when destroyed.
 */
#include "battle/rules/FieldRaycaster.h"

#include "battle/rules/FieldEventSystem.h"
#include "core/korvet/Debug.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace Vantor {

void FieldRaycaster::OnWake() {
  // The field's tiles, units and background take their taps and drags through the gesture kit.
  if (eng::Engine::HasCurrent()) kit::gesture::GestureLayers::Current().Add(this);
  FieldEventSystem* system = FieldEventSystem::instance();
  if (!system) {
    Debug::LogAssertion("EventSystemが見つかりません");
    return;
  }
  system->SetRayCaster(this);
}

void FieldRaycaster::OnDestroyed() {
  if (eng::Engine::HasCurrent()) kit::gesture::GestureLayers::Current().Remove(this);
  FieldEventSystem* system = FieldEventSystem::instance();
  // Another caster may have taken the place since; only its own entry is cleared.
  if (system && system->rayCaster() == this) system->SetRayCaster(nullptr);
}

// The base handler stays uncalled here and in OnDisabled, because it deals with the engine's
// caster list.
void FieldRaycaster::OnEnabled() { Debug::Log("継承元を呼ばないこと(RayCasterManagerに登録しない)"); }

void FieldRaycaster::OnDisabled() { Debug::Log("継承元を呼ばないこと(RayCasterManagerに登録しない)"); }

}  // namespace Vantor
