#pragma once
// The weekend challenge event and the player's status in it, as every weekend challenge screen reads it.
// This form holds what the banned card list reads; the challenge flow adds the rest.

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantor {

class WeekEndChallengeViewModel {
 public:
  // The master card ids banned in the event; none when the banned-card table is absent.
  std::optional<std::vector<int32_t>> bannedCardIds;
};

}  // namespace Vantor
