#pragma once
// Which tutorial battle is being played, handed over under CacheKey::TutorialBattle: 1 to 4 the scripted
// battles, 5 the free battle against the real battle server.

#include <cstdint>

namespace Vantor {

struct TutorialBattleCache {
  static constexpr int32_t kFreeBattle = 5;

  bool IsFreeBattle() const { return battleIndex == kFreeBattle; }

  int32_t battleIndex = 0;
  // Replayed from the guide menu.
  bool isGuide = false;
};

}  // namespace Vantor
