#include "ui/common/BackGroundController.h"

#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/common/BackGroundCamera.h"

namespace Vantor {

void BackGroundController::OnWake() {
  UIRootBehaviour::OnWake();
  if (!m_Vm && Core::IsEnable())
    if (VM* vm = Core::vm()) Init(*vm);
}

void BackGroundController::Init(VM& vm) {
  SetVm(&vm);
  m_Vm = &vm;
  vm.backGroundController = this;
  m_BackGroundCamera = SharedObject::backGroundCamera;
  if (auto* canvas = GetComponent<eng::ui::Canvas>(); canvas && m_BackGroundCamera)
    canvas->SetWorldCamera(m_BackGroundCamera->camera());
}

void BackGroundController::SetEnableCamera(bool enable) {
  if (m_CameraEnabled == enable) return;
  m_CameraEnabled = enable;
}

eng::Transform* BackGroundController::backGroundTransform() const {
  if (eng::Transform* t = m_BackGroundTransform.get()) return t;
  return &const_cast<BackGroundController*>(this)->transform();
}

void BackGroundController::OnBehaviourDestroy() {
  UIRootBehaviour::OnBehaviourDestroy();
  if (VM* vm = m_Vm.get(); vm && vm->backGroundController.get() == this) vm->backGroundController = nullptr;
  m_Vm = nullptr;
}

}  // namespace Vantor
