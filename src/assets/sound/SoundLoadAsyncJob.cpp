#include "assets/sound/SoundLoadAsyncJob.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/core/Engine.h"

namespace Vantor {

namespace {

plat::audio::Middleware* Audio() {
  return eng::Engine::HasCurrent() ? &plat::audio::Middleware::Current() : nullptr;
}

}  // namespace

SoundLoadAsyncJob::SoundLoadAsyncJob(std::string name, std::string acb) : name(std::move(name)), acb(std::move(acb)) {
  Start();
}

void SoundLoadAsyncJob::Start() {
  plat::audio::Middleware* audio = Audio();
  cueSheet = audio ? audio->AddCueSheetAsync(name, acb) : nullptr;
}

void SoundLoadAsyncJob::Exec() { throw std::logic_error("SoundLoadAsyncJob::Exec is not implemented"); }

bool SoundLoadAsyncJob::IsDone() const { return !cueSheet || !cueSheet->isLoading(); }

// Without a sheet object (no middleware) the load counts as failed.
bool SoundLoadAsyncJob::HasError() const { return !cueSheet || cueSheet->isError(); }

void SoundLoadAsyncJob::Unload() {
  if (!cueSheet) return;
  // A later add under the same name is someone else's sheet and stays.
  plat::audio::Middleware* audio =
      eng::Engine::HasCurrent() ? eng::Engine::Current().FindService<plat::audio::Middleware>() : nullptr;
  if (audio && audio->GetCueSheet(cueSheet->name()) == cueSheet)
    audio->RemoveCueSheet(cueSheet->name());
  cueSheet.reset();
}

bool SoundLoadAsyncJob::Retry() {
  if (retryCount >= retryMax) return false;
  ++retryCount;
  Start();
  return true;
}

}  // namespace Vantor
