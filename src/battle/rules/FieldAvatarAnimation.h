#pragma once
// An avatar place's enter animation: the "Enter" trigger with its effect (the animation reports its end),
// or "Show" to show the avatar at once.

#include <functional>

#include "battle/direction/effects/FieldEffectParticle.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"

namespace Vantor {

class FieldAvatarAnimation : public eng::ComponentT<FieldAvatarAnimation, eng::Behaviour> {
 public:
  static constexpr const char* kEnterTrigger = "Enter";
  static constexpr const char* kShowTrigger = "Show";

  // The callback stays among the end listeners.
  void PlayEnterAnimation(std::function<void()> callback);
  // The "Enter" animation calls it at its end.
  void OnPlayEnterFinished();
  void DirectDisplay();
  // While the enter effect plays, whether it is done; otherwise true.
  bool AnimationFinished();

  // On the same object, looked up on first use.
  eng::anim::Animator* animator();

  bool playEffect = false;
  eng::Ref<FieldEffectParticle> m_AvatarEnterEffect;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<> onPlayEnterFinished;

 protected:
  void OnWake() override;
};

}  // namespace Vantor
