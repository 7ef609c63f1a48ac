/*
 * Drives a skeleton and its animation state from two components, one drawing through a mesh
 * renderer and one as a UI graphic. Both build the pair on waking through SkeletonRuntime and are
 * registered with the animation system while enabled. Its AnimationStep picks the clock and calls
 * Update, which advances the state and then the pose.
 */
#include "platform/kits/skel/SkeletonAnimation.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"

namespace kit::skel {

void SkeletonRuntime::Initialize(const std::shared_ptr<SkeletonData>& data, const std::string& animation, bool loop) {
  if (!data) {
    Clear();
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(data);
  // An existing state is reset in place, so pointers to it stay good, but its listeners are gone.
  if (state_)
    state_->Reset(data);
  else
    state_ = std::make_unique<AnimationState>(data);
  if (!animation.empty()) state_->SetAnimation(0, animation, loop);
}

// The state object survives without data, so SetAnimation then warns and returns null.
void SkeletonRuntime::Clear() {
  skeleton_.reset();
  if (state_) state_->Reset(nullptr);
}

// ---- SkeletonAnimation

void SkeletonAnimation::Initialize(bool overwrite) {
  if (valid() && !overwrite) return;
  runtime_->Initialize(skeletonDataAsset, animationName, loop);
  // Listeners can be attached again here in time for the first Start, which is only queued until
  // the next Update.
  OnRebuild.Invoke(*this);
}

void SkeletonAnimation::ClearState() {
  if (AnimationState* s = state()) s->ClearTracks();
  if (Skeleton* k = skeleton()) k->SetToSetupPose();
}

void SkeletonAnimation::Update(float deltaTime) {
  if (AnimationState* s = state()) s->Update(deltaTime * timeScale);
  // Comes after the state's events, so bones moved by their handlers count in this step.
  if (Skeleton* k = skeleton()) k->UpdateWorldTransform();
}

eng::anim::MeshRenderer& SkeletonAnimation::meshRenderer() {
  if (auto* r = GetComponent<eng::anim::MeshRenderer>()) return *r;
  return sceneObject().AddComponent<eng::anim::MeshRenderer>();
}

void SkeletonAnimation::AnimationStep(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled()) return;
  Update(unscaledTime ? unscaledDeltaTime : deltaTime);
}

void SkeletonAnimation::OnWake() {
  meshRenderer();
  Initialize(false);
}

void SkeletonAnimation::OnEnabled() {
  system_ = &eng::anim::AnimationSystem::Of(*this);
  (*system_)->Add(eng::anim::AnimationSystem::Group::Skeletons, this);
}

void SkeletonAnimation::OnDisabled() {
  if (*system_) (*system_)->Remove(this);
  // Forgetting the system makes a repeated disable do nothing.
  system_ = nullptr;
}

// ---- SkeletonGraphic

void SkeletonGraphic::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  runtime_->Initialize(skeletonDataAsset, startingAnimation, startingLoop);
  SetVerticesDirty();
  OnRebuild.Invoke(*this);
}

void SkeletonGraphic::Clear() {
  runtime_->Clear();
  SetVerticesDirty();
}

void SkeletonGraphic::Update(float deltaTime) {
  if (AnimationState* s = state()) s->Update(deltaTime * timeScale);
  if (Skeleton* k = skeleton()) k->UpdateWorldTransform();
}

void SkeletonGraphic::AnimationStep(float deltaTime, float unscaledDeltaTime) {
  // Freezing stops only these steps; a direct call of Update still advances.
  if (!isActiveAndEnabled() || freeze) return;
  Update(unscaledTime ? unscaledDeltaTime : deltaTime);
}

void SkeletonGraphic::OnWake() { Initialize(false); }

void SkeletonGraphic::OnEnabled() {
  eng::ui::Graphic::OnEnabled();
  system_ = &eng::anim::AnimationSystem::Of(*this);
  (*system_)->Add(eng::anim::AnimationSystem::Group::Skeletons, this);
}

void SkeletonGraphic::OnDisabled() {
  eng::ui::Graphic::OnDisabled();
  if (*system_) (*system_)->Remove(this);
  system_ = nullptr;
}

}  // namespace kit::skel
