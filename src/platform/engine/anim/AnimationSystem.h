#pragma once
// The per-engine animation pass (FrameSlot::Animation): animators, then skeleton states, then timeline
// players, then particle systems, each group in creation order. Components join while active and enabled.

#include <vector>

namespace eng {
class Engine;
class Component;
}

namespace eng::anim {

// Something the animation pass steps; it picks the scaled or unscaled delta itself.
class AnimationStepper {
 public:
  virtual ~AnimationStepper() = default;
  virtual void AnimationStep(float deltaTime, float unscaledDeltaTime) = 0;
  // Creation order (the component's id).
  virtual unsigned long long stepOrder() const = 0;
};

class AnimationSystem {
 public:
  enum class Group { Animators = 0, Skeletons = 1, Timelines = 2, Particles = 3 };

  explicit AnimationSystem(Engine& engine);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  ~AnimationSystem();

  // The current engine's pass (made on first use); throws std::logic_error without an engine.
  static AnimationSystem& Current();
  // The pass of the engine the component lives in.
  static AnimationSystem& Of(const Component& component);

  void Add(Group group, AnimationStepper* stepper);
  void Remove(AnimationStepper* stepper);
  // One pass with the given deltas (the engine's slot passes the frame's).
  void Step(float deltaTime, float unscaledDeltaTime);
  int count() const;

 private:
  struct Entry {
    Group group;
    AnimationStepper* stepper;  // null once removed
    unsigned long long order;
  };
  void Compact();

  Engine* engine_;
  int slot_ = 0;
  std::vector<Entry> entries_;  // sorted by (group, order)
  bool stepping_ = false;
  bool holes_ = false;
};

}  // namespace eng::anim
