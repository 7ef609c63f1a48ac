#pragma once
// Components of the skeletal runtime stand-in: SkeletonAnimation draws in the world (sorting through the
// mesh renderer on its object), SkeletonGraphic is a graphic on a canvas. Both hold a skeleton and an
// animation state made from their data by Initialize (on wake when the data is set), and step the state in
// the animation pass while active and enabled, by the scaled (or unscaled) frame delta × their timeScale,
// then update the bones' world transforms. Each (re)initialisation raises OnRebuild, since the skeleton and
// its bones are new objects then.

#include <memory>
#include <string>

#include "platform/engine/anim/AnimationSystem.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/kits/skel/AnimationState.h"
#include "platform/kits/skel/SkeletonData.h"

namespace kit::skel {

// What has a skeleton.
class ISkeletonComponent {
 public:
  virtual ~ISkeletonComponent() = default;
  virtual Skeleton* skeleton() = 0;  // null until initialised
  virtual SkeletonData* skeletonData() const = 0;
};

// What has an animation state.
class IAnimationStateComponent {
 public:
  virtual ~IAnimationStateComponent() = default;
  virtual AnimationState* state() = 0;  // null until initialised
};

// The skeleton, state and settings both components share.
class SkeletonRuntime {
 public:
  SkeletonRuntime() = default;
  SkeletonRuntime(const SkeletonRuntime&) {}  // a copy starts uninitialised
  SkeletonRuntime& operator=(const SkeletonRuntime&) = delete;

  // A new skeleton from the data, and the state reset in place (so pointers to it stay good; its tracks and
  // listeners are dropped). Without data: not valid.
  void Initialize(const std::shared_ptr<SkeletonData>& data, const std::string& animation, bool loop);
  void Clear();
  bool valid() const { return skeleton_ != nullptr; }
  Skeleton* skeleton() { return skeleton_.get(); }
  AnimationState* state() { return valid() ? state_.get() : nullptr; }

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

class SkeletonAnimation : public eng::ComponentT<SkeletonAnimation, eng::Behaviour>,
                          public eng::anim::AnimationStepper,
                          public ISkeletonComponent,
                          public IAnimationStateComponent {
 public:
  std::shared_ptr<SkeletonData> skeletonDataAsset;
  std::string animationName;  // set on track 0 by Initialize when not empty
  bool loop = false;
  float timeScale = 1;
  bool unscaledTime = false;

  // Makes the skeleton and state when not valid yet, or always with overwrite; then OnRebuild.
  void Initialize(bool overwrite = false);
  eng::ui::Event<SkeletonAnimation&> OnRebuild;
  bool valid() const { return runtime_->valid(); }
  Skeleton* skeleton() override { return runtime_->skeleton(); }
  SkeletonData* skeletonData() const override { return skeletonDataAsset.get(); }
  AnimationState* state() override { return runtime_->state(); }
  // Clears every track (their end events come in the next pass) and puts the skeleton in its setup pose.
  void ClearState();
  // Steps the state now, then the bones' world transforms.
  void Update(float deltaTime);

  // The mesh renderer on this object (added when missing) carries the sorting.
  eng::anim::MeshRenderer& meshRenderer();
  const std::string& sortingLayerName() { return meshRenderer().sortingLayerName; }
  void SetSortingLayerName(std::string name) { meshRenderer().sortingLayerName = std::move(name); }
  int sortingOrder() { return meshRenderer().sortingOrder; }
  void SetSortingOrder(int order) { meshRenderer().sortingOrder = order; }

  void AnimationStep(float deltaTime, float unscaledDeltaTime) override;
  unsigned long long stepOrder() const override { return id(); }

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  eng::Transient<SkeletonRuntime> runtime_;
  eng::Transient<eng::anim::AnimationSystem*> system_;
};

class SkeletonGraphic : public eng::ComponentT<SkeletonGraphic, eng::ui::Graphic>,
                        public eng::anim::AnimationStepper,
                        public ISkeletonComponent,
                        public IAnimationStateComponent {
 public:
  std::shared_ptr<SkeletonData> skeletonDataAsset;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  bool unscaledTime = false;
  // While set, the animation pass leaves the state and pose as they are.
  bool freeze = false;

  void Initialize(bool overwrite = false);
  eng::ui::Event<SkeletonGraphic&> OnRebuild;
  bool IsValid() const { return runtime_->valid(); }
  Skeleton* skeleton() override { return runtime_->skeleton(); }
  SkeletonData* skeletonData() const override { return skeletonDataAsset.get(); }
  AnimationState* state() override { return runtime_->state(); }
  void Clear();
  void Update(float deltaTime);

  void AnimationStep(float deltaTime, float unscaledDeltaTime) override;
  unsigned long long stepOrder() const override { return id(); }

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  eng::Transient<SkeletonRuntime> runtime_;
  eng::Transient<eng::anim::AnimationSystem*> system_;
};

}  // namespace kit::skel
