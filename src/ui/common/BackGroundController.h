#pragma once

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "ui/common/BackGroundCamera.h"

namespace eng {
class Transform;
}

namespace Vantor {

class VM;

// The background display (root of "System/BackGroundDisplay"): the sequences' backgrounds go under
// `m_BackGroundTransform`, drawn by the background camera.
class BackGroundController : public eng::ComponentT<BackGroundController, UIRootBehaviour> {
 public:
  // Links the controller to the VM (its node link and `vm.backGroundController`) and takes the background
  // camera of "SharedObject", which then draws the display's canvas when it has one. Again sets the same.
  virtual void Init(VM& vm);
  // Switches the background camera on or off when it is not already so.
  virtual void SetEnableCamera(bool enable);
  // Whether the background camera is on.
  virtual bool IsEnableCamera() const { return m_CameraEnabled; }

  // The layout's background transform, else the controller's own.
  eng::Transform* backGroundTransform() const;
  // Leaves the VM's `backGroundController` when it is this one.
  void OnBehaviourDestroy() override;

  // Where background content is placed (set in the layout; the controller's own transform when unset).
  eng::Ref<eng::Transform> m_BackGroundTransform;
  // The background camera, set by Init.
  eng::Ref<BackGroundCamera> m_BackGroundCamera;

 protected:
  // Created while a VM exists: links itself to it.
  void OnWake() override;

 private:
  eng::Ref<VM> m_Vm;  // kept past the detach, so the teardown can leave the VM
  bool m_CameraEnabled = false;
};

}  // namespace Vantor
