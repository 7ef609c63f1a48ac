#pragma once
// The spin handed from the roulette detail to the roulette sequence (CacheKey::Roulette): the gacha whose
// wheel is spun, the prize the server drew and the sequence to go back to. The sequence reads it and leaves it.

#include <cstdint>

#include "core/sequence/SequenceType.h"

namespace Vantor {

struct RouletteCache {
  int32_t gachaId = 0;
  int32_t rewardId = 0;
  SequenceType from = SequenceType::Home;
};

}  // namespace Vantor
