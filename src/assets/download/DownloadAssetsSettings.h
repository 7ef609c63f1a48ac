#pragma once
// What the owner of an asset download flow asks of it. The flow keeps the record it is given and writes
// the capped concurrency back into it.

#include <cstdint>
#include <vector>

namespace Vantor {

struct DownloadAssetsSettings {
  enum class ConfirmUIType : int32_t { None = 0, Default = 1, Tutorial = 2 };
  enum class ProgressUIType : int32_t { None = 0, Default = 1, Sub = 2, Tutorial = 3 };

  DownloadAssetsSettings() = default;

  // True: the same-hash shortcut is never taken, and hash and version are never stored.
  bool hashCheckSkip = false;
  // True: a failed step is retried by itself after 3 s instead of asking the player.
  bool autoRetry = false;
  // Parallel file downloads; 0 stands for the flow's default.
  uint32_t installConcurrency = 0;
  // Inactivity time-out of the web file installer, in seconds.
  uint32_t timeOutSec = 0;
  // The chunk numbers whose files are downloaded.
  std::vector<int32_t> chunks{1, 4, 9};
  ConfirmUIType confirmUIType = ConfirmUIType::Default;
  ProgressUIType progressUiType = ProgressUIType::Default;

  // Process-wide: the asset server's URL must be https; plain http is taken only when this is on, and then
  // only to a loopback host (the local peers).
  static inline bool allowPlainLoopback = false;
};

}  // namespace Vantor
