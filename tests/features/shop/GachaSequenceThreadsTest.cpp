/*
 * Runs the draw sequence against a peer that answers its requests, so the whole path from order to
 * result is covered. StartDraw caches the order and makes the sequence current; the tests then
 * poll until a dialog or the draw screen appears, answer it and look at the next sequence change.
 * One test has the sale already over, the other pays from a collection held on both the server and
 * the player side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "CollectionWorld.h"
#include "GachaPeerWorld.h"
#include "core/korvet/CacheManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/GachaSequence.h"

namespace {

using home_test::HomeUIController;
using shop_test::GachaPeerWorld;
using Vantor::CacheKey;
using Vantor::SequenceType;
using Vantor::UIType;

// The draw sequence, current and the facade's status handler, over the order {gacha 5, 2 packs, option 12}.
Vantor::NodeRef<Vantor::GachaSequence> StartDraw(GachaPeerWorld& w) {
  // The order is cached before the sequence becomes current, because the sequence looks for it
  // once it runs.
  auto order = std::make_shared<Vantor::GachaCache>();
  order->gachaId = 5;
  order->amount = 2;
  order->consumeId = 12;
  w.vm->cache->Set(CacheKey::Gacha, order);
  auto seq = Vantor::MakeNode<Vantor::GachaSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = SequenceType::Gacha;
  w.manager->SetCurrentSequence(seq);
  w.http->SetErrorHandler(seq.get());
  return seq;
}

// Looks at the waiting request first and then at the change in progress, so a poll cannot miss a
// change that the manager has already picked up.
std::optional<Vantor::SequenceManager::SequenceChangeInfo> Change(const GachaPeerWorld& w) {
  return w.Requested() ? w.Requested() : w.manager->progressChangeSequence();
}

TEST(GachaSequence, ASpinPastTheSaleLandsOnTheShopMenuAfterItsDialog) {
  GachaPeerWorld w;
  api_peer::GachaApiState state;
  state.outOfTerm = true;
  w.api.SetGachaApiState(state);
  auto seq = StartDraw(w);
  ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
  ASSERT_TRUE(w.Dialog()->model);
  EXPECT_EQ(w.Dialog()->model->messageLabel, "販売終了");
  // The dialog blocks the way out: no change may be asked for until the player answers it.
  EXPECT_FALSE(Change(w));
  HomeUIController::Answer(*w.Dialog());
  ASSERT_TRUE(w.RunUntil([&] { return Change(w).has_value(); }));
  EXPECT_EQ(Change(w)->nextSequenceType, SequenceType::Shop);
  EXPECT_FALSE(Change(w)->force);
  EXPECT_EQ(w.ui->Count(UIType::Shop_Gacha), 0);
  // The order must be gone and no result stored, so nothing of the refused draw is left for a
  // later sequence.
  EXPECT_FALSE(w.vm->cache->ContainsKey(CacheKey::Gacha));
  EXPECT_FALSE(w.vm->cache->ContainsKey(CacheKey::GachaResult));
}

TEST(GachaSequence, ADrawAgainstTheCollectionWorldPaysMergesAndHandsTheDrawOn) {
  GachaPeerWorld w;
  nlohmann::json set = api_peer::ApiPeer::PlayerDataSetFixture();
  // The server side starts with 250 of item 1001 and one copy of card 101.
  set["t_item_list"] = nlohmann::json::array({{{"m", 1001}, {"n", 250}}});
  set["t_card_list"] = nlohmann::json::array({{{"i", 101}, {"n", 1}}});
  // Option 12 of gacha 5 costs 100 of item 1001 per pack, so two packs take 200 and leave 250 -
  // 200 = 50.
  api_peer::CollectionWorld world(set, nlohmann::json::array(), w.api.titleLoginState().serverConst,
                                  nlohmann::json::parse(R"([{"i": 12, "m": 5, "ci": 1001, "cn": 100}])"));
  world.Attach(w.api);
  // The player's own data starts with the same 250 but lists no cards, so card 205 found there
  // later can only have come from the draw.
  auto players = std::make_shared<PlayerData::PlayerDataSet>();
  auto crystals = std::make_shared<PlayerData::TItem>();
  crystals->m_item_id = 1001;
  crystals->num = 250;
  players->t_item_list = std::vector<std::shared_ptr<PlayerData::TItem>>{crystals};
  players->Setup();
  Vantor::PlayerDataManager::SetPlayerDataSet(players);

  auto seq = StartDraw(w);
  ASSERT_TRUE(w.RunUntil([&] { return w.ui->Last(UIType::Shop_Gacha) != nullptr; }));
  // The server's count and the player's copy are checked apart: the first shows that the payment
  // was made, the second that the answer was merged.
  EXPECT_EQ(world.ItemCount(1001), 50);
  auto now = Vantor::PlayerDataManager::PlayerDataSet();
  ASSERT_TRUE(now->GetItem(1001));
  EXPECT_EQ(now->GetItem(1001)->num, 50);
  ASSERT_TRUE(now->GetCard(205));
  EXPECT_EQ(now->GetCard(205)->num, 1);
  ASSERT_TRUE(seq->result && seq->result->result_list);
  ASSERT_EQ(seq->result->result_list->size(), 2u);
  EXPECT_FALSE((*(*seq->result->result_list)[0])[1]->is_new);  // card 101 was owned

  HomeUIController::Answer(*w.ui->Last(UIType::Shop_Gacha));
  ASSERT_TRUE(w.RunUntil([&] { return Change(w).has_value(); }));
  EXPECT_EQ(Change(w)->nextSequenceType, SequenceType::GachaResult);
  auto done = w.vm->cache->Get<Vantor::GachaResultCache>(CacheKey::GachaResult);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->gachaId, 5);
  // The cache must hold the very result object of the sequence, not a rebuilt one.
  EXPECT_EQ(done->result, seq->result);
}

}  // namespace
