/*
 * Runs one sequence per play: Play stops a running one, clears the flag, applies the start values
 * and lets the subclass add its tweens.
 */
#include "ui/animation/UITweenClip.h"

namespace Vantor {

UITweenClip::UITweenClip(const UITweenClip&) = default;

UITweenClip::~UITweenClip() { KillSequence(); }

void UITweenClip::OnEnabled() {
  if (m_PlayOnEnable)
    Play();
  else
    Initialize();
}

void UITweenClip::OnDestroyed() { KillSequence(); }

void UITweenClip::KillSequence() {
  // Killed without completion: the old play's events never come.
  if (*sequence && (*sequence)->IsActive()) (*sequence)->Kill(false);
  sequence->reset();
}

void UITweenClip::Play() {
  if (*sequence && (*sequence)->IsPlaying()) (*sequence)->Kill(false);
  flag->ResetFlag();
  // Start values are applied before the subclass adds its tweens to the sequence.
  Initialize();
  tw::Sequence s = tw::NewSequence();
  *sequence = s;
  Play(s);
  s.OnComplete([this] { Complete(); });
  s.Play();
}

void UITweenClip::Next() {
  if (flag->HasFlag(Flag::Next)) return;
  flag->AddFlag(Flag::Next);
  m_OnNext.Invoke();
}

void UITweenClip::Complete() {
  // Raises onNext first if the clip has not done so; otherwise the flag makes this call do
  // nothing.
  Next();
  m_OnComplete.Invoke();
}

}  // namespace Vantor
