/*
 * Builds tweens that move, turn, scale, shake, punch and jump transforms. Factories fill a core
 * from the current manager with a getter, a setter, a length and an end value or path function,
 * then hand back a handle; the stepping itself happens elsewhere. Plain tweens run toward an end
 * value, while jumps, shakes and punches compute the whole value from the start value and the
 * progress. Shakes and punches lay out their turning points up front, so the path is fixed at the
 * call. Manager::Current throws without an engine, so these calls need one running.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Core.h"
#include "platform/tween/Manager.h"

namespace tw {

namespace {

// The returned test holds its own copy of the Ref and looks at it when called, so it reports the
// target's state at that moment and not at build time.
template <class T>
std::function<bool()> AliveCheck(const eng::Ref<T>& target) {
  return [target] { return static_cast<bool>(target); };
}

// Shared by the tweens with a plain end value. `end` is stored as given, since the start value is
// not read here. A negative duration becomes 0.
template <class V, class T>
Tween MakeValue(const eng::Ref<T>& target, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  Manager& m = Manager::Current();
  auto core = m.MakeValue<V>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->SetAlive(AliveCheck(target));
  core->param = end;
  core->duration = std::max(duration, 0.0f);
  return m.Handle(core);
}

// Offsets along a broken line through `points` (progress 0..1 over equal segments).
eng::Vector3 AlongPoints(const std::vector<eng::Vector3>& points, float progress) {
  // With 5 points there are 4 segments, so progress 0.6 gives s = 2.4: 40% of the way from
  // points[2] to points[3].
  const int segments = static_cast<int>(points.size()) - 1;
  if (segments <= 0) return points.empty() ? eng::Vector3{} : points.front();
  const float s = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
  // At progress 1, s equals the segment count; capping the index keeps points[i + 1] inside the
  // vector and makes f 1, which lands on the last point.
  const int i = std::min(static_cast<int>(s), segments - 1);
  const float f = s - static_cast<float>(i);
  return points[i] + (points[i + 1] - points[i]) * f;
}

// `eval` gets the start value and the progress and returns the full value to set, not an offset.
// `scale` wins over `local`: when it is true the local scale is driven and `local` is ignored. The
// setters test the target again, so a call after it is gone writes nothing.
Tween MakePath(const eng::Ref<eng::Transform>& target, bool local, float duration,
               std::function<eng::Vector3(eng::Vector3, float)> eval, bool scale) {
  Manager& m = Manager::Current();
  auto core = m.MakePath();
  if (scale) {
    core->get = [target] { return target ? target->localScale() : eng::Vector3{}; };
    core->set = [target](eng::Vector3 v) {
      if (auto* t = target.get()) t->SetLocalScale(v);
    };
  } else if (local) {
    core->get = [target] { return target ? target->localPosition() : eng::Vector3{}; };
    core->set = [target](eng::Vector3 v) {
      if (auto* t = target.get()) t->SetLocalPosition(v);
    };
  } else {
    core->get = [target] { return target ? target->position() : eng::Vector3{}; };
    core->set = [target](eng::Vector3 v) {
      if (auto* t = target.get()) t->SetPosition(v);
    };
  }
  core->SetAlive(AliveCheck(target));
  core->eval = std::move(eval);
  core->duration = std::max(duration, 0.0f);
  return m.Handle(core);
}

// Number of segments in a shake or punch path: vibrato 10 over 0.55 s gives 5, the fraction being
// dropped. The minimum of 2 leaves at least one turning point between the two resting ends, even
// for a duration of 0.
int Swings(int vibrato, float duration) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration)); }

// The turning points of a 3D shake: each direction is the previous one reversed and turned about a random
// axis square to it by up to `randomness` degrees, scaled per axis by the strength.
std::vector<eng::Vector3> ShakePoints3D(float duration, eng::Vector3 strength, int vibrato, float randomness,
                                        bool fadeOut) {
  const int n = Swings(vibrato, duration);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<eng::Vector3> points(n + 1);  // first and last stay at the start
  eng::Vector3 dir = eng::Random::onUnitSphere();
  for (int i = 1; i < n; ++i) {
    if (i > 1) {
      // The cross product with a random direction gives an axis square to `dir`, so the turn below
      // changes the heading by exactly the drawn angle and keeps the length at 1.
      eng::Vector3 axis = eng::Vector3::Cross(dir, eng::Random::onUnitSphere());
      // A draw almost parallel to `dir` gives a near-zero axis that can't be normalized. Up
      // replaces it, or right when `dir` itself is close to vertical, so the second cross product
      // can't vanish too.
      if (axis.sqrMagnitude() < 1e-6f) axis = eng::Vector3::Cross(dir, std::fabs(dir.y) < 0.9f ? eng::Vector3::up : eng::Vector3::right);
      dir = eng::Quaternion::AngleAxis(eng::Random::Range(-randomness, randomness), axis.normalized()) * (-dir);
    }
    // With n = 10 the factor runs from 1 at the first turning point to 0.2 at the ninth, and the
    // last point, left at zero, finishes the fade.
    const float decay = fadeOut ? static_cast<float>(n - i + 1) / static_cast<float>(n) : 1.0f;
    points[i] = eng::Vector3::Scale(dir, strength) * decay;
  }
  return points;
}

}  // namespace

Tween Move(eng::Ref<eng::Transform> target, eng::Vector3 to, float duration, bool local) {
  if (local) {
    return MakeValue<eng::Vector3>(
        target, [target] { return target ? target->localPosition() : eng::Vector3{}; },
        [target](eng::Vector3 v) {
          if (auto* t = target.get()) t->SetLocalPosition(v);
        },
        to, duration);
  }
  return MakeValue<eng::Vector3>(
      target, [target] { return target ? target->position() : eng::Vector3{}; },
      [target](eng::Vector3 v) {
        if (auto* t = target.get()) t->SetPosition(v);
      },
      to, duration);
}

namespace {
// Axis 0 is x, any other value is y. The same `local` flag picks the space for reading and
// writing, which must match.
Tween MoveAxis(eng::Ref<eng::Transform> target, int axis, float to, float duration, bool local) {
  auto read = [target, local]() -> eng::Vector3 {
    if (!target) return {};
    return local ? target->localPosition() : target->position();
  };
  return MakeValue<float>(
      target, [read, axis] { return axis == 0 ? read().x : read().y; },
      [target, read, axis, local](float v) {
        auto* t = target.get();
        if (!t) return;
        // The position is read afresh on each set and only one component replaced, so a MoveX and
        // a MoveY, or other code moving the remaining axes, can work on one target together.
        eng::Vector3 p = read();
        (axis == 0 ? p.x : p.y) = v;
        if (local) {
          t->SetLocalPosition(p);
        } else {
          t->SetPosition(p);
        }
      },
      to, duration);
}
}  // namespace

Tween MoveX(eng::Ref<eng::Transform> target, float to, float duration, bool local) {
  return MoveAxis(std::move(target), 0, to, duration, local);
}

Tween MoveY(eng::Ref<eng::Transform> target, float to, float duration, bool local) {
  return MoveAxis(std::move(target), 1, to, duration, local);
}

// Fills the core itself, as MakeValue returns only a handle and the end adjustment has to be set
// on the core.
Tween Rotate(eng::Ref<eng::Transform> target, eng::Vector3 euler, float duration, RotateMode mode, bool local) {
  Manager& m = Manager::Current();
  auto core = m.MakeValue<eng::Vector3>();
  core->get = [target, local] {
    if (!target) return eng::Vector3{};
    return local ? target->localEulerAngles() : target->eulerAngles();
  };
  core->set = [target, local](eng::Vector3 v) {
    auto* t = target.get();
    if (!t) return;
    if (local) {
      t->SetLocalRotation(eng::Quaternion::Euler(v));
    } else {
      t->SetRotation(eng::Quaternion::Euler(v));
    }
  };
  // The end is restated as start plus the signed short difference, so it may leave 0..360: from
  // 350 to 10 the difference is 20 and the tween runs 350 to 370 instead of back through 180. In
  // FullTurns the end stays as given.
  if (mode == RotateMode::Shortest) {
    core->adjustEnd = [](eng::Vector3 s, eng::Vector3 e) {
      return eng::Vector3{s.x + eng::Mathf::DeltaAngle(s.x, e.x), s.y + eng::Mathf::DeltaAngle(s.y, e.y),
                          s.z + eng::Mathf::DeltaAngle(s.z, e.z)};
    };
  }
  core->SetAlive(AliveCheck(target));
  core->param = euler;
  core->duration = std::max(duration, 0.0f);
  return m.Handle(core);
}

Tween Scale(eng::Ref<eng::Transform> target, eng::Vector3 to, float duration) {
  return MakeValue<eng::Vector3>(
      target, [target] { return target ? target->localScale() : eng::Vector3{}; },
      [target](eng::Vector3 v) {
        if (auto* t = target.get()) t->SetLocalScale(v);
      },
      to, duration);
}

Tween ScaleX(eng::Ref<eng::Transform> target, float to, float duration) {
  return MakeValue<float>(
      target, [target] { return target ? target->localScale().x : 0.0f; },
      [target](float v) {
        auto* t = target.get();
        if (!t) return;
        // Read again on each set, so changes made to y and z while the tween runs survive.
        eng::Vector3 s = t->localScale();
        s.x = v;
        t->SetLocalScale(s);
      },
      to, duration);
}

Tween AnchorPos(eng::Ref<eng::RectTransform> target, eng::Vector2 to, float duration) {
  return MakeValue<eng::Vector2>(
      target, [target] { return target ? target->anchoredPosition() : eng::Vector2{}; },
      [target](eng::Vector2 v) {
        if (auto* t = target.get()) t->SetAnchoredPosition(v);
      },
      to, duration);
}

namespace {
// Parabolic arcs of height `power` on the straight way to `to`.
std::function<eng::Vector3(eng::Vector3, float)> JumpPath(eng::Vector3 to, float power, int jumps) {
  const int n = std::max(jumps, 1);
  return [to, power, n](eng::Vector3 start, float p) {
    // The whole part of `phase` counts finished jumps and `s` is the progress within the current
    // one. With 2 jumps, p = 0.25 gives s = 0.5 and the full height `power`; p = 0.5 gives s = 0,
    // touching the line between the arcs.
    const float phase = p * static_cast<float>(n);
    const float s = phase - std::floor(phase);
    // 4s(1 - s) is 0 at both ends of an arc and 1 in its middle. From p = 1 on the height is held
    // at 0, otherwise a progress past 1 would begin another arc.
    const float height = p >= 1.0f ? 0.0f : power * 4.0f * s * (1.0f - s);
    return start + (to - start) * p + eng::Vector3{0, height, 0};
  };
}
}  // namespace

Tween Jump(eng::Ref<eng::Transform> target, eng::Vector3 to, float power, int jumps, float duration) {
  return MakePath(target, false, duration, JumpPath(to, power, jumps), false);
}

// The 2D position is carried as a Vector3 with z 0 so that JumpPath serves here as well; the
// setter drops z again.
Tween AnchorJump(eng::Ref<eng::RectTransform> target, eng::Vector2 to, float power, int jumps, float duration) {
  Manager& m = Manager::Current();
  auto core = m.MakePath();
  core->get = [target] {
    const eng::Vector2 v = target ? target->anchoredPosition() : eng::Vector2{};
    return eng::Vector3{v.x, v.y, 0};
  };
  core->set = [target](eng::Vector3 v) {
    if (auto* t = target.get()) t->SetAnchoredPosition({v.x, v.y});
  };
  core->SetAlive(AliveCheck(target));
  core->eval = JumpPath({to.x, to.y, 0}, power, jumps);
  core->duration = std::max(duration, 0.0f);
  return m.Handle(core);
}

Tween ShakePosition(eng::Ref<eng::Transform> target, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
  const int n = Swings(vibrato, duration);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<eng::Vector3> points(n + 1);  // first and last stay at the start
  float angle = eng::Random::Range(0.0f, 360.0f);
  for (int i = 1; i < n; ++i) {
    // Adding half a turn sends each swing to the opposite side. With randomness 0 the angles go
    // 30, 210, 390 and the shake stays on one line.
    if (i > 1) angle += 180.0f + eng::Random::Range(-randomness, randomness);
    const float decay = fadeOut ? static_cast<float>(n - i + 1) / static_cast<float>(n) : 1.0f;
    const float rad = angle * eng::Mathf::Deg2Rad;
    points[i] = eng::Vector3{std::cos(rad), std::sin(rad), 0} * (strength * decay);
  }
  Tween t = MakePath(
      target, true, duration, [points](eng::Vector3 start, float p) { return start + AlongPoints(points, p); }, false);
  // Replaces the default ease so the swings are evenly spaced in time; a caller can still set
  // another ease on the returned handle.
  t.SetEase(Ease::Linear);
  return t;
}

Tween ShakePosition(eng::Ref<eng::Transform> target, float duration, eng::Vector3 strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  std::vector<eng::Vector3> points = ShakePoints3D(duration, strength, vibrato, randomness, fadeOut);
  Tween t = MakePath(
      target, true, duration, [points](eng::Vector3 start, float p) { return start + AlongPoints(points, p); }, false);
  t.SetEase(Ease::Linear).SetSnapping(snapping);
  return t;
}

// Has no target to watch, so no alive check is set here: whatever `get` and `set` refer to must
// outlive the tween.
Tween Shake(std::function<eng::Vector3()> get, std::function<void(eng::Vector3)> set, float duration,
            eng::Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
  std::vector<eng::Vector3> points = ShakePoints3D(duration, strength, vibrato, randomness, fadeOut);
  Manager& m = Manager::Current();
  auto core = m.MakePath();
  core->get = std::move(get);
  core->set = std::move(set);
  core->eval = [points](eng::Vector3 start, float p) { return start + AlongPoints(points, p); };
  core->duration = std::max(duration, 0.0f);
  Tween t = m.Handle(core);
  t.SetEase(Ease::Linear).SetSnapping(snapping);
  return t;
}

namespace {
// Swings toward start + punch and back past the start by `elasticity` of each swing, fading out.
std::vector<eng::Vector3> PunchPoints(eng::Vector3 punch, float duration, int vibrato, float elasticity) {
  const int n = Swings(vibrato, duration);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<eng::Vector3> points(n + 1);
  for (int i = 1; i < n; ++i) {
    const float decay = static_cast<float>(n - i + 1) / static_cast<float>(n);
    // Odd points lie on the punch side, even ones on the far side. For n = 10 and elasticity 0.5
    // the first is the full punch and the second -0.45 of it (decay 0.9). Elasticity 0 puts the
    // even points at the start, so the value never swings past it.
    points[i] = (i % 2 == 1) ? punch * decay : punch * (-decay * elasticity);
  }
  return points;
}
}  // namespace

// The last flag selects the local scale. Punch points are offsets added to the start scale, so a
// punch of 0.2 on a scale of 1 peaks at 1.2.
Tween PunchScale(eng::Ref<eng::Transform> target, eng::Vector3 punch, float duration, int vibrato, float elasticity) {
  std::vector<eng::Vector3> points = PunchPoints(punch, duration, vibrato, elasticity);
  Tween t = MakePath(
      target, false, duration, [points](eng::Vector3 start, float p) { return start + AlongPoints(points, p); }, true);
  t.SetEase(Ease::Linear);
  return t;
}

Tween PunchPosition(eng::Ref<eng::Transform> target, eng::Vector3 punch, float duration, int vibrato, float elasticity,
                    bool snapping) {
  std::vector<eng::Vector3> points = PunchPoints(punch, duration, vibrato, elasticity);
  Tween t = MakePath(
      target, true, duration, [points](eng::Vector3 start, float p) { return start + AlongPoints(points, p); }, false);
  t.SetEase(Ease::Linear).SetSnapping(snapping);
  return t;
}

}  // namespace tw
