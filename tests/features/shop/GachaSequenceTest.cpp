/*
 * Checks the two sequences around a pack draw: the one that performs it and the one that shows its
 * results. Each test puts its input in the view model's cache, or leaves it out, starts the
 * sequence as the manager's current one and lets a few frames pass. The outcome is read from the
 * opened screen's fields and from the sequence change the manager was asked for. The cache has to
 * be filled before the start, since the sequence takes its input from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/GachaResultPresenter.h"
#include "features/shop/GachaResultSequence.h"
#include "features/shop/GachaSequence.h"
#include "PackWorld.h"

namespace {

using namespace pack_test;
using home_test::HomeUIController;
using Vantor::CacheKey;
using Vantor::SequenceType;
using Vantor::UIType;

// Creates the sequence under the manager and sets its type before making it current, so the
// manager never sees it untyped. The returned ref lets a test hold on to the node.
template <class S>
Vantor::NodeRef<S> Start(PackWorld& w, SequenceType type) {
  auto seq = Vantor::MakeNode<S>(*w.manager, w.manager->refTransform());
  seq->sequenceType = type;
  w.manager->SetCurrentSequence(seq);
  return seq;
}

TEST(GachaSequence, WithoutAnOrderItLogsAndReturnsToTheShopMenu) {
  PackWorld w;
  auto seq = Start<Vantor::GachaSequence>(w, SequenceType::Gacha);
  w.host.Frames(3);
  EXPECT_TRUE(w.host.log().Contains("ガチャの情報が見つかりません"));
  // After three frames the change may still be waiting as a request or already be in progress, so
  // either place is accepted.
  auto change = w.Requested() ? w.Requested() : w.manager->progressChangeSequence();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->nextSequenceType, SequenceType::Shop);
  EXPECT_FALSE(change->force);
  EXPECT_EQ(w.ui->Count(UIType::Shop_Gacha), 0);
}

TEST(GachaResultSequence, TwoPacksOfFiveGiveTenResultsInOrderAndTheDrawStaysForThePackStore) {
  PackWorld w;
  // Has the ui build the real result presenter, whose fields are read below.
  w.ui->factoryTypes = {UIType::Shop_GachaResult};
  w.gachas = {PackGacha(1)};
  auto bonusItem = std::make_shared<MasterData::MItem>();
  bonusItem->id = 2001;
  w.items.push_back(bonusItem);
  w.Apply();
  auto result = std::make_shared<Vantor::GachaSpin::Result>();
  std::vector<std::optional<std::vector<std::shared_ptr<Vantor::GachaSpin::GachaSpinResult>>>> packs;
  for (int pack = 0; pack < 2; ++pack) {
    std::vector<std::shared_ptr<Vantor::GachaSpin::GachaSpinResult>> cards;
    for (int i = 0; i < 5; ++i) {
      auto card = std::make_shared<Vantor::GachaSpin::GachaSpinResult>();
      // Pack 0 gets ids 0 to 4 and pack 1 gets 10 to 14, so a swapped pack or a reordered card
      // would show in the flattened list.
      card->product_id = pack * 10 + i;
      cards.push_back(card);
    }
    packs.emplace_back(cards);
  }
  result->result_list = packs;
  result->bonus_item_id = 2001;
  result->bonus_item_num = 3;
  auto done = std::make_shared<Vantor::GachaResultCache>();
  done->gachaId = 1;
  done->result = result;
  w.vm->cache->Set(CacheKey::GachaResult, done);

  auto seq = Start<Vantor::GachaResultSequence>(w, SequenceType::GachaResult);
  w.host.Frames(3);
  auto* screen = w.ui->Last<Vantor::GachaResultPresenter>(UIType::Shop_GachaResult);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectExpansion, 1);
  std::vector<int32_t> ids;
  for (const auto& r : screen->results) ids.push_back(r.product_id);
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2, 3, 4, 10, 11, 12, 13, 14}));
  ASSERT_TRUE(screen->bonusItem);
  // Compares pointers: the screen must hold the master row itself, found through bonus id 2001.
  EXPECT_EQ(screen->bonusItem->item, bonusItem);
  EXPECT_EQ(screen->bonusItem->num, 3);

  HomeUIController::Answer(*screen);
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::CardShop);
  EXPECT_FALSE(w.Requested()->force);
  // The same object has to remain in the cache after the screen closes, because the pack store
  // that follows still reads the draw.
  EXPECT_EQ(w.vm->cache->Get<Vantor::GachaResultCache>(CacheKey::GachaResult), done);
}

TEST(GachaResultSequence, ABonusIdBelowOneGivesNoBonusItem) {
  PackWorld w;
  w.ui->factoryTypes = {UIType::Shop_GachaResult};
  auto done = std::make_shared<Vantor::GachaResultCache>();
  done->gachaId = 1;
  // A default result fills in neither a bonus id nor a result list; the screen must still open,
  // with no bonus and no cards.
  done->result = std::make_shared<Vantor::GachaSpin::Result>();
  w.vm->cache->Set(CacheKey::GachaResult, done);
  auto seq = Start<Vantor::GachaResultSequence>(w, SequenceType::GachaResult);
  w.host.Frames(3);
  auto* screen = w.ui->Last<Vantor::GachaResultPresenter>(UIType::Shop_GachaResult);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->bonusItem);
  EXPECT_TRUE(screen->results.empty());
}

}  // namespace
