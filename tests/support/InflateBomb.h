#pragma once
// Gzip streams that inflate far past their size, and a scope that sets small inflate bounds.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/korvet/InflateLimits.h"
#include "core/korvet/nsGZipUtility.h"

namespace Vantor::Tests {

// `text` padded with `pad` up to `inflatedBytes` in all (spaces keep a JSON text valid); the trailer may
// claim another size.
inline std::vector<uint8_t> GzipBomb(size_t inflatedBytes, const std::string& text = {}, uint32_t claimedSize = 0,
                                     char pad = '\0') {
  std::string content = text;
  content.resize(std::max(inflatedBytes, text.size()), pad);
  std::vector<uint8_t> gzip = Korvet::nsGZipUtility::ComporessGZIP(content);
  if (claimedSize != 0) {
    for (int i = 0; i < 4; ++i) gzip[gzip.size() - 4 + i] = static_cast<uint8_t>(claimedSize >> (8 * i));
  }
  return gzip;
}

// Every bound at `bytes` while it lives.
struct ScopedInflateLimits {
  explicit ScopedInflateLimits(uint64_t bytes) {
    Korvet::InflateLimits limits;
    limits.MasterDataMaxBytes = limits.AssetListMaxBytes = limits.LocalFileMaxBytes = bytes;
    Korvet::InflateLimits::Override(limits);
  }
  ~ScopedInflateLimits() { Korvet::InflateLimits::ResetOverride(); }
  ScopedInflateLimits(const ScopedInflateLimits&) = delete;
  ScopedInflateLimits& operator=(const ScopedInflateLimits&) = delete;
};

}  // namespace Vantor::Tests
