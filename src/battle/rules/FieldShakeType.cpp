/*
 * Turns a shake type into a tween, using one fixed row of settings for each type except Nop. Both
 * DOShakePosition overloads answer Nop before the lookup, because GetShakeParameter throws for it.
 */
#include "battle/rules/FieldShakeType.h"

#include "core/korvet/NotImplementedError.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

namespace {

// Values stand in the order of FieldShakeParameter: duration, strength per axis, vibrato,
// randomness, snapping, fadeOut. Damage thus shakes for 0.6 with strength 0.8 on x alone, while
// the explosions shake all three axes.
struct FieldShakeRows {
  using P = FieldShakeTypeExtension::FieldShakeParameter;
  P damage{0.6f, {0.8f, 0, 0}, 15, 90, false, true};
  P negative{0.3f, {0.6f, 0, 0}, 20, 90, false, true};
  P destroy{0.5f, {1.2f, 0, 0}, 18, 90, false, true};
  P explosionS{0.25f, {0.8f, 0.8f, 0.8f}, 25, 90, false, true};
  P explosionM{0.25f, {0.8f, 0.8f, 0.8f}, 25, 90, false, true};
  P explosionL{0.25f, {0.8f, 0.8f, 0.8f}, 25, 90, false, true};
};

const FieldShakeRows& ShakeRows() {
  // Built on the first call and kept until the program ends, so the row references handed out stay
  // valid.
  static const FieldShakeRows rows;
  return rows;
}

}  // namespace

const FieldShakeTypeExtension::FieldShakeParameter& FieldShakeTypeExtension::GetShakeParameter(FieldShakeType type) {
  const FieldShakeRows& rows = ShakeRows();
  switch (type) {
    case FieldShakeType::Damage: return rows.damage;
    case FieldShakeType::Destroy: return rows.destroy;
    case FieldShakeType::Negative: return rows.negative;
    case FieldShakeType::ExplosionS: return rows.explosionS;
    case FieldShakeType::ExplosionM: return rows.explosionM;
    case FieldShakeType::ExplosionL: return rows.explosionL;
    case FieldShakeType::Nop: break;
  }
  // Reached by Nop and by numbers outside the enum, such as a cast 5.
  throw NotImplementedError("FieldShakeType " + std::to_string(static_cast<int32_t>(type)));
}

tw::Tween FieldShakeTypeExtension::DOShakePosition(eng::Ref<eng::Transform> transform, FieldShakeType type) {
  if (type == FieldShakeType::Nop) return {};
  const FieldShakeParameter& p = GetShakeParameter(type);
  return tw::ShakePosition(transform, p.duration, p.strength, p.vibrato, p.randomness, p.snapping, p.fadeOut);
}

tw::Tween FieldShakeTypeExtension::DOShakePosition(ActorExtension::ActorAccess actor, FieldShakeType type) {
  if (type == FieldShakeType::Nop) return {};
  const FieldShakeParameter& p = GetShakeParameter(type);
  // The row's randomness and snapping are not passed on; changing them affects only the transform
  // overload.
  return ActorExtension::DOShakePosition(std::move(actor), p.duration, p.strength, p.vibrato, p.fadeOut);
}

}  // namespace Vantor
