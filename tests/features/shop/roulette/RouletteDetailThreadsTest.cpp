/*
 * Follows one confirmed spin from the button to the change of screen, with a peer handling the
 * payment. The client and the peer each start with 3 tickets. Confirming makes the client send the
 * spin, take over the new ticket count, cache the prize for the roulette screen and request the
 * Roulette sequence.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CollectionWorld.h"
#include "RouletteWorld.h"
#include "core/korvet/CacheManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/GachaPeerWorld.h"
#include "features/shop/RouletteCache.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"

namespace {

using Vantor::CacheKey;
using Vantor::SequenceType;
using Vantor::UIType;
using State = Vantor::ShopPackStoreRouletteDetailPresenter::State;

TEST(ShopPackStoreRouletteDetail, AConfirmedSpinPaysTheServerCachesThePrizeAndChangesToTheRoulette) {
  shop_test::GachaPeerWorldOf<roulette_test::RouletteWorld> w;
  w.ui->factoryTypes = {UIType::RouletteConfirm};
  w.holdings = {{pack_test::kTicket, 3}};
  w.Apply();
  // The sequence the spin starts from. It is expected again below as the cached spin's from, which
  // decides where the player returns.
  w.StartProbe(SequenceType::CardShop);
  nlohmann::json set = api_peer::ApiPeer::PlayerDataSetFixture();
  // The peer's own ticket count, kept equal to the holdings given to the client above.
  set["t_item_list"] = nlohmann::json::array({{{"m", pack_test::kTicket}, {"n", 3}}});
  api_peer::CollectionWorld world(set, nlohmann::json::array(), w.api.titleLoginState().serverConst);
  world.shop = api_peer::ShopWorld(nlohmann::json::parse(R"([{"i": 7, "ci": 4001, "cn": 2}])"));
  world.Attach(w.api);

  auto detail = Vantor::MakeNode<Vantor::ShopPackStoreRouletteDetailPresenter>(*w.ui, nullptr, Vantor::UISetting{});
  detail->SetUiType(UIType::RouletteDetail);
  detail->Setup(roulette_test::kGacha);
  ASSERT_TRUE(w.RunUntil([&] { return detail->selectState() && detail->selectState()->IsState(0); }));
  detail->view()->OnPressDoRoulette();
  // The cast only gives auto its pointer type, so that the lambda can assign the presenter.
  auto* confirm = static_cast<Vantor::ShopPackStoreRouletteConfirmPresenter*>(nullptr);
  ASSERT_TRUE(w.RunUntil([&] {
    confirm = w.ui->Last<Vantor::ShopPackStoreRouletteConfirmPresenter>(UIType::RouletteConfirm);
    return confirm && confirm->view();
  }));
  confirm->view()->OnPressDecide();
  ASSERT_TRUE(w.RunUntil([&] { return w.Change().has_value(); }));
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Roulette);
  EXPECT_EQ(w.Change()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Roulette));
  auto spin = w.vm->cache->Get<Vantor::RouletteCache>(CacheKey::Roulette);
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin->gachaId, roulette_test::kGacha);
  EXPECT_EQ(spin->rewardId, 4);  // the fixture's prize
  EXPECT_EQ(spin->from, SequenceType::CardShop);
  // Both sides have to agree after the spin: 3 - 2 = 1 on the peer, and the same in the client's
  // player data below.
  EXPECT_EQ(world.ItemCount(pack_test::kTicket), 1);
  EXPECT_EQ(Vantor::PlayerDataManager::PlayerDataSet()->GetItem(pack_test::kTicket)->num, 1);
  // The change is requested before the detail's own state machine has ended; one more frame lets
  // it finish and drop its connection.
  w.host.Frames(1);
  EXPECT_FALSE(detail->connection);
  EXPECT_TRUE(detail->selectState()->IsTerm());
}

}  // namespace
