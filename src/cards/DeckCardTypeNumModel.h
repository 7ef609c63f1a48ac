#pragma once

#include <cstdint>

namespace Vantor {

// A deck's card counts by type, as the battle screens show them.
struct DeckCardTypeNumModel {
  int32_t minionNum = 0;
  int32_t spellNum = 0;
  int32_t relicNum = 0;

  static DeckCardTypeNumModel Build(int32_t minionNum, int32_t spellNum, int32_t relicNum) {
    return DeckCardTypeNumModel{minionNum, spellNum, relicNum};
  }
};

}  // namespace Vantor
