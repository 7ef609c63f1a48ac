/*
 * Runs the sequence that hosts the roulette screen and checks where it leads afterwards. StartSpin
 * caches a spin and makes the sequence the current one; the first frame opens the screen, and the
 * test's answer to it requests the next sequence. The from value in the cached spin decides
 * whether that is the pack store or home.
 */
#include <gtest/gtest.h>

#include "RouletteWorld.h"
#include "core/korvet/CacheManager.h"
#include "features/shop/RouletteCache.h"
#include "features/shop/RouletteResultCache.h"
#include "features/shop/RouletteSequence.h"
#include "features/shop/ShopPackStoreViewModel.h"

namespace {

using home_test::HomeUIController;
using Vantor::CacheKey;
using Vantor::SequenceType;
using Vantor::UIType;

// The sequence over a cached spin from `from`, its roulette screen a stand-in the test closes.
Vantor::NodeRef<Vantor::RouletteSequence> StartSpin(roulette_test::RouletteWorld& w, SequenceType from) {
  auto spin = std::make_shared<Vantor::RouletteCache>();
  spin->gachaId = roulette_test::kGacha;
  spin->rewardId = roulette_test::PrizeId(4);
  spin->from = from;
  // Has to be cached before the sequence is made, which already holds the spin when StartSpin
  // returns.
  w.vm->cache->Set(CacheKey::Roulette, spin);
  auto seq = Vantor::MakeNode<Vantor::RouletteSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = SequenceType::Roulette;
  w.manager->SetCurrentSequence(seq);
  return seq;
}

TEST(RouletteSequence, FromThePackStoreItReturnsThereWithTheSpunGachaToSelect) {
  roulette_test::RouletteWorld w;
  // The spun gacha is placed second, so that selecting it differs from falling back to the first.
  w.gachas = {pack_test::PackGacha(1), pack_test::PackGacha(roulette_test::kGacha)};
  w.options = {pack_test::PackOption(10, 1, pack_test::kCrystal, 1),
               pack_test::PackOption(50, roulette_test::kGacha, pack_test::kCrystal, 1)};
  w.Apply();
  auto seq = StartSpin(w, SequenceType::CardShop);
  EXPECT_EQ(seq->rouletteCache->rewardId, roulette_test::PrizeId(4));
  w.host.Frames(1);
  ASSERT_EQ(w.ui->Count(UIType::Roulette), 1);
  // Opening the screen asks for nothing; the request comes with its answer, without another frame.
  EXPECT_FALSE(w.Requested());
  HomeUIController::Answer(*w.ui->Last(UIType::Roulette));
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::CardShop);
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::CardShop));
  EXPECT_FALSE(w.Requested()->force);
  // The spin stays cached; the pack store opens on the spun gacha.
  EXPECT_TRUE(w.vm->cache->ContainsKey(CacheKey::Roulette));
  auto store = Vantor::ShopPackStoreViewModel::Build(false);
  ASSERT_EQ(store->expansions.size(), 2u);
  // The place in the list counted from 0, so 1 is the second entry, the spun gacha, and not the
  // gacha with id 1.
  EXPECT_EQ(Vantor::ShopPackStoreViewModel::GetSelectedExpansionsId(w.vm->cache.get(), store->expansions), 1);
  w.host.Frames(1);
  EXPECT_TRUE(seq->state().GetChild().IsTerm());
  // The frame after the answer ends the sequence's state and does not open the screen again.
  EXPECT_EQ(w.ui->Count(UIType::Roulette), 1);
}

TEST(RouletteSequence, FromHomeItReturnsHomeWithoutAResultRecord) {
  roulette_test::RouletteWorld w;
  w.Apply();
  // The returned reference isn't needed here, as the manager already has the sequence as its
  // current one.
  StartSpin(w, SequenceType::Home);
  w.host.Frames(1);
  HomeUIController::Answer(*w.ui->Last(UIType::Roulette));
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Home);
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Home));
  EXPECT_FALSE(w.vm->cache->ContainsKey(CacheKey::RouletteResult));
}

}  // namespace
