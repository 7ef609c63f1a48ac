#pragma once
// One cue sheet loaded on demand: an asynchronous add of the sheet from its ACB file, tried at most four
// times by the resource cache.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/Resource.h"
#include "platform/services/audio/Middleware.h"

namespace Vantor {

class SoundLoadAsyncJob : public ITask {
 public:
  static constexpr int32_t retryMax = 3;

  // Starts the add at once (no AWB).
  SoundLoadAsyncJob(std::string name, std::string acb);

  void Exec() override;  // not supported: throws
  // The current attempt is no longer loading (finished or failed).
  bool IsDone() const override;
  bool HasError() const override;
  // Removes the sheet from the middleware (only while it is the registered one) and drops it.
  void Unload() override;
  bool Retry() override;
  void Term() override {}

  int32_t retryCount = 0;
  std::string name;
  std::string acb;
  std::shared_ptr<plat::audio::CueSheet> cueSheet;

 private:
  void Start();
};

}  // namespace Vantor
