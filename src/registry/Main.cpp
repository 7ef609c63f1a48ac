// The start: the singletons, the VM, the display roots and the first sequence of every subsystem, so it sits
// above them all (the class itself is core's).
#include "core/app/Main.h"

#include "api/PlayerNotifyActionNoAuth.h"
#include "core/app/BuiltIn.h"
#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "net/HttpManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "ui/common/BackGroundController.h"
#include "ui/common/CanvasBase.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// The shared objects and data managers are set up on every start, before the test for an existing
// VM; the VM itself is made once. Setup then runs as a coroutine and calls Finished at its end.
void Main::OnStart() {
  Debug::HushfinLog(Korvet::Format("VM Start: {0}", eng::Time::realtimeSinceStartup()));
  SharedObject::Init();
  CoroutineObject::Create();
  MasterDataManager::Create();
  PlayerDataManager::Create();
  if (core) return;  // this process's VM exists

  eng::SceneObject& vmObject = eng::CreateObject("VM1");
  vmObject.transform().SetParent(&transform(), false);
  VM& vm = vmObject.AddComponent<VM>();
  // Set before the coroutine starts, so another Main that starts while setup is still running
  // already returns above.
  core = std::make_unique<Core>(vm);
  eng::Ref<Main> self = this;
  eng::Ref<VM> vmRef = &vm;
  // Setup spans several frames, so the callback holds Refs, which can be tested later, and not raw
  // pointers.
  CoroutineObject::Instance()->StartCoroutine(vm.Setup([self, vmRef] { Finished(self, vmRef); }));
}

void Main::Finished(eng::Ref<Main> self, eng::Ref<VM> vmRef) {
  VM* vm = vmRef.get();
  if (!vm) return;
  if (eng::SceneObject* display = InstantiateBuiltIn("System/BackGroundDisplay"))
    if (auto* background = display->GetComponent<BackGroundController>()) background->Init(*vm);

  // Stays null if the display or its controller is missing; the tap effect is then left out, but
  // the start goes on.
  UIController* ui = nullptr;
  if (eng::SceneObject* display = InstantiateBuiltIn("System/SingleDisplay"))
    if ((ui = display->GetComponent<UIController>())) ui->Init(*vm);
  if (ui) InstantiateBuiltIn("Effect/Prefab/TapEffect", ui->systemTransform());

  if (vm->httpManager)
    vm->httpManager->NoAuthWWW(std::make_shared<PlayerNotifyActionNoAuth>(PlayerActionType::LoadFinished, ""));

  // Hidden only after the displays have been created, so the base canvas covers the screen until
  // then.
  if (Main* main = self.get())
    if (BaseBgCanvas* canvas = main->baseBgCanvas.get()) canvas->Hide();
  // Comes last because it starts the first sequence, which expects the displays to be in place.
  vm->Begin();
}

}  // namespace Vantor
