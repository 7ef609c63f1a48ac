#pragma once
// Placing a field figure from its Actor record, and tweens of the record.

#include <functional>

#include "core/korvet/Actor.h"
#include "platform/engine/core/Math.h"
#include "platform/tween/Tween.h"

namespace eng {
class Transform;
}

namespace Vantor {

class ActorExtension {
 public:
  // Where the tweens find the record: none once its holder is gone (the tween then does nothing more).
  using ActorAccess = std::function<Actor*()>;

  // The facing sign: +1 for Left, -1 for Right.
  static float GetDirValue(ActorDirection dir);
  // World position = position + offset, world rotation = rotation, local scale with x times the facing
  // sign (a figure facing right is drawn mirrored).
  static void ModifyTransform(const Actor& actor, eng::Transform& transform);
  // A shake of the record's offset on all three axes (randomness 90, no snapping); the offset is back to
  // zero when the tween is killed. Not started.
  static tw::Tween DOShakePosition(ActorAccess actor, float duration, eng::Vector3 strength, int vibrato,
                                   bool fadeOut);
  // The record's position toward `end`. Not started.
  static tw::Tween DOMove(ActorAccess actor, eng::Vector3 end, float duration);
};

}  // namespace Vantor
