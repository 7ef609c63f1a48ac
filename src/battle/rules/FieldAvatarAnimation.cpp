/*
 * Fires the animator's enter or show trigger and tells when the entrance is over. The end of the
 * enter clip arrives as the message registered on wake, which runs the listeners and then starts
 * the effect. The playEffect flag separates the two ways in, so a direct display counts as
 * finished at once.
 */
#include "battle/rules/FieldAvatarAnimation.h"

#include <utility>

#include "battle/direction/effects/FieldEffectParticle.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

void FieldAvatarAnimation::OnWake() {
  RegisterMessage("OnPlayEnterFinished", [this](const eng::MessageArg&) { OnPlayEnterFinished(); });
}

eng::anim::Animator* FieldAvatarAnimation::animator() {
  if (!m_Animator) m_Animator = GetComponent<eng::anim::Animator>();
  return m_Animator.get();
}

void FieldAvatarAnimation::PlayEnterAnimation(std::function<void()> callback) {
  playEffect = true;
  if (callback) onPlayEnterFinished.AddListener(std::move(callback));
  if (eng::anim::Animator* a = animator()) a->SetTrigger(kEnterTrigger);
}

void FieldAvatarAnimation::OnPlayEnterFinished() {
  onPlayEnterFinished.Invoke();
  // Read after the listeners have run, so a DirectDisplay call made by one of them still
  // suppresses the effect.
  if (playEffect)
    if (FieldEffectParticle* effect = m_AvatarEnterEffect.get()) effect->Play();
}

void FieldAvatarAnimation::DirectDisplay() {
  playEffect = false;
  if (eng::anim::Animator* a = animator()) a->SetTrigger(kShowTrigger);
}

bool FieldAvatarAnimation::AnimationFinished() {
  if (!playEffect) return true;
  FieldEffectParticle* effect = m_AvatarEnterEffect.get();
  return !effect || effect->Done();
}

}  // namespace Vantor
