/*
 * Turns an Actor record into a placed transform and builds tweens that write back into the record.
 * The tweens change the record's position or offset and nothing else; the figure itself moves when
 * ModifyTransform is next run on the same record.
 */
#include "battle/rules/ActorExtension.h"

#include <utility>

#include "platform/engine/core/Transform.h"

namespace Vantor {

float ActorExtension::GetDirValue(ActorDirection dir) { return dir == ActorDirection::Left ? 1.0f : -1.0f; }

void ActorExtension::ModifyTransform(const Actor& actor, eng::Transform& transform) {
  transform.SetPosition(actor.position + actor.offset);
  transform.SetRotation(actor.rotation);
  transform.SetLocalScale({actor.scale.x * GetDirValue(actor.dir), actor.scale.y, actor.scale.z});
}

tw::Tween ActorExtension::DOShakePosition(ActorAccess actor, float duration, eng::Vector3 strength, int vibrato,
                                          bool fadeOut) {
  // The record is looked up again on each read and write, so a tween that outlives it reads zero
  // and writes nothing instead of using a dangling pointer.
  auto get = [actor] {
    Actor* a = actor ? actor() : nullptr;
    return a ? a->offset : eng::Vector3{};
  };
  auto set = [actor](eng::Vector3 v) {
    if (Actor* a = actor ? actor() : nullptr) a->offset = v;
  };
  tw::Tween t = tw::Shake(get, set, duration, strength, vibrato, 90.0f, false, fadeOut);
  t.OnKill([actor] {
    if (Actor* a = actor ? actor() : nullptr) a->offset = eng::Vector3{};
  });
  return t;
}

tw::Tween ActorExtension::DOMove(ActorAccess actor, eng::Vector3 end, float duration) {
  return tw::To<eng::Vector3>(
      [actor] {
        Actor* a = actor ? actor() : nullptr;
        return a ? a->position : eng::Vector3{};
      },
      [actor](eng::Vector3 v) {
        if (Actor* a = actor ? actor() : nullptr) a->position = v;
      },
      end, duration);
}

}  // namespace Vantor
