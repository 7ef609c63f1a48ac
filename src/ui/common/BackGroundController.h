#pragma once

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/common/BackGroundCamera.h"

namespace eng {
class Transform;
}

namespace Vantor {

class MapImageEffectGaussianController;
class VM;

// The background display (root of "System/BackGroundDisplay"): the sequences' backgrounds go under
// `m_BackGroundTransform`, drawn by the background camera, blurred while the screen in front asks for it.
class BackGroundController : public eng::ComponentT<BackGroundController, UIRootBehaviour> {
 public:
  static constexpr float kBlurDelaySeconds = 0.15f;

  // Links the controller to the VM (its node link and `vm.backGroundController`) and takes the background
  // camera of "SharedObject", which then draws the display's canvas when it has one. Again sets the same.
  virtual void Init(VM& vm);
  // Kills a fade in progress; then, unless the blur already has the target strength (`m_Deviation` or 0),
  // sets it at once, or with `anim` after a short pause fades it from where it is over `m_Duration`.
  virtual void SetEnableBlur(bool enable, bool anim);
  // Switches the background camera's object on or off when it is not already so.
  virtual void SetEnableCamera(bool enable);
  // Whether the background camera is on.
  virtual bool IsEnableCamera() const;

  // The layout's background transform, else the controller's own.
  eng::Transform* backGroundTransform() const;
  float deviation() const { return m_Deviation; }
  float duration() const { return m_Duration; }
  MapImageEffectGaussianController* gaussController() const;
  // Leaves the VM's `backGroundController` when it is this one.
  void OnBehaviourDestroy() override;

  // Where background content is placed (set in the layout; the controller's own transform when unset).
  eng::Ref<eng::Transform> m_BackGroundTransform;
  float m_Deviation = 7.0f;
  float m_Duration = 0.25f;
  // The background camera, set by Init.
  eng::Ref<BackGroundCamera> m_BackGroundCamera;

 protected:
  // Created while a VM exists: links itself to it.
  void OnWake() override;

 private:
  void KillGauss();

  eng::Ref<VM> m_Vm;  // kept past the detach, so the teardown can leave the VM
  bool m_CameraEnabled = false;
  eng::Transient<tw::Sequence> m_GaussSequence;
};

}  // namespace Vantor
