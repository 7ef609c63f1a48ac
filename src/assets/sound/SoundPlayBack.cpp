/*
 * Forwards the calls on a started sound to the current audio middleware by playback id and keeps
 * no playing state of its own, so without a middleware the controls do nothing and the status
 * reads Removed.
 */
#include "assets/sound/SoundPlayBack.h"

#include "platform/engine/core/Engine.h"

namespace Vantor {

PlayBackStatus SoundPlayBack::GetStatus() const {
  plat::audio::Middleware* audio = plat::audio::Middleware::TryCurrent();
  if (!audio) return PlayBackStatus::Removed;
  switch (audio->GetStatus(playBack)) {
    case plat::audio::PlaybackStatus::Prep: return PlayBackStatus::Prep;
    case plat::audio::PlaybackStatus::Playing: return PlayBackStatus::Playing;
    default: return PlayBackStatus::Removed;
  }
}

bool SoundPlayBack::IsPlaying() const {
  // Read once, so both comparisons see the same state; a sound still preparing counts as playing.
  const PlayBackStatus status = GetStatus();
  return status == PlayBackStatus::Prep || status == PlayBackStatus::Playing;
}

void SoundPlayBack::Stop() {
  if (plat::audio::Middleware* audio = plat::audio::Middleware::TryCurrent()) audio->Stop(playBack);
}

void SoundPlayBack::Pause() {
  if (plat::audio::Middleware* audio = plat::audio::Middleware::TryCurrent()) audio->Pause(playBack);
}

void SoundPlayBack::Resume() {
  if (plat::audio::Middleware* audio = plat::audio::Middleware::TryCurrent()) audio->Resume(playBack);
}

}  // namespace Vantor
