/*
 * Tests how the store's view model is built from the master tables, the player's data and a banner
 * left in the cache. A test fills a SupplyWorld, calls Apply and then Build, which keeps the open
 * tabs, sorts them and makes each one either a product tab or a pool tab. The later tests look
 * inside those two kinds. Build also takes the banner out of the cache, so two calls on the same
 * world can select different tabs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SupplyWorld.h"
#include "core/korvet/CacheManager.h"
#include "features/home/HomeBannerCache.h"

namespace {

using namespace supply_test;
using MasterData::SupplyShopType;
using Vantor::ShopSupplyStoreViewModel;

std::vector<int32_t> TabIds(const ShopSupplyStoreViewModel& model) {
  std::vector<int32_t> ids;
  for (const auto& e : model.expansions) ids.push_back(e->id);
  return ids;
}

// The hint stays text, and Build turns it into a tab id. It has to be left before the Build it is
// meant for.
void LeaveBanner(SupplyWorld& w, const char* hint) {
  auto banner = std::make_shared<Vantor::HomeBannerCache>();
  banner->subParam = hint;
  w.vm->cache->Set(Vantor::CacheKey::HomeBanner, banner);
}

TEST(ShopSupplyStoreViewModel, ListsTheOpenTabsBySortBuiltByKindWithTheHoldings) {
  SupplyWorld w;
  // Closed and later miss the present by one and must be hidden, whereas a 0 in start_at or end_at
  // means no limit on that side, so tab 7 is listed. Both hidden tabs have sort 0 and would show
  // up near the front if the filter let them through.
  auto closed = Tab(9, 1, 0);
  closed->end_at = kNow - 1;
  auto later = Tab(8, 1, 0);
  later->start_at = kNow + 1;
  auto openEnds = Tab(7, 0, 2);
  openEnds->start_at = 0;
  openEnds->end_at = 0;
  // The open tabs 1, 2, 7, 3 and 4 have the sorts 3, 1, 2, 1 and 0. That puts 4 first, then 2 and
  // 3 in the order of the table, then 7 and 1.
  w.tabs = {Tab(1, 2, 3), closed, Tab(2, 1, 1), later, openEnds, Tab(3, 3, 1), Tab(4, 5, 0)};
  w.holdings = {{kCrystal, 30}, {kGold, 20}, {3001, 10}};
  w.Apply();
  auto model = ShopSupplyStoreViewModel::Build(0, w.vm->cache.get());
  EXPECT_EQ(TabIds(*model), (std::vector<int32_t>{4, 2, 3, 7, 1}));  // equal sorts keep master order
  EXPECT_EQ(model->crystal, 30);
  EXPECT_EQ(model->gold, 20);
  EXPECT_EQ(model->soul, 10);
  EXPECT_EQ(model->selectExpansion, 4);  // none asked: the first by sort
  // Kinds 2 and 3 are pools; 0, 1 and anything else are products; the shop type keeps an unknown kind.
  struct Case {
    int32_t id;
    bool gacha;
    SupplyShopType type;
  };
  for (const Case& c : std::vector<Case>{{1, true, SupplyShopType::Gacha},
                                         {3, true, SupplyShopType::GachaGold},
                                         {2, false, SupplyShopType::Default},
                                         {7, false, SupplyShopType::Default},
                                         {4, false, static_cast<SupplyShopType>(5)}}) {
    SCOPED_TRACE(c.id);
    const auto tab = model->Find(c.id);
    ASSERT_TRUE(tab);
    EXPECT_EQ(std::dynamic_pointer_cast<Vantor::ExpansionSupplyGacha>(tab) != nullptr, c.gacha);
    EXPECT_EQ(std::dynamic_pointer_cast<Vantor::ExpansionSupply>(tab) != nullptr, !c.gacha);
    EXPECT_EQ(Vantor::IExpansionSupplyExtension::GetShopType(*tab), c.type);
  }
}

TEST(ShopSupplyStoreViewModel, ABannerSelectsItsTabOnceAndAnUnlistedSelectionFallsBackToTheFirst) {
  struct Case {
    const char* what;
    int32_t asked;
    const char* banner;  // null: none
    int32_t selected;
  };
  // An id that is not listed ends on tab 1, the lowest sort, whether the banner or the caller
  // named it. A banner of 0 counts as naming no tab.
  const std::vector<Case> cases = {
      {"asked, no banner", 3, nullptr, 3},
      {"the banner wins over the caller", 3, "2", 2},
      {"a decimal banner is truncated", 0, "3.9", 3},
      {"a banner of 0 leaves the caller's", 3, "0", 3},
      {"a banner naming a closed tab", 0, "9", 1},
      {"a caller naming an unknown tab", 42, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SupplyWorld w;
    w.tabs = {Tab(1, 1, 1), Tab(2, 1, 2), Tab(3, 2, 3)};
    w.Apply();
    if (c.banner) LeaveBanner(w, c.banner);
    EXPECT_EQ(ShopSupplyStoreViewModel::Build(c.asked, w.vm->cache.get())->selectExpansion, c.selected);
    // This holds for the banners 0 and 9 as well: a banner is used up even when it selects
    // nothing.
    EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::HomeBanner));
    // The banner was taken: the next build starts from the caller's choice again.
    EXPECT_EQ(ShopSupplyStoreViewModel::Build(0, w.vm->cache.get())->selectExpansion, 1);
  }
  SupplyWorld none;
  none.Apply();
  LeaveBanner(none, "2");
  // Without tabs there is nothing to fall back to. IndexOf then gives -1, so its result has to be
  // checked before it is used as an index.
  auto empty = ShopSupplyStoreViewModel::Build(0, none.vm->cache.get());
  EXPECT_TRUE(empty->expansions.empty());
  EXPECT_EQ(empty->IndexOf(empty->selectExpansion), -1);
}

TEST(ExpansionSupply, ProductsBySortWithTheirWaysAndContentsInMasterOrderAndBoughtFromThePlayer) {
  SupplyWorld w;
  w.tabs = {Tab(1, 1)};
  // 11 and 13 share sort 2 and stay in table order behind 12 with sort 1. 21 belongs to tab 2 and
  // must not appear, although its sort is the lowest.
  w.supplies = {Supply(11, 1, 2), Supply(12, 1, 1), Supply(13, 1, 2), Supply(21, 2, 0)};
  w.ways = {Way(102, 11, kGold, 5), Way(101, 11, kCrystal, 0), Way(120, 12, kCrystal, 9)};
  w.contents = {Content(11, kSleeve, 2, 1), Content(11, 1, kGold, 100)};
  w.boughtSupplies = {12};
  w.Apply();
  auto tab = std::dynamic_pointer_cast<Vantor::ExpansionSupply>(
      ShopSupplyStoreViewModel::Build(0, w.vm->cache.get())->Find(1));
  ASSERT_TRUE(tab);
  std::vector<int32_t> ids;
  for (const auto& s : tab->supplys) ids.push_back(s->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{12, 11, 13}));
  // Positions in consumptionDict follow the table, while FindConsumption searches by the id of the
  // way of paying and gives null for an unknown one.
  const auto first = tab->Find(11);
  ASSERT_EQ(first->consumptionDict.size(), 2u);
  EXPECT_EQ(first->consumptionDict[0].id, 102);  // master order, not id order
  EXPECT_EQ(first->FindConsumption(101)->itemId, kCrystal);
  EXPECT_EQ(first->FindConsumption(999), nullptr);
  ASSERT_EQ(first->rewardList.size(), 2u);
  EXPECT_EQ(first->rewardList[1]->reward_id, kGold);
  EXPECT_FALSE(first->isPurchased);
  EXPECT_TRUE(tab->Find(12)->isPurchased);
}

TEST(ExpansionSupplyGacha, ThePoolAndItsPricesInMasterOrderWithTheirOwnership) {
  SupplyWorld w;
  w.tabs = {Tab(5, 2)};
  // Way 60 and entry 601 belong to tab 6 and stand between the others, so a missing filter would
  // change the counts and the order.
  w.spinWays = {SpinWay(52, 5, kGold, 100), SpinWay(60, 6, kGold, 1), SpinWay(51, 5, kCrystal, 10)};
  w.pool = {Entry(503, 5, 1, kIcon, 3), Entry(501, 5, 2, kIcon, 1), Entry(601, 6, 1, kIcon, 1),
            Entry(502, 5, 3, 1, kGold)};  // an item entry: the player data cannot tell, so not owned
  w.ownedIcons = {1};
  w.Apply();
  auto tab = std::dynamic_pointer_cast<Vantor::ExpansionSupplyGacha>(
      ShopSupplyStoreViewModel::Build(0, w.vm->cache.get())->Find(5));
  ASSERT_TRUE(tab);
  ASSERT_EQ(tab->consumptionList.size(), 2u);
  EXPECT_EQ(tab->consumptionList[0]->id, 52);
  ASSERT_EQ(tab->supplies.size(), 3u);
  EXPECT_EQ(tab->supplies[0]->id, 503);
  EXPECT_FALSE(tab->supplies[0]->hasItem);
  // Entry 501 is icon 1, the only icon owned. 601 is the same icon but of another tab, so the
  // count stays at 1.
  EXPECT_TRUE(tab->supplies[1]->hasItem);
  EXPECT_FALSE(tab->supplies[2]->hasItem);
  EXPECT_EQ(tab->OwnedCount(), 1);
  EXPECT_EQ(tab->FindReward(502)->reward_id, kGold);
  EXPECT_EQ(tab->FindReward(601), nullptr);
  // The flag passed to Build decides here: the same reward, icon 3, was not owned in the tab's own
  // list.
  EXPECT_TRUE(Vantor::SupplyGachaModel::Build(tab->supplies[0]->reward, true)->hasItem);
}

}  // namespace
