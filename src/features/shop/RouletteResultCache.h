#pragma once
// The gacha whose roulette was just spun (CacheKey::RouletteResult); the pack store takes it to open on
// that gacha.

#include <cstdint>

namespace Vantor {

struct RouletteResultCache {
  int32_t gachaId = 0;
};

}  // namespace Vantor
