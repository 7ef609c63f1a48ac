#pragma once

#include <cstdint>

namespace Vantor {

// What a player panel is set up from.
struct PlayerParam {
  bool IsPlayer = false;
  int32_t PlayerID = 0;
  int32_t HP = 0;
  int32_t Mana = 0;
  int32_t MaxMana = 0;
  int32_t HandCount = 0;
  int32_t DeckCount = 0;
  int32_t CemeteryCount = 0;
  int32_t SecretCount = 0;

  bool operator==(const PlayerParam&) const = default;
};

}  // namespace Vantor
