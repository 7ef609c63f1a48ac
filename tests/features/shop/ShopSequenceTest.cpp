/*
 * Checks how the shop menu is entered and left by reading the sequence change that was requested,
 * without carrying it out. Entering with a chosen tab leaves that tab in the cache under
 * SequenceChange for the next sequence; returning from the pack store leaves no such entry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/korvet/CacheManager.h"
#include "features/home/HomeWorld.h"
#include "features/shop/CardShopSequence.h"
#include "features/shop/ShopSequenceCache.h"

namespace {

using home_test::HomeUIController;
using home_test::HomeWorld;
using Vantor::CacheKey;
using Vantor::SequenceType;
using Vantor::ShopSequenceCache;
using Vantor::ShopType;
using Vantor::UIType;

TEST(ShopSequenceCache, ChangeToShopStoresTheTabThenAsksForTheShop) {
  HomeWorld w;
  // An older entry with another tab sits under the same key. The pointer comparison below shows
  // that it is replaced by a new object and not edited in place, so holders of the old one see no
  // change.
  auto stale = std::make_shared<ShopSequenceCache>();
  stale->shopType = ShopType::Right;
  w.vm->cache->Set(CacheKey::SequenceChange, stale);
  ShopSequenceCache::ChangeToShop(w.vm, ShopType::Center);
  auto stored = w.vm->cache->Get<ShopSequenceCache>(CacheKey::SequenceChange);
  ASSERT_TRUE(stored);
  EXPECT_NE(stored, stale);
  EXPECT_EQ(stored->shopType, ShopType::Center);
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Shop);
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Shop));
  EXPECT_FALSE(w.Requested()->force);
  ShopSequenceCache::ChangeToShop(nullptr, ShopType::Left);  // no VM: nothing
}

TEST(CardShopSequence, OpensThePackStoreAndReturnsToTheMenuWithHomesEffect) {
  HomeWorld w;
  auto seq = Vantor::MakeNode<Vantor::CardShopSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = SequenceType::CardShop;
  w.manager->SetCurrentSequence(seq);
  // Both bars hidden at once: none is made.
  EXPECT_EQ(w.ui->GetHeader<Vantor::IUIPresenter>(), nullptr);
  EXPECT_EQ(w.ui->GetFooter<Vantor::IUIPresenter>(), nullptr);
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Shop_PackStore), 1);
  EXPECT_FALSE(w.Requested());

  auto answer = std::make_shared<Vantor::UIAnswer::BuyPack>();
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_PackStore), answer);
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Shop);
  // Destination and effect differ on purpose of the check: the request goes to Shop but carries
  // the effect looked up for Home.
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Home));
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_FALSE(w.vm->cache->ContainsKey(CacheKey::SequenceChange));  // the menu opens with no tab
  // One more frame lets the answer take effect: the child state has ended, and the store count
  // stays at 1, so no second store was opened.
  w.host.Frames(1);
  ASSERT_TRUE(seq);
  EXPECT_TRUE(seq->state().GetChild().IsTerm());
  EXPECT_EQ(w.ui->Count(UIType::Shop_PackStore), 1);
}

}  // namespace
