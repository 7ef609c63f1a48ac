#pragma once
// Tween handles. The manager owns every tween; a handle is a weak reference that reads inactive once the
// tween has been killed. Semantics are listed in README.md.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/core/Math.h"
#include "platform/tween/Ease.h"

namespace tw {

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode { Shortest, FullTurns };

struct Settings {
  bool autoPlay = true;
  bool autoKill = true;
  Ease defaultEase = Ease::OutQuad;
};

namespace detail {
class Core;
class SequenceCore;
}  // namespace detail

class Tween {
 public:
  Tween() = default;

  bool IsActive() const;
  bool IsPlaying() const;
  // Without the delay; infinite for endless loops.
  float Duration(bool withLoops = true) const;
  // Time played so far over all loops, without the delay.
  float Elapsed() const;

  Tween& Play();
  Tween& Pause();
  // Back to the start (delay included) and playing.
  Tween& Restart();
  // complete: jumps to the end first, with its callbacks. A tween inside a sequence is killed with it only.
  void Kill(bool complete = false);
  // Jumps to the end and fires the completion callbacks (nothing for endless loops).
  void Complete();
  // Applies every value at `time` (delay skipped, loops counted) and fires no callbacks; pauses unless andPlay.
  void Goto(float time, bool andPlay = false);

  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // loops -1: endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The end value is added to the value read when the tween starts.
  Tween& SetRelative(bool relative = true);
  // Runs from the given value back to the current one; the from value is applied at once.
  Tween& From(bool relative = false);
  // true: steps by the unscaled frame delta.
  Tween& SetUpdate(bool independentOfTimeScale);
  // Values (each component) are rounded to whole units before they are set.
  Tween& SetSnapping(bool snapping = true);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetId(uint64_t id);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  uint64_t id() const;
  // Same tween.
  bool operator==(const Tween& other) const { return !core_.owner_before(other.core_) && !other.core_.owner_before(core_); }

 protected:
  friend class Sequence;
  friend class Manager;
  explicit Tween(std::weak_ptr<detail::Core> core) : core_(std::move(core)) {}
  std::shared_ptr<detail::Core> live() const;
  std::weak_ptr<detail::Core> core_;
};

class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the sequence.
  Sequence& Append(Tween tween);
  // At the start of the last tween, interval or callback added.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  // At the start; everything else moves later by the tween's length.
  Sequence& Prepend(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  // The handle's setters, returning the sequence.
  Sequence& Play() { Tween::Play(); return *this; }
  Sequence& Pause() { Tween::Pause(); return *this; }
  Sequence& Restart() { Tween::Restart(); return *this; }
  Sequence& SetEase(Ease ease, float overshoot = kDefaultOvershoot) { Tween::SetEase(ease, overshoot); return *this; }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
  Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
  Sequence& SetUpdate(bool independent) { Tween::SetUpdate(independent); return *this; }
  Sequence& SetAutoKill(bool autoKill) { Tween::SetAutoKill(autoKill); return *this; }
  Sequence& SetId(uint64_t id) { Tween::SetId(id); return *this; }
  Sequence& OnStart(std::function<void()> fn) { Tween::OnStart(std::move(fn)); return *this; }
  Sequence& OnUpdate(std::function<void()> fn) { Tween::OnUpdate(std::move(fn)); return *this; }
  Sequence& OnStepComplete(std::function<void()> fn) { Tween::OnStepComplete(std::move(fn)); return *this; }
  Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
  Sequence& OnKill(std::function<void()> fn) { Tween::OnKill(std::move(fn)); return *this; }

 private:
  friend class Manager;
  explicit Sequence(std::weak_ptr<detail::Core> core) : Tween(std::move(core)) {}
  std::shared_ptr<detail::SequenceCore> seq() const;
};

template <class V>
concept TweenValue = std::is_same_v<V, float> || std::is_same_v<V, eng::Vector2> || std::is_same_v<V, eng::Vector3> ||
                     std::is_same_v<V, eng::Vector4> || std::is_same_v<V, eng::Color>;

// A new empty sequence on the current engine's manager.
Sequence NewSequence();
// A value over get and set, toward `end` over `duration` seconds, with the default ease.
template <TweenValue V>
Tween To(std::type_identity_t<std::function<V()>> get, std::type_identity_t<std::function<void(V)>> set, V end,
         float duration);

// Shakes a 3D value through get and set around the value it had when the shake began, and comes back there:
// about vibrato shakes per second, each direction turned from the previous one by 180 degrees plus up to
// `randomness` degrees, its components scaled by `strength` (an axis of strength 0 never moves). The path is
// drawn from eng::Random when built. Linear unless eased.
Tween Shake(std::function<eng::Vector3()> get, std::function<void(eng::Vector3)> set, float duration,
            eng::Vector3 strength, int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);

// The current engine's manager settings (start-up sets autoPlay false).
void Init(Settings settings);
Settings& settings();
void KillAll(bool complete = false);

}  // namespace tw
