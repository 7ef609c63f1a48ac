#pragma once
// Internal: the tween objects behind the handles. Not for game code.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/tween/EaseCurves.h"
#include "platform/tween/Tween.h"

namespace tw {
class Manager;
}

namespace tw::detail {

class SequenceCore;

// Aligned to a cache line: the fields a pass reads for a running tween fill the first line, and a value
// tween's setter and values the line its own alignment gives them, so the pass touches two lines per tween.
class alignas(64) Core {
 public:
  explicit Core(Manager& m) : manager(&m) {}
  virtual ~Core() = default;
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  bool isSequence() const { return sequence; }
  // Reads the start values (once, when the tween begins or when From is called).
  virtual void Startup() {}
  // Applies the state at (loop, pos); pos within [0, duration]. Targets are checked by the caller.
  virtual void Render(int loop, float pos, bool callbacks) = 0;
  // Render(0, pos, true) for a single-loop tween in mid-run (0 <= pos < duration), the pass's common case.
  virtual void RenderRunning(float pos) { Render(0, pos, true); }
  // A new loop begins after a finished one (sequences rewind here).
  virtual void OnLoopStart() {}
  virtual void ApplyFrom(bool relative) {}
  virtual void KillChildren() {}

  // The target of an object tween is gone.
  bool TargetGone() const { return hasAlive && !alive_(); }
  // Empty: no target to lose.
  void SetAlive(std::function<bool()> fn) {
    alive_ = std::move(fn);
    hasAlive = static_cast<bool>(alive_);
  }
  const std::function<void()>& onUpdate() const { return onUpdate_; }
  void SetOnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    hasOnUpdate = static_cast<bool>(onUpdate_);
  }
  Core& Root() {
    Core* c = this;
    while (c->parent) c = c->parent;
    return *c;
  }
  bool RootKilled() { return parent ? Root().killed : killed; }
  bool Endless() const { return loops < 0; }
  int LoopCount() const { return loops < 0 ? 1 : (loops == 0 ? 1 : loops); }
  // Delay plus every loop; what the tween covers inside a sequence.
  float Span() const { return delay + duration * static_cast<float>(LoopCount()); }

  // Read on every pass, kept together in the first cache line (after the virtual table pointer).
  bool killed = false;
  bool playing = false;
  bool complete = false;
  bool delayDone = false;
  bool startFired = false;
  bool unscaled = false;
  bool sequence = false;
  bool snapping = false;  // values rounded to whole units before they are set
  bool hasAlive = false;  // alive_ is set
  bool hasOnUpdate = false;  // onUpdate_ is set
  float pos = 0;
  float duration = 0;
  int loops = 1;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  int64_t playFrame = std::numeric_limits<int64_t>::min();
  Core* parent = nullptr;
  int loop = 0;
  LoopType loopType = LoopType::Restart;

  bool startedUp = false;
  bool autoKill = true;
  bool relative = false;
  bool advanced = false;  // stepped by the manager at least once (it can no longer join a sequence)
  Manager* manager;
  float delay = 0;
  float delayElapsed = 0;
  uint64_t id = 0;
  // inside a sequence
  bool touched = false;
  float local = 0;

  // Rarely set and fired once, so kept out of the way of the per-frame fields.
  struct Callbacks {
    std::function<void()> onStart, onStepComplete, onComplete, onKill;
  };
  std::unique_ptr<Callbacks> callbacks;
  Callbacks& EnsureCallbacks() {
    if (!callbacks) callbacks = std::make_unique<Callbacks>();
    return *callbacks;
  }
  bool Has(std::function<void()> Callbacks::*which) const { return callbacks && static_cast<bool>((*callbacks).*which); }
  // Called through a copy: a callback may replace itself.
  void Fire(std::function<void()> Callbacks::*which) {
    if (!Has(which)) return;
    auto fn = (*callbacks).*which;
    fn();
  }

 private:
  std::function<bool()> alive_;
  std::function<void()> onUpdate_;
};

inline float Snap(float v) { return std::round(v); }
inline eng::Vector2 Snap(eng::Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
inline eng::Vector3 Snap(eng::Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
inline eng::Vector4 Snap(eng::Vector4 v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
inline eng::Color Snap(eng::Color c) { return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)}; }

// A value tween over get and set; adjustEnd (rotations the shortest way) maps the end value at startup.
template <class V>
class ValueCore final : public Core {
 public:
  using Core::Core;

  void Startup() override {
    if (startedUp) return;
    start = get ? get() : V{};
    V end = relative ? start + param : param;
    if (adjustEnd && !relative) end = adjustEnd(start, end);
    change = end - start;
    startedUp = true;
  }
  void ApplyFrom(bool fromRelative) override {
    if (startedUp) return;
    const V current = get ? get() : V{};
    start = fromRelative ? current + param : param;
    V end = current;
    if (adjustEnd) end = adjustEnd(start, end);
    change = end - start;
    startedUp = true;
    if (set && !TargetGone()) set(start);
  }
  void Render(int loopIndex, float position, bool) override {
    if (!set) return;
    float t = duration > 0 ? position / duration : 1.0f;
    if (loopType == LoopType::Yoyo && (loopIndex & 1)) t = 1.0f - t;
    const float e = Evaluate(ease, t, overshoot);
    V value = start + change * e;
    if (loopType == LoopType::Incremental && loopIndex > 0) value = value + change * static_cast<float>(loopIndex);
    set(snapping ? Snap(value) : value);
  }
  // Loop 0 neither mirrors nor adds, and duration is positive here.
  void RenderRunning(float position) override {
    if (!set) return;
    const V value = start + change * curves::Evaluate(ease, position / duration, overshoot);
    set(snapping ? Snap(value) : value);
  }
  // On a cache line of their own: with the first line, all the pass reads of a running value tween.
  alignas(64) std::function<void(V)> set;
  V start{};
  V change{};
  std::function<V()> get;
  std::function<V(V start, V end)> adjustEnd;
  V param{};
};

// A tween whose value is computed from the start value and the eased progress (jump, shake, punch).
class PathCore final : public Core {
 public:
  using Core::Core;
  void Startup() override;
  void Render(int loopIndex, float position, bool) override;
  std::function<eng::Vector3()> get;
  std::function<void(eng::Vector3)> set;
  std::function<eng::Vector3(eng::Vector3 start, float progress)> eval;
  eng::Vector3 start{};
};

class SequenceCore final : public Core {
 public:
  struct Item {
    float start = 0;
    std::shared_ptr<Core> tween;     // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };

  explicit SequenceCore(Manager& m) : Core(m) { sequence = true; }
  void Render(int loopIndex, float position, bool callbacks) override;
  void OnLoopStart() override;
  void KillChildren() override;

  void Add(float at, std::shared_ptr<Core> tween);
  void AddCallback(float at, std::function<void()> fn);
  void Shift(float by);
  // Moves the timeline; callbacks fire only when moving forward.
  void MoveTimeline(float from, float to, bool callbacks);

  std::vector<Item> items;
  float lastAt = 0;     // where Join inserts
  float timeline = 0;   // current position on the item timeline
};

// Moves a tween to (loop, pos), firing loop, update and completion callbacks when asked and moving forward.
void SetState(Core& c, int loop, float pos, bool callbacks);
// Reads start values and fires OnStart (once) when asked.
void Begin(Core& c, bool callbacks);
// A child of a sequence at local time L (delay included).
void SeekLocal(Core& c, float L, bool callbacks);

}  // namespace tw::detail
