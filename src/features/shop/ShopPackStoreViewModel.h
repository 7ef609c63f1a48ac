#pragma once
// The pack store's list: every gacha on sale now that can still be bought (or is listed whatever happens),
// by MGacha.sort, and the gacha shortcut setting the store opened with.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/shop/ExpansionPack.h"

namespace Vantor {

class CacheManager;

class ShopPackStoreViewModel {
 public:
  // Logs "shortcut設定:{0}".
  static std::shared_ptr<ShopPackStoreViewModel> Build(bool shortcut);

  // The index to open on: home banner, item list, gacha result, roulette result, else 0. Each cache is
  // taken only when its rule is reached; the first two pass over a match at index 0.
  static int32_t GetSelectedExpansionsId(CacheManager* cache, const std::vector<std::shared_ptr<ExpansionPack>>& list);

  std::vector<std::shared_ptr<ExpansionPack>> expansions;
  bool shortcut = false;
};

}  // namespace Vantor
