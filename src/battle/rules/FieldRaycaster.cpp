#include "battle/rules/FieldRaycaster.h"

#include "battle/rules/FieldEventSystem.h"
#include "core/korvet/Debug.h"

namespace Vantor {

void FieldRaycaster::OnWake() {
  FieldEventSystem* system = FieldEventSystem::instance();
  if (!system) {
    Debug::LogAssertion("EventSystemが見つかりません");
    return;
  }
  system->SetRayCaster(this);
}

void FieldRaycaster::OnDestroyed() {
  FieldEventSystem* system = FieldEventSystem::instance();
  if (system && system->rayCaster() == this) system->SetRayCaster(nullptr);
}

void FieldRaycaster::OnEnabled() { Debug::Log("継承元を呼ばないこと(RayCasterManagerに登録しない)"); }

void FieldRaycaster::OnDisabled() { Debug::Log("継承元を呼ばないこと(RayCasterManagerに登録しない)"); }

}  // namespace Vantor
