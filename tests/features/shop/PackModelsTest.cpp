/*
 * Checks the pack shop's rules on plain data, with no screen opened: which packs are listed and in
 * what order, which options can pay, which pack is preselected, how many can be bought, and how a
 * draw's results become rows. Most cases fill a PackWorld's tables and call Apply before building
 * anything, because the builders are given no tables and look the data up themselves. Changed
 * holdings are applied again before the next check. The count test works on a bare view model and
 * needs no world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/ItemListPresenter.h"
#include "features/shop/ExpansionPack.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/GachaResultPresenter.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/RouletteResultCache.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "features/shop/ShopPackStoreViewModel.h"
#include "PackWorld.h"

namespace {

using namespace pack_test;
using Vantor::CacheKey;
using Vantor::ExpansionPack;
using Vantor::PackPurchaseCheck;
using Vantor::ShopPackStoreViewModel;
using Vantor::RareType;

std::vector<int32_t> Ids(const ShopPackStoreViewModel& model) {
  std::vector<int32_t> out;
  for (const auto& pack : model.expansions) out.push_back(pack->id);
  return out;
}

TEST(ShopPackStoreViewModel, ListsWhatCanBeBoughtOrIsAlwaysShownBySort) {
  PackWorld w;
  w.Apply();
  auto empty = ShopPackStoreViewModel::Build(true);
  EXPECT_TRUE(empty->expansions.empty());
  EXPECT_TRUE(empty->shortcut);
  EXPECT_TRUE(w.host.log().Contains("shortcut設定:True"));

  auto soldOut = PackGacha(1, 5);  // no purchases left, shown whatever happens
  soldOut->limit_type = static_cast<int32_t>(MasterData::LimitType::AMOUNT);
  soldOut->limit_amount = 0;
  soldOut->invalid_display = true;
  // The option costs 5 tickets and only 1 is held, so the pack drops out of the list.
  auto ticketOnly = PackGacha(2, 1);  // paid only with tickets the player lacks
  // Its ticket option is just as far out of reach, but the crystal option keeps the pack listed
  // although no crystals are held: a lack of crystals does not hide a pack.
  auto withCrystal = PackGacha(3, 3);  // the same with a crystal option
  auto ended = PackGacha(4, 0);
  ended->start_at = kNow - 100;
  ended->end_at = kNow - 1;
  auto twoOfOneItem = PackGacha(5, 3);  // equal sort: master order kept
  w.gachas = {soldOut, ticketOnly, withCrystal, ended, twoOfOneItem};
  w.options = {PackOption(10, 2, kTicket, 5),   PackOption(20, 3, kTicket, 5),         PackOption(21, 3, kCrystal, 100),
               PackOption(40, 4, kCrystal, 1),  PackOption(50, 5, kTicket, 1, 2, 0),   PackOption(51, 5, kTicket, 1, 1, 0)};
  w.holdings = {{kTicket, 1}};
  w.Apply();
  auto model = ShopPackStoreViewModel::Build(false);
  // The sorts are 3, 3 and 5, so packs 3 and 5 lead in the order of w.gachas and pack 1 follows.
  // Pack 2 cannot be paid for and pack 4 ended a second ago.
  EXPECT_EQ(Ids(*model), (std::vector<int32_t>{3, 5, 1}));
  const auto& two = *model->expansions[1];
  ASSERT_EQ(two.consumptionDict.size(), 1u);  // one button per paying item
  EXPECT_EQ(two.consumptionDict[0].first, 51);  // the lowest consumption_sort
  EXPECT_EQ(two.consumptionDict[0].second.haveAmount, 1);
  EXPECT_EQ(two.consumptionDict[0].second.limitAmount, 10);
  EXPECT_EQ(two.consumptionDict[0].second.ToString(), "Id:51 ItemId:4001 Num:1 LimitType:0");
}

TEST(ExpansionPack, AFixedPackOffersOnePurchaseWhileAnyRemainAndSkipsSoldOutOptions) {
  PackWorld w;
  auto gacha = PackGacha(7);
  gacha->stock_count = 50;
  w.gachas = {gacha};
  // PackOption's last two arguments order different things: the fifth decides between options paid
  // with the same item, the sixth places the remaining options for display.
  auto fixed = PackOption(70, 7, kCrystal, 300, 0, 2);
  fixed->is_fix_pack = true;
  fixed->fix_pack_spin_num = 5;
  // Shares the ticket with option 72 and has the lower fifth argument, 0 against 1. Sold-out
  // options must therefore be dropped before one option per item is picked, or 71 would win and 72
  // would vanish.
  auto soldOut = PackOption(71, 7, kTicket, 1, 0, 1);
  soldOut->limit_type = static_cast<int32_t>(MasterData::LimitType::AMOUNT);
  soldOut->limit_amount = 0;
  auto second = PackOption(72, 7, kTicket, 2, 1, 1);
  w.options = {fixed, soldOut, second};
  w.holdings = {{kTicket, 2}};
  w.Apply();
  auto pack = ExpansionPack::Build(7);
  ASSERT_TRUE(pack);
  EXPECT_TRUE(pack->useLegendCounter);
  EXPECT_EQ(pack->legendCount, 50);  // no player row
  ASSERT_EQ(pack->consumptionDict.size(), 2u);
  const auto* crystal = pack->Find(70);
  ASSERT_NE(crystal, nullptr);
  // A fixed pack is sold one at a time, so the amount is 1 instead of the usual 10; its 5 spins
  // are carried in packSpinNum.
  EXPECT_EQ(crystal->limitAmount, 1);
  EXPECT_EQ(crystal->packSpinNum, 5);
  EXPECT_EQ(pack->Find(71), nullptr);
  ASSERT_NE(pack->Find(72), nullptr);
  const auto bySort = pack->BySort();
  EXPECT_EQ(bySort[0]->id, 72);
  EXPECT_EQ(bySort[1]->id, 70);
  EXPECT_EQ(ExpansionPack::Build(99), nullptr);
}

// The banner is asked before the draw's result, and the roulette's result comes after both the
// draw's result and the item list. A cache is removed once its rule is reached, even if it decides
// nothing, so it cannot steer a later opening.
TEST(ShopPackStoreViewModel, InitialSelectionTakesEachCacheOnlyWhenItsRuleIsReached) {
  PackWorld w;
  w.gachas = {PackGacha(1, 0), PackGacha(2, 1), PackGacha(3, 2)};
  w.options = {PackOption(10, 1, kCrystal, 1), PackOption(20, 2, kCrystal, 1), PackOption(30, 3, kTicket, 1)};
  w.holdings = {{kTicket, 1}};
  w.Apply();
  const auto list = ShopPackStoreViewModel::Build(false)->expansions;
  ASSERT_EQ(list.size(), 3u);
  Vantor::CacheManager& cache = *w.vm->cache;
  auto banner = [](std::string s) {
    auto c = std::make_shared<Vantor::HomeBannerCache>();
    c->subParam = std::move(s);
    return c;
  };
  auto result = [](int32_t id) {
    auto c = std::make_shared<Vantor::GachaResultCache>();
    c->gachaId = id;
    return c;
  };

  // A banner at index 0 falls through to the draw's result, which accepts index 0.
  cache.Set(CacheKey::HomeBanner, banner("1"));
  cache.Set(CacheKey::GachaResult, result(1));
  auto roulette = std::make_shared<Vantor::RouletteResultCache>();
  roulette->gachaId = 3;
  cache.Set(CacheKey::RouletteResult, roulette);
  EXPECT_EQ(ShopPackStoreViewModel::GetSelectedExpansionsId(&cache, list), 0);
  EXPECT_FALSE(cache.ContainsKey(CacheKey::HomeBanner));
  EXPECT_FALSE(cache.ContainsKey(CacheKey::GachaResult));
  EXPECT_TRUE(cache.ContainsKey(CacheKey::RouletteResult));  // its rule was not reached

  // The item list finds the pack paid with tickets; the roulette result waits.
  auto item = std::make_shared<Vantor::ItemListCache>();
  item->itemId = kTicket;
  cache.Set(CacheKey::ItemList, item);
  EXPECT_EQ(ShopPackStoreViewModel::GetSelectedExpansionsId(&cache, list), 2);
  EXPECT_EQ(ShopPackStoreViewModel::GetSelectedExpansionsId(&cache, list), 2);  // now the roulette's
  EXPECT_FALSE(cache.ContainsKey(CacheKey::RouletteResult));
  // The parameter is text whose fraction is cut off, not rounded: "2.9" means pack 2, at index 1.
  // Rounding would select pack 3, at index 2.
  cache.Set(CacheKey::HomeBanner, banner("2.9"));
  EXPECT_EQ(ShopPackStoreViewModel::GetSelectedExpansionsId(&cache, list), 1);
  // No cache is left, so the first pack is the default.
  EXPECT_EQ(ShopPackStoreViewModel::GetSelectedExpansionsId(&cache, list), 0);
}

// The maximum is the least of ten, the limit, and the holding divided by the price. In the first
// row 1000 / 10 = 100 is cut to 3 by the limit; in the third 40 / 10 = 4 is below the limit of 10.
// A price of 0 must skip the division, which leaves the limit and ten.
TEST(ShopBuyPackConfirmViewModel, TheCountStaysWithinTenTheLimitAndTheHolding) {
  struct Case {
    const char* what;
    int32_t itemNum, price, limit;
    int32_t max;  // SetMaxPack
    int32_t incTo;  // as far as IncPack goes
  };
  const Case cases[] = {
      {"limit 3", 1000, 10, 3, 3, 3},
      {"limit 50", 1000, 10, 50, 10, 10},
      {"items for 4", 40, 10, 10, 4, 4},
      {"free option", 0, 0, 7, 7, 7},
      {"free option, no limit", 0, 0, 10, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vantor::ShopBuyPackConfirmViewModel m;
    m.itemNum = c.itemNum;
    m.price = c.price;
    m.limitAmount = c.limit;
    m.SetMaxPack();
    EXPECT_EQ(m.packNum, c.max);
    EXPECT_FALSE(m.CanIncPack());
    // SetMaxPack left the count at its maximum, so it starts again from one. Twenty steps exceed
    // the highest maximum of ten, so steps past either bound must leave the count unchanged.
    m.packNum = 1;
    for (int i = 0; i < 20; ++i) m.IncPack();
    EXPECT_EQ(m.packNum, c.incTo);
    for (int i = 0; i < 20; ++i) m.DecPack();
    EXPECT_EQ(m.packNum, 1);
    EXPECT_FALSE(m.CanDecPack());
  }
}

TEST(PackPurchaseCheck, EndOfSaleThenLimitThenHoldingThenTheCollaborationNotice) {
  PackWorld w;
  auto gacha = PackGacha(1);
  gacha->is_collabo = 1;
  w.gachas = {gacha};
  auto limited = PackOption(11, 1, kTicket, 1);
  limited->limit_type = static_cast<int32_t>(MasterData::LimitType::AMOUNT);
  limited->limit_amount = 1;
  w.options = {PackOption(10, 1, kCrystal, 100), limited};
  w.holdings = {{kCrystal, 100}, {kTicket, 0}};
  w.texts->texts = {{"CardShop_BuyCostNotEnoughDescription", "{0}が足りません"}};
  w.Apply();
  // A copy, so that its amounts can be edited below; it also keeps the holdings as they were at
  // this moment.
  ExpansionPack pack = *ExpansionPack::Build(1);
  const std::vector<int32_t> none, seen = {1};
  using O = PackPurchaseCheck::Outcome;
  EXPECT_EQ(PackPurchaseCheck::Run(&pack, 10, &none, kNow).outcome, O::CollaboNotice);
  EXPECT_EQ(PackPurchaseCheck::Run(&pack, 10, &seen, kNow).outcome, O::Confirm);
  EXPECT_EQ(PackPurchaseCheck::Run(&pack, 10, nullptr, kNow).outcome, O::Confirm);  // the results' buy again
  auto lacking = PackPurchaseCheck::Run(&pack, 11, &seen, kNow);
  EXPECT_EQ(lacking.outcome, O::Refused);
  EXPECT_EQ(lacking.titleKey, "CardShop_BuyCostNotEnoughTitle");
  EXPECT_EQ(lacking.text, "チケットが足りません");
  EXPECT_EQ(PackPurchaseCheck::Run(&pack, 99, &seen, kNow).outcome, O::None);

  pack.consumptionDict[0].second.limitAmount = 0;
  EXPECT_EQ(PackPurchaseCheck::Run(&pack, 10, &seen, kNow).titleKey, "CardShop_BuyLimitAmountTitle");
  // Written into the shared master record with no Apply after it, so the check has to look at the
  // end date when it is called, not when the pack was built.
  gacha->end_at = kNow - 1;  // ended: refused before the limit and the cost
  EXPECT_EQ(PackPurchaseCheck::Run(&pack, 10, &seen, kNow).titleKey, "Shop_EndOfSale_Title");
  pack.consumptionDict[0].second.limitAmount = 5;
  // The copied pack was built while 100 crystals were held. CrystalLack at 99 for a price of 100
  // shows that the current holding is read, not the copy's figure. A lack of crystals has an
  // outcome of its own, where a lack of tickets is Refused.
  w.holdings = {{kCrystal, 99}};
  w.Apply();
  // An end of 0 means no end. Left in the past, it would be refused as ended before the holding
  // was looked at.
  gacha->end_at = 0;
  EXPECT_EQ(PackPurchaseCheck::Run(&pack, 10, &seen, kNow).outcome, O::CrystalLack);
}

TEST(GachaResultViewModel, RowsMergeByCardAndGroupByRarityWithHeadingCounts) {
  PackWorld w;
  w.gachas = {PackGacha(1)};
  w.cards = {PackCard(100, RareType::RARE), PackCard(200, RareType::LEGENDARY), PackCard(300, RareType::COMMON)};
  w.Apply();
  auto spin = [](int32_t id, bool isNew) {
    Vantor::GachaSpin::GachaSpinResult r;
    r.product_id = id;
    r.is_new = isNew;
    return r;
  };
  auto model = Vantor::GachaResultPresenter::CreateGachaResultViewModel(
      1, {spin(100, true), spin(200, false), spin(100, false), spin(100, false), spin(300, false)});
  using T = Vantor::CardListScrollViewItemDataType;
  struct Row {
    T type;
    int32_t card;
    int32_t num;
  };
  // Groups run from legendary down to common, each under a heading row without a card. A heading
  // counts copies, not different cards: Rare says 3 although only card 100 stands below it.
  const std::vector<Row> expected = {{T::Legend, 0, 1}, {T::Card, 200, 1}, {T::Rare, 0, 3},
                                     {T::Card, 100, 3}, {T::Common, 0, 1}, {T::Card, 300, 1}};
  ASSERT_EQ(model->items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(model->items[i].type, expected[i].type);
    EXPECT_EQ(model->items[i].card ? model->items[i].card->id : 0, expected[i].card);
    EXPECT_EQ(model->items[i].num, expected[i].num);
  }
  EXPECT_TRUE(model->items[3].isNew);  // the first copy's mark
  EXPECT_EQ(model->items[1].sleeveId, 3);
  EXPECT_EQ(model->items[3].sleeveId, 2);
  EXPECT_EQ(model->items[5].sleeveId, 1);
  EXPECT_EQ(model->expansion, nullptr);  // no option: the pack cannot be offered
}

}  // namespace
