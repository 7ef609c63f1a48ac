#pragma once
// The per-engine tween manager (Engine::Service<tw::Manager>()): owns every tween and steps the playing
// ones once per frame in the engine's Tweens slot, in creation order, scaled ones by Time::deltaTime and
// unscaled ones by Time::unscaledDeltaTime.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace eng {
class Engine;
}

namespace tw {

namespace detail {
class Core;
template <class V>
class ValueCore;
class PathCore;
}  // namespace detail

class Manager {
 public:
  // Standalone (stepped by hand with Step).
  Manager();
  // Registers with the engine's Tweens slot.
  explicit Manager(eng::Engine& engine);
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;
  ~Manager();

  // The current engine's manager; throws std::logic_error without an engine.
  static Manager& Current();

  Settings& settings() { return settings_; }
  // One tween pass. A tween played during the frame of this pass (on an engine) takes no time in it.
  void Step(float deltaTime, float unscaledDeltaTime);
  void KillAll(bool complete);
  // Tweens that are alive and not inside a sequence.
  int count() const;

  // Builders used by the free functions.
  template <class V>
  std::shared_ptr<detail::ValueCore<V>> MakeValue();
  std::shared_ptr<detail::PathCore> MakePath();
  Sequence MakeSequence();
  Tween Handle(const std::shared_ptr<detail::Core>& core) const { return Tween(core); }

  // Internal, for handles.
  int64_t FrameStamp() const;
  void Kill(detail::Core& core);
  void Complete(detail::Core& core);
  // A tween left the top level (it joined a sequence): the next compaction drops it from the list.
  void NoteLeft() { compactDue_ = true; }

 private:
  void Register(const std::shared_ptr<detail::Core>& core);
  void Advance(detail::Core& core, float dt);
  void Compact();

  eng::Engine* engine_ = nullptr;
  int slot_ = 0;
  Settings settings_;
  std::vector<std::shared_ptr<detail::Core>> tweens_;
  int64_t passes_ = 0;
  int64_t passFrame_ = 0;
  int inPass_ = 0;
  bool compactDue_ = false;
};

}  // namespace tw
