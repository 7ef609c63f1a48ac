/*
 * Fades the BGM volume down, holds it, and fades it back when asked, driven by the In, Stay and
 * Out states. OnUpdateState starts a tween on entering In or Out; the tween's completion moves In
 * to Stay, or ends the node after the restore. Both fades share volumeTween and volume, so one
 * must be killed before the next starts.
 */
#include "assets/sound/DuckingBehaviour.h"

#include "assets/SoundManager.h"
#include "assets/sound/SoundComponents.h"
#include "core/app/VM.h"
#include "core/tree/SubState.h"

namespace Vantor {

DuckingBehaviour::DuckingBehaviour(IBehaviour* parent, DuckingParameter param)
    : NUIBehaviour(parent, parent ? parent->refTransform() : nullptr), param(param) {
  state().SetState(static_cast<int>(State::In), false);
  SoundManager* sound = Sound();
  defaultVolume = sound ? sound->GetVolume(SoundManager::PlayerType::BGM) : 0.0f;
  // With a BGM volume of 0.8 and a level of 0.5 the target is 0.4.
  targetVolume = defaultVolume * param.level;
}

// The tween's callbacks capture this, so it must not outlive the node.
DuckingBehaviour::~DuckingBehaviour() { KillTween(); }

SoundManager* DuckingBehaviour::Sound() const {
  VM* vm = this->vm();
  if (SoundManager* sound = vm ? vm->soundManager.get() : nullptr) return sound;
  return CurrentSoundManager();
}

void DuckingBehaviour::KillTween() {
  if (volumeTween) {
    // The member is emptied before Kill, so code reached from Kill finds no tween left to kill
    // again.
    tw::Tween tween = *volumeTween;
    volumeTween.reset();
    tween.Kill();
  }
}

void DuckingBehaviour::StartTween(float to, bool restoring) {
  SoundManager* sound = Sound();
  // Starting from the current volume lets an Out during the lowering fade turn back without a
  // jump.
  volume = sound ? sound->GetVolume(SoundManager::PlayerType::BGM) : 0.0f;
  tw::Tween tween = tw::To<float>([this] { return volume; },
                                  [this](float v) {
                                    volume = v;
                                    if (SoundManager* s = Sound()) s->SetVolume(SoundManager::PlayerType::BGM, v);
                                  },
                                  to, param.duration);
  tween.OnComplete([this, restoring] {
    volumeTween.reset();
    if (restoring) {
      Kill();
      state().Term();
    } else {
      state().SetState(static_cast<int>(State::Stay), true);
    }
  });
  // Stored before Play, so a completion inside Play could still clear it.
  volumeTween = tween;
  tween.Play();
}

void DuckingBehaviour::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::In:
      if (s.IsOnEnter()) StartTween(targetVolume, false);
      break;
    case State::Stay: break;
    case State::Out:
      if (s.IsOnEnter()) {
        KillTween();
        StartTween(defaultVolume, true);
      }
      break;
  }
}

void DuckingBehaviour::Out() {
  if (state().IsState(static_cast<int>(State::In)) || state().IsState(static_cast<int>(State::Stay)))
    state().SetState(static_cast<int>(State::Out), true);
}

void DuckingBehaviour::OnKill() {
  KillTween();
  if (SoundManager* sound = Sound()) sound->SetVolume(SoundManager::PlayerType::BGM, defaultVolume);
}

}  // namespace Vantor
