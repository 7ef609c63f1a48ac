#pragma once
// A trigger collider of a field object: gives its object a gravity-free rigid body and reports the trigger
// notices of its object's colliders to the callbacks that are set.

#include <functional>

#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider.h"

namespace Vantor {

class FieldCollider : public eng::ComponentT<FieldCollider, eng::Behaviour>, public eng::physics::TriggerHandler {
 public:
  using Callback = std::function<void(eng::SceneObject& other)>;

  void SetFieldObject(IFieldObject* unit) { m_fieldObject = unit; }
  // A trigger box of (width, height, 0).
  void SetupBox(IFieldObject* unit, float width, float height);
  void SetupSphere(IFieldObject* unit, float radius);
  // Activates or deactivates the object and enables or disables the collider.
  void EnableCollider(bool on);

  eng::physics::Collider* collider() const { return m_Collider.get(); }
  eng::physics::Rigidbody* rigidbody() const { return m_Rigidbody.get(); }
  IFieldObject* fieldObject() const { return m_fieldObject.get(); }

  Callback OnEnterCallback;
  Callback OnStayCallback;
  Callback OnExitCallback;
  eng::Ref<eng::physics::Collider> m_Collider;
  eng::Ref<eng::physics::Rigidbody> m_Rigidbody;
  InterfaceRef<IFieldObject> m_fieldObject;

  void OnTriggerEnter(eng::physics::Collider& other) override { Call(OnEnterCallback, other); }
  void OnTriggerStay(eng::physics::Collider& other) override { Call(OnStayCallback, other); }
  void OnTriggerExit(eng::physics::Collider& other) override { Call(OnExitCallback, other); }

 protected:
  void OnWake() override;

 private:
  static void Call(const Callback& callback, eng::physics::Collider& other) {
    if (callback) callback(other.sceneObject());
  }
};

}  // namespace Vantor
