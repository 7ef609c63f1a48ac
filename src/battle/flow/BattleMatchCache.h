#pragma once
// What the battle match sequence is to start, handed over under CacheKey::BattleMatch. Each opener fills
// the fields of its battle type; the rest stay zero or none. The title's reconnection prompt fills the
// reconnection fields with the unfinished battle of the login.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/flow/ReplayBattleData.h"
#include "battle/rules/BattleConstDefines.h"

namespace Vantor {

struct BattleMatchCache {
  BattleConstDefines::BattleType battleType = BattleConstDefines::BattleType::Free;
  int64_t deckId = 0;
  int32_t stageBattleId = 0;
  int32_t eventId = 0;
  int32_t practiceId = 0;
  int32_t puzzleId = 0;
  int32_t mWecId = 0;
  std::shared_ptr<ReplayBattleData> replayBattleData;
  std::optional<std::string> reconnectionSessionId;
  std::optional<std::string> reconnectionEndPoint;

  // The replay record by identity.
  bool operator==(const BattleMatchCache&) const = default;
};

}  // namespace Vantor
