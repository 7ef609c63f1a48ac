#include "assets/sound/SoundPlayBack.h"

#include "platform/engine/core/Engine.h"

namespace Vantor {

namespace {

plat::audio::Middleware* Audio() {
  return eng::Engine::HasCurrent() ? &plat::audio::Middleware::Current() : nullptr;
}

}  // namespace

PlayBackStatus SoundPlayBack::GetStatus() const {
  plat::audio::Middleware* audio = Audio();
  if (!audio) return PlayBackStatus::Removed;
  switch (audio->GetStatus(playBack)) {
    case plat::audio::PlaybackStatus::Prep: return PlayBackStatus::Prep;
    case plat::audio::PlaybackStatus::Playing: return PlayBackStatus::Playing;
    default: return PlayBackStatus::Removed;
  }
}

bool SoundPlayBack::IsPlaying() const {
  const PlayBackStatus status = GetStatus();
  return status == PlayBackStatus::Prep || status == PlayBackStatus::Playing;
}

void SoundPlayBack::Stop() {
  if (plat::audio::Middleware* audio = Audio()) audio->Stop(playBack);
}

void SoundPlayBack::Pause() {
  if (plat::audio::Middleware* audio = Audio()) audio->Pause(playBack);
}

void SoundPlayBack::Resume() {
  if (plat::audio::Middleware* audio = Audio()) audio->Resume(playBack);
}

}  // namespace Vantor
