#pragma once
// Plays a unit's motions on its skeleton (world renderer if it has one, else its UI renderer) and on its
// shadow, and reports the end of every non-looping motion to the completion handler.

#include <string>

#include "core/korvet/ActorAnimeType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/kits/skel/SkeletonAnimation.h"

namespace Vantor {

class ICompleteAnimationHandler {
 public:
  virtual ~ICompleteAnimationHandler() = default;
  virtual void OnComplete() = 0;
};

class ActorAnimation : public eng::ComponentT<ActorAnimation, eng::Behaviour> {
 public:
  ActorAnimation() = default;
  ActorAnimation(const ActorAnimation& other);

  // Handler kept, world renderer on layer "Chara" order 1, Idling looping.
  void Setup(ICompleteAnimationHandler* _fieldChara);
  void SetupCompleteHandler(ICompleteAnimationHandler* _completeHandler) { onCompleteAnime_ = _completeHandler; }
  void SetAnimation(ActorAnimeType _animeType, bool _isLoop);
  void SetTimeScale(float _timeScale);
  float GetTimeScale();
  bool IsLoopAnimation();
  bool HasAnimationType(ActorAnimeType _actorAnimeType);
  void SetShadowActive(bool _value);
  void SetActive(bool _isActive);

  kit::skel::SkeletonAnimation* skeletonAnimation();
  kit::skel::SkeletonAnimation* shadowSkeletonAnimation() const { return m_ShadowSkeletonAnimation.get(); }
  kit::skel::SkeletonGraphic* skeletonGraphic();
  bool hasDominantHandAnim() const { return m_HasDominantHandAnim; }
  void SetHasDominantHandAnim(bool v) { m_HasDominantHandAnim = v; }

  // Scene data.
  eng::Ref<kit::skel::SkeletonAnimation> m_ShadowSkeletonAnimation;
  bool m_HasDominantHandAnim = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  // The chosen renderer, as a skeleton holder and as an animation-state holder (null while absent).
  kit::skel::ISkeletonComponent* animation() const;
  kit::skel::IAnimationStateComponent* animationState() const;
  void PlayAnimation(std::string name, bool loop);
  void OnCompleteEvent(kit::skel::TrackEntry& entry);

  eng::Ref<kit::skel::SkeletonAnimation> m_SkeletonAnimation;
  eng::Ref<kit::skel::SkeletonGraphic> m_SkeletonGraphic;
  eng::Ref<eng::Behaviour> chosen_;
  eng::Transient<kit::skel::AnimationState*> subscribedState_;
  eng::Transient<int> subscription_;
  ICompleteAnimationHandler* onCompleteAnime_ = nullptr;
};

}  // namespace Vantor
