#pragma once

#include <cstdint>

namespace PlayerData {

// One deck row (t_deck_list); `id` is unique within a player data set.
struct TDeck {
  int64_t id = 0;
};

}  // namespace PlayerData
