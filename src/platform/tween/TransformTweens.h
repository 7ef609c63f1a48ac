#pragma once
// Tweens over transforms. Each holds a Ref to its target and is killed quietly (OnKill, no OnComplete) once
// the target is gone; inside a sequence such a tween is skipped and the sequence goes on.

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"

namespace eng {
class Transform;
class RectTransform;
}  // namespace eng

namespace tw {

// World position unless local.
Tween Move(eng::Ref<eng::Transform> target, eng::Vector3 to, float duration, bool local = false);
Tween MoveX(eng::Ref<eng::Transform> target, float to, float duration, bool local = false);
Tween MoveY(eng::Ref<eng::Transform> target, float to, float duration, bool local = false);
// Euler angles in degrees, read back in [0, 360) when the tween starts. Shortest reduces each axis to the
// short way; FullTurns runs to the given angles as they are (720 is two turns).
Tween Rotate(eng::Ref<eng::Transform> target, eng::Vector3 euler, float duration, RotateMode mode,
             bool local = false);
// Local scale.
Tween Scale(eng::Ref<eng::Transform> target, eng::Vector3 to, float duration);
// The local scale's x alone; y and z keep whatever they have meanwhile.
Tween ScaleX(eng::Ref<eng::Transform> target, float to, float duration);
Tween AnchorPos(eng::Ref<eng::RectTransform> target, eng::Vector2 to, float duration);
// World position toward `to`, with `jumps` arcs of height `power` on the way.
Tween Jump(eng::Ref<eng::Transform> target, eng::Vector3 to, float power, int jumps, float duration);
// The anchored position toward `to`, with `jumps` arcs of height `power` (upwards) on the way.
Tween AnchorJump(eng::Ref<eng::RectTransform> target, eng::Vector2 to, float power, int jumps, float duration);
// Shakes the local position in its x-y plane around where it was when the shake began and comes back there.
// About vibrato shakes per second; each turns from the previous direction by 180 degrees plus up to
// `randomness` degrees either way (drawn from eng::Random while it is built). Linear unless eased.
Tween ShakePosition(eng::Ref<eng::Transform> target, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
// The same on all three axes, each scaled by its component of `strength` (see tw::Shake).
Tween ShakePosition(eng::Ref<eng::Transform> target, float duration, eng::Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
// Punches the local scale toward start + punch and swings back (elasticity 0..1 of each swing back), about
// vibrato swings per second, ending at the start scale. Linear unless eased.
Tween PunchScale(eng::Ref<eng::Transform> target, eng::Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
// The same swing on the local position, ending where it began.
Tween PunchPosition(eng::Ref<eng::Transform> target, eng::Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1, bool snapping = false);

}  // namespace tw
