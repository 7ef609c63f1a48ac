#pragma once
// "Settings/InflateLimits": how far each gzip reader of outside data may inflate. A stream that would
// inflate past its bound fails like corrupt data.

#include <cstdint>
#include <string_view>

#include "platform/engine/assets/Settings.h"

namespace Korvet {

struct InflateLimits {
  static constexpr std::string_view resourcePath = "Settings/InflateLimits";

  // The master data document of a download.
  uint64_t MasterDataMaxBytes = 512ull << 20;
  // Each of the two asset list files, downloaded or cached.
  uint64_t AssetListMaxBytes = 64ull << 20;
  // A gzip local file (one record with its backup).
  uint64_t LocalFileMaxBytes = 16ull << 20;

  // The bounds in use: the asset, read on first use (the defaults with an error line when unreadable), or
  // what Override installed.
  static InflateLimits Current();
  static void Override(InflateLimits limits);
  static void ResetOverride();

  ENG_SETTINGS_FIELDS(InflateLimits, MasterDataMaxBytes, AssetListMaxBytes, LocalFileMaxBytes)
};

}  // namespace Korvet
