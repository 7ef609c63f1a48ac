/*
 * Drives an effect through animator triggers and turns messages sent to the object into calls on
 * this component. The Term message sets the flag that Done reports, so the end of the effect is
 * decided by the animation, not by a timer here.
 */
#include "battle/direction/effects/FieldEffectAnimation.h"

#include "platform/engine/core/Messages.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

namespace {

// The animator's ids of the triggers, made once.
struct EffectTriggers {
  int32_t play = eng::anim::Animator::StringToHash("Play");
  int32_t fly = eng::anim::Animator::StringToHash("Fly");
  int32_t hit = eng::anim::Animator::StringToHash("Hit");
};

const EffectTriggers& Triggers() {
  // Built on the first call, so no hashing runs during static initialization.
  static const EffectTriggers triggers;
  return triggers;
}

}  // namespace

void FieldEffectAnimation::OnWake() {
  RegisterMessage("Term", [this](const eng::MessageArg&) { Term(); });
  // The lambdas call virtual hooks, so an override in a derived class receives the message without
  // registering again.
  RegisterMessage("PlaySE", [this](const eng::MessageArg& arg) { PlaySE(arg.text); });
  RegisterMessage("ShakeCamera", [this](const eng::MessageArg& arg) { ShakeCamera(arg.intValue); });
  RegisterMessage("SetLightIntensity", [this](const eng::MessageArg& arg) { SetLightIntensity(arg.floatValue); });
}

eng::anim::Animator* FieldEffectAnimation::animator() {
  // An empty reference is looked up again on the next call, so an animator added later is still
  // found.
  if (!m_Animator) m_Animator = sceneObject().GetComponent<eng::anim::Animator>();
  return m_Animator.get();
}

void FieldEffectAnimation::Play() {
  if (eng::anim::Animator* a = animator()) {
    a->SetEnabled(true);
    a->SetTrigger(Triggers().play);
  }
}

void FieldEffectAnimation::Stop() {
  if (eng::anim::Animator* a = animator()) {
    // Clears a trigger not yet consumed, which could otherwise fire when the animator is enabled
    // again.
    a->ResetTrigger(Triggers().play);
    a->SetEnabled(false);
  }
}

void FieldEffectAnimation::Fly() {
  if (eng::anim::Animator* a = animator()) a->SetTrigger(Triggers().fly);
}

void FieldEffectAnimation::Hit() {
  if (eng::anim::Animator* a = animator()) a->SetTrigger(Triggers().hit);
}

}  // namespace Vantor
