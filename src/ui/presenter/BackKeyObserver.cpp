/*
 * Registers a view's observer with the back-key manager on wake, removes it on destroy, and turns
 * a back key into a button press or an event. The presenter's activation and the object's place in
 * the hierarchy together decide whether it is usable.
 */
#include "ui/presenter/BackKeyObserver.h"

#include <string>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/common/BackKeyManager.h"

namespace Vantor {

namespace {
// Null while there is no VM; waking and destruction then skip the manager.
BackKeyManager* Manager() {
  VM* vm = Core::vm();
  return vm ? vm->backKeyManager.get() : nullptr;
}
}  // namespace

void BackKeyObserver::OnWake() {
  Debug::Log("[BackKey]Awake");
  if (BackKeyManager* manager = Manager()) manager->AddBackKey(this);
}

void BackKeyObserver::OnDestroyed() {
  Debug::Log("[BackKey]OnDestroy");
  if (BackKeyManager* manager = Manager()) manager->DelBackKey(this);
}

void BackKeyObserver::OnChangeActive(bool value) {
  eng::Log::Info(std::string("[BackKey]OnChangeActive - ") + (value ? "True" : "False"));
  m_Active = value;
}

bool BackKeyObserver::IsEnable() const { return m_Active && sceneObject().activeInHierarchy(); }

void BackKeyObserver::Exec() {
  for (const eng::Ref<BackKeyButtonObserver>& button : m_Buttons) {
    // A reference whose button observer is gone is passed over like an unusable one.
    if (BackKeyButtonObserver* b = button.get(); b && b->IsEnable()) {
      b->Exec();
      return;
    }
  }
  m_OnBackKey.Invoke();
}

}  // namespace Vantor
