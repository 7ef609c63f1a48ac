#pragma once
// The field camera's ray caster: the field event system casts with it for hover and the gesture kit for the
// field's taps and drags; it never joins the engine's ray caster list, so UI pointer events skip the field.

#include "platform/engine/ui/physics/PhysicsRaycaster.h"

namespace Vantor {

class FieldRaycaster : public eng::ComponentT<FieldRaycaster, eng::physics::PhysicsRaycaster> {
 protected:
  // Registers with the live field event system and the gesture layers.
  void OnWake() override;
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Vantor
