#pragma once

#include <cstdint>

namespace PlayerData {

// One card of a deck (t_deck_card_list).
struct TDeckCard {
  int64_t t_deck_id = 0;  // the `id` of its TDeck
};

}  // namespace PlayerData
