/*
 * Collects the particle systems on waking, then starts and stops them together. The systems are
 * not asked whether they have finished: a linear tween as long as the longest start lifetime
 * stands in for the run and sets Done on completion.
 */
#include "battle/direction/effects/FieldEffectParticle.h"

#include <algorithm>

#include "assets/SoundManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

void FieldEffectParticle::OnWake() {
  particles.clear();
  duration = 0;
  for (auto* p : GetComponentsInChildren<eng::anim::ParticleSystem>(true)) {
    particles.emplace_back(p);
    // Start lifetimes of 0.3 and 0.8 give a duration of 0.8; a single looping system marks the
    // whole effect as looping.
    duration = std::max(duration, p->startLifetime);
    if (p->loop) flags.AddFlag(Flag::Loop);
  }
  Stop();
}

void FieldEffectParticle::Play() {
  if (!m_SE.empty()) {
    SoundManager* sound = Core::IsEnable() && Core::vm() ? Core::vm()->soundManager.get() : nullptr;
    if (sound) sound->PlayBattleSE(m_SE);
  }
  for (auto& p : particles)
    if (p) p->Play(false);
  if (flags.HasFlag(Flag::Loop)) return;
  // A replay drops the earlier tween, which would otherwise complete during the new run and set
  // Done too soon.
  KillTween();
  process = 0;
  eng::Ref<FieldEffectParticle> self(this);
  // The tween may outlive the component, so both accessors check the reference first.
  tween = tw::To<float>([self] { return self ? self->process : 1.0f; },
                        [self](float v) {
                          if (auto* me = self.get()) me->process = v;
                        },
                        1.0f, duration)
              .SetEase(tw::Ease::Linear)
              .OnComplete(eng::WeakRelay(self, &FieldEffectParticle::flags, Flag::Done))
              .Play();
}

void FieldEffectParticle::Stop() {
  for (auto& p : particles)
    if (p) p->Stop(false);
  KillTween();
}

void FieldEffectParticle::KillTween() {
  if (tween.IsPlaying()) tween.Kill();
  tween = {};
}

void FieldEffectParticle::OnDestroyed() { KillTween(); }

}  // namespace Vantor
