#pragma once
// The field camera's ray caster: only the field event system casts with it, so it never joins the
// engine's ray caster list.

#include "platform/engine/ui/physics/PhysicsRaycaster.h"

namespace Vantor {

class FieldRaycaster : public eng::ComponentT<FieldRaycaster, eng::physics::PhysicsRaycaster> {
 protected:
  // Registers with the live field event system.
  void OnWake() override;
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Vantor
