#pragma once
// The records a pack draw hands from screen to sequence: the order (CacheKey::Gacha), taken once by the
// draw, and the finished draw (CacheKey::GachaResult), read by the results and taken by the pack store.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "api/gacha/GachaSpin.h"
#include "core/app/CardEnums.h"
#include "data/master/GachaRecords.h"

namespace Vantor {

struct GachaCache {
  int32_t gachaId = 0;
  int32_t amount = 0;     // spins bought, sent as num
  int32_t consumeId = 0;  // the MGachaConsumption id paid with
};

struct GachaResultCache {
  int32_t gachaId = 0;
  std::shared_ptr<GachaSpin::Result> result;
};

// Declared beside the caches; nothing stores or reads it.
struct GachaDebugCache {
  std::optional<std::string> asset_path;
};

// The drawn packs of a draw's pack list (a paid draw's or the tutorial's), each its cards in the server's order;
// null packs and cards read as empty.
inline std::vector<std::vector<GachaSpin::GachaSpinResult>> GachaDrawnPacks(const GachaSpin::PackList& list) {
  std::vector<std::vector<GachaSpin::GachaSpinResult>> packs;
  if (!list) return packs;
  for (const auto& pack : *list) {
    std::vector<GachaSpin::GachaSpinResult>& cards = packs.emplace_back();
    if (!pack) continue;
    for (const auto& card : *pack)
      if (card) cards.push_back(*card);
  }
  return packs;
}

inline std::vector<std::vector<GachaSpin::GachaSpinResult>> GachaDrawnPacks(const GachaSpin::Result* drawn) {
  return drawn ? GachaDrawnPacks(drawn->result_list) : std::vector<std::vector<GachaSpin::GachaSpinResult>>{};
}

// Every drawn card, pack after pack.
inline std::vector<GachaSpin::GachaSpinResult> GachaDrawnCards(const GachaSpin::Result* drawn) {
  std::vector<GachaSpin::GachaSpinResult> all;
  for (const auto& pack : GachaDrawnPacks(drawn)) all.insert(all.end(), pack.begin(), pack.end());
  return all;
}

// The sleeve a card of `rare` shows in a draw of `gacha`: legend, rare, or the normal one; 0 without a gacha.
inline int32_t GachaSleeveOfRarity(const MasterData::MGacha* gacha, RareType rare) {
  if (!gacha) return 0;
  if (rare == RareType::LEGENDARY) return gacha->legend_sleeve_id;
  if (rare == RareType::RARE) return gacha->rare_sleeve_id;
  return gacha->normal_sleeve_id;
}

}  // namespace Vantor
