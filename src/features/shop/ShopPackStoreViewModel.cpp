/*
 * Builds the pack store's list from master data and picks the index to open on. Build filters and
 * sorts the packs; GetSelectedExpansionsId then matches what other screens left in the cache
 * against such a list. Without master data the list stays empty, and without a cache the index is
 * 0.
 */
#include "features/shop/ShopPackStoreViewModel.h"

#include <algorithm>

#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/ItemListPresenter.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/RouletteResultCache.h"
#include "features/shop/ShopUtility.h"

namespace Vantor {

namespace {

using PackList = std::vector<std::shared_ptr<ExpansionPack>>;

// Null entries are skipped but still counted, so the result indexes the list itself. A miss is -1,
// which keeps it apart from a match at 0.
int32_t FirstIndex(const PackList& list, auto&& match) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && match(*list[i])) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

std::shared_ptr<ShopPackStoreViewModel> ShopPackStoreViewModel::Build(bool shortcut) {
  auto model = std::make_shared<ShopPackStoreViewModel>();
  if (auto master = MasterDataManager::MasterDataSet()) {
    for (const auto& gacha : master->GetGachaList(TimeData::CreateTimeDataFromNow())) {
      if (!gacha) continue;
      // A gacha with less than 1 left to buy is dropped unless invalid_display keeps it listed.
      if (ShopUtility::GetLimitAmount(gacha) < 1 && !gacha->invalid_display) continue;
      if (auto pack = ExpansionPack::Build(gacha)) model->expansions.push_back(std::move(pack));
    }
  }
  // Stable, so packs with equal sort keep their master order: 20, 10, 10 becomes the two tens as
  // they came, then 20. The comparator dereferences freely because null packs were never added.
  std::stable_sort(model->expansions.begin(), model->expansions.end(),
                   [](const auto& a, const auto& b) { return a->mgacha->sort < b->mgacha->sort; });
  model->shortcut = shortcut;
  Debug::Log(Korvet::Format("shortcut設定:{0}", shortcut));
  return model;
}

int32_t ShopPackStoreViewModel::GetSelectedExpansionsId(CacheManager* cache, const PackList& list) {
  if (!cache) return 0;
  if (auto banner = cache->GetOnce<HomeBannerCache>(CacheKey::HomeBanner)) {
    const int32_t id = banner->GetSubParamToInt();
    if (id > 0) {
      const int32_t index = FirstIndex(list, [id](const ExpansionPack& p) { return p.id == id; });
      // With the banner's pack at index 0 the search goes on, so a gacha result at index 3 opens
      // 3.
      if (index > 0) return index;
    }
  }
  if (!list.empty()) {
    if (auto item = cache->GetOnce<ItemListCache>(CacheKey::ItemList); item && item->itemId != 0) {
      const int32_t itemId = item->itemId;
      const int32_t index = FirstIndex(list, [itemId](const ExpansionPack& p) {
        // A pack matches when at least one of its payment entries costs this item.
        return std::any_of(p.consumptionDict.begin(), p.consumptionDict.end(),
                           [itemId](const auto& entry) { return entry.second.itemId == itemId; });
      });
      if (index > 0) return index;
    }
  }
  if (auto result = cache->GetOnce<GachaResultCache>(CacheKey::GachaResult)) {
    const int32_t id = result->gachaId;
    const int32_t index = FirstIndex(list, [id](const ExpansionPack& p) { return p.id == id; });
    if (index >= 0) return index;
  }
  if (auto roulette = cache->GetOnce<RouletteResultCache>(CacheKey::RouletteResult)) {
    const int32_t id = roulette->gachaId;
    const int32_t index = FirstIndex(list, [id](const ExpansionPack& p) { return p.id == id; });
    if (index >= 0) return index;
  }
  return 0;
}

}  // namespace Vantor
