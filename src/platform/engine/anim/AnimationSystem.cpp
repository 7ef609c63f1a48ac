/*
 * Runs the registered steppers from the engine's animation slot, sorted by group and then by step
 * order. Steppers may call Add and Remove from inside a pass: entries are then only appended or
 * nulled, and Compact restores a sorted list without gaps once the pass ends. The list holds plain
 * pointers, so a stepper has to be removed before it is destroyed.
 */
#include "platform/engine/anim/AnimationSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/core/Log.h"

namespace eng::anim {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(&engine) {
  slot_ = engine.AddSlot(FrameSlot::Animation, [this] {
    const TimeState& t = engine_->time();
    Step(t.deltaTime, t.unscaledDeltaTime);
  });
}

AnimationSystem::~AnimationSystem() { engine_->RemoveSlot(slot_); }

AnimationSystem& AnimationSystem::Current() { return Engine::Current().Service<AnimationSystem>(); }

AnimationSystem& AnimationSystem::Of(const Component& component) {
  return component.sceneObject().world().engine().Service<AnimationSystem>();
}

// A null or already listed stepper is ignored, even when the group differs. The order is read once
// here.
void AnimationSystem::Add(Group group, AnimationStepper* stepper) {
  if (!stepper) return;
  for (const auto& e : entries_)
    if (e.stepper == stepper) return;
  Entry entry{group, stepper, stepper->stepOrder()};
  // During a pass a newcomer waits at the end for the next one: entries only move when no pass runs.
  if (stepping_) {
    entries_.push_back(entry);
    // Makes Compact sort the appended entry into place, even if nothing was removed.
    holes_ = true;
    return;
  }
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry, [](const Entry& a, const Entry& b) {
    if (a.group != b.group) return a.group < b.group;
    return a.order < b.order;
  });
  entries_.insert(at, entry);
}

void AnimationSystem::Remove(AnimationStepper* stepper) {
  for (auto& e : entries_)
    if (e.stepper == stepper) {
      // Nulling instead of erasing keeps the indexes of a running pass valid.
      e.stepper = nullptr;
      holes_ = true;
    }
  if (!stepping_) Compact();
}

void AnimationSystem::Compact() {
  if (!holes_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.stepper == nullptr; });
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.group != b.group) return a.group < b.group;
    return a.order < b.order;
  });
  holes_ = false;
}

void AnimationSystem::Step(float deltaTime, float unscaledDeltaTime) {
  if (stepping_) return;
  stepping_ = true;
  size_t n = entries_.size();  // newcomers start next pass
  for (size_t i = 0; i < n; ++i) {
    // Read by index because an Add during the pass can reallocate the vector.
    AnimationStepper* s = entries_[i].stepper;
    if (!s) continue;
    // One throwing stepper must not stop the others or leave stepping_ set.
    try {
      s->AnimationStep(deltaTime, unscaledDeltaTime);
    } catch (const std::exception& e) {
      Log::Write(LogType::Exception, std::string("Exception in the animation pass: ") + e.what());
    } catch (...) {
      Log::Write(LogType::Exception, "Exception in the animation pass");
    }
  }
  stepping_ = false;
  Compact();
}

int AnimationSystem::count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stepper; }));
}

}  // namespace eng::anim
