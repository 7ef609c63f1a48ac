#pragma once
// The fixed shakes of figures that are hit, destroyed or caught in an explosion.

#include <cstdint>

#include "battle/rules/ActorExtension.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tween.h"

namespace Vantor {

enum class FieldShakeType : int32_t {
  Nop = 0,
  Damage = 100,
  Destroy = 101,
  Negative = 102,
  ExplosionS = 1000,
  ExplosionM = 1001,
  ExplosionL = 1002,
};
KORVET_ENUM_NAMES(FieldShakeType, {FieldShakeType::Nop, "Nop"}, {FieldShakeType::Damage, "Damage"},
                  {FieldShakeType::Destroy, "Destroy"}, {FieldShakeType::Negative, "Negative"},
                  {FieldShakeType::ExplosionS, "ExplosionS"}, {FieldShakeType::ExplosionM, "ExplosionM"},
                  {FieldShakeType::ExplosionL, "ExplosionL"})

struct FieldShakeTypeExtension {
  struct FieldShakeParameter {
    float duration = 0;
    eng::Vector3 strength{1, 1, 1};
    int32_t vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
  };

  // The type's row; any other type, Nop included, is a NotImplementedError.
  static const FieldShakeParameter& GetShakeParameter(FieldShakeType type);
  // Nop gives no tween (an empty handle). Not started.
  static tw::Tween DOShakePosition(eng::Ref<eng::Transform> transform, FieldShakeType type);
  // A shake of the actor's offset (no snapping), back to zero when killed; Nop gives no tween. Not started.
  static tw::Tween DOShakePosition(ActorExtension::ActorAccess actor, FieldShakeType type);
};

}  // namespace Vantor
