#pragma once
// The records a pack draw hands from screen to sequence: the order (CacheKey::Gacha), taken once by the
// draw, and the finished draw (CacheKey::GachaResult), read by the results and taken by the pack store.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/gacha/GachaSpin.h"

namespace Vantor {

struct GachaCache {
  int32_t gachaId = 0;
  int32_t amount = 0;     // spins bought, sent as num
  int32_t consumeId = 0;  // the MGachaConsumption id paid with
};

struct GachaResultCache {
  int32_t gachaId = 0;
  std::shared_ptr<GachaSpin::Result> result;
};

// Declared beside the caches; nothing stores or reads it.
struct GachaDebugCache {
  std::optional<std::string> asset_path;
};

}  // namespace Vantor
