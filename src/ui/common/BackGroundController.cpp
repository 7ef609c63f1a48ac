/*
 * Ties the background display to the VM and the shared background camera, and drives that camera's
 * blur and on/off state. Init must have taken the camera before a blur request can have an effect.
 * One stored sequence holds the running fade, and both a new request and the teardown kill it
 * first.
 */
#include "ui/common/BackGroundController.h"

#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/common/BackGroundCamera.h"
#include "ui/effects/MapImageEffectGaussianController.h"

namespace Vantor {

void BackGroundController::OnWake() {
  UIRootBehaviour::OnWake();
  // Skipped when Init has already run, so a VM given explicitly is not replaced by the current
  // one.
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

MapImageEffectGaussianController* BackGroundController::gaussController() const {
  BackGroundCamera* camera = m_BackGroundCamera.get();
  return camera ? camera->gaussController() : nullptr;
}

void BackGroundController::KillGauss() {
  tw::Sequence& running = *m_GaussSequence;
  // Killed without completing, so the blur stays at the strength it had reached and the next fade
  // starts from there.
  if (running.IsActive()) running.Kill(false);
  running = tw::Sequence();
}

void BackGroundController::SetEnableBlur(bool enable, bool anim) {
  // Must come before the equality test. If blur is switched off during the pause of a fade-in, the
  // strength is still 0 and equals the target; without the kill the old fade would go on to blur
  // the background.
  KillGauss();
  MapImageEffectGaussianController* gauss = gaussController();
  if (!gauss) return;  // no camera or no effect: nothing to blur
  const float target = enable ? m_Deviation : 0.0f;
  if (Korvet::nsNumExtension::IsEqual(gauss->deviation(), target)) return;
  if (!anim) {
    gauss->SetDeviation(target);
    return;
  }
  eng::Ref<MapImageEffectGaussianController> effect(gauss);
  tw::Tween fade = tw::To<float>(
      [effect]() { return effect ? effect->deviation() : 0.0f; },
      [effect](float v) {
        if (effect) effect->SetDeviation(v);
      },
      target, m_Duration);
  tw::Sequence sequence = tw::NewSequence();
  // With the default duration the fade ends 0.15 + 0.25 = 0.4 seconds after the request.
  sequence.AppendInterval(kBlurDelaySeconds).Append(fade);
  *m_GaussSequence = sequence;
  m_GaussSequence->Play();
}

void BackGroundController::SetEnableCamera(bool enable) {
  m_CameraEnabled = enable;
  if (BackGroundCamera* camera = m_BackGroundCamera.get()) {
    eng::SceneObject& object = camera->sceneObject();
    if (object.activeSelf() != enable) object.SetActive(enable);
  }
}

bool BackGroundController::IsEnableCamera() const {
  if (BackGroundCamera* camera = m_BackGroundCamera.get()) return camera->sceneObject().activeSelf();
  return m_CameraEnabled;
}

eng::Transform* BackGroundController::backGroundTransform() const {
  if (eng::Transform* t = m_BackGroundTransform.get()) return t;
  return &const_cast<BackGroundController*>(this)->transform();
}

void BackGroundController::OnBehaviourDestroy() {
  KillGauss();
  UIRootBehaviour::OnBehaviourDestroy();
  // Cleared only while the VM still points here, so a controller that has since taken the place
  // keeps its link.
  if (VM* vm = m_Vm.get(); vm && vm->backGroundController.get() == this) vm->backGroundController = nullptr;
  m_Vm = nullptr;
}

}  // namespace Vantor
