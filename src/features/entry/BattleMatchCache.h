#pragma once
// What the battle match sequence is to start, handed over under CacheKey::BattleMatch. The title's
// reconnection prompt fills the reconnection fields with the unfinished battle of the login.

#include <cstdint>
#include <optional>
#include <string>

namespace Vantor {

struct BattleMatchCache {
  int64_t deckId = 0;
  int32_t battleType = 0;
  int32_t practiceId = 0;
  std::optional<std::string> reconnectionSessionId;
  std::optional<std::string> reconnectionEndPoint;

  bool operator==(const BattleMatchCache&) const = default;
};

}  // namespace Vantor
