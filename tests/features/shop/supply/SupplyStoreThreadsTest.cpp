/*
 * Drives supply purchases and gacha spins from the button press to the final screen, with the
 * client's requests answered by a simulated server side that keeps its own item counts. A fixture
 * fills the master tables; the tests open the store, wait until it is idle, press a buy button and
 * decide in the confirm screen. Replies and screens arrive over several frames, so the tests run
 * the host until a condition holds instead of checking at once. Crystal counts are read back
 * afterwards, so an order charged twice or not at all would show.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CollectionWorld.h"
#include "SupplyWorld.h"
#include "core/korvet/CacheManager.h"
#include "features/shop/GachaPeerWorld.h"
#include "features/shop/SlotSequence.h"
#include "features/shop/supply/ShopSupplyGachaResult.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using home_test::HomeUIController;
using namespace supply_test;
using Vantor::CacheKey;
using Vantor::SequenceType;
using Vantor::UIType;

// Tab 1 of gold items, tab 2 of products (supply 21 for 40 crystals), tab 3 the pool of the peer's draws
// (entries 11 to 13) for 10 crystals a spin, against the collection world; the player holds 100 crystals on
// both sides.
struct SupplyPeerWorld : shop_test::GachaPeerWorldOf<SupplyWorld> {
  // The base is built before world, so api already exists when its server constants are read here.
  // The lists filled in the body reach the screens only when Open applies them.
  SupplyPeerWorld() : world(PeerSet(), nlohmann::json::array(), api.titleLoginState().serverConst) {
    // insert adds to the texts that SupplyWorld has set and would leave an entry with the same key
    // as it was.
    texts->texts.insert({{"SupplyShop_BuyCompleteTitle", "購入完了"},
                         {"SupplyShop_BuyCompleteDescription", "{0}を購入しました"},
                         {"Download_SupplyPurchaseFailed", "購入失敗"}});
    ui->factoryTypes = {UIType::Shop_BuySupplyConfirm, UIType::SupplyGachaConfirm, UIType::SupplyGachaResult,
                        UIType::SlotSkip};
    world.shop.supplyOptions = nlohmann::json::parse(R"([{"i": 211, "s": 21, "ci": 1001, "cn": 40}])");
    world.shop.supplyGachaOptions = nlohmann::json::parse(R"([{"i": 31, "e": 3, "ci": 1001, "cn": 10}])");
    world.Attach(api);
    tabs = {Tab(1, 1, 1), Tab(2, 1, 2), Tab(3, 2, 3)};
    // Tab ends a sale 100 after kNow, so a clock moved by a reply could close the tabs in the
    // middle of a test.
    for (auto& tab : tabs) tab->end_at = 4102444800;  // the peer's replies set the clock to its own
    supplies = {Supply(21, 2)};
    ways = {Way(211, 21, kCrystal, 40)};
    spinWays = {SpinWay(31, 3, kCrystal, 10)};
    pool = {Entry(11, 3, 1, kIcon, 1), Entry(12, 3, 2, kSleeve, 2), Entry(13, 3, 3, kIcon, 3)};
    holdings = {{kCrystal, 100}};
  }
  // Static because it runs while the members are still being initialised. Item 1001 gets the same
  // count as holdings, and the supply list starts empty so that supply 21 is still there to buy.
  static nlohmann::json PeerSet() {
    nlohmann::json set = api_peer::ApiPeer::PlayerDataSetFixture();
    set["t_item_list"] = nlohmann::json::array({{{"m", 1001}, {"n", 100}}});
    set["t_supply_list"] = nlohmann::json::array();
    return set;
  }
  // Waits for the view as well as the screen, because the press goes through the view. ASSERT_TRUE
  // returns from this function only, so after a timeout the calling test still runs on.
  template <class Confirm>
  void Decide(UIType type) {
    Confirm* confirm = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      confirm = ui->Last<Confirm>(type);
      return confirm && confirm->view();
    }));
    confirm->view()->OnPressDecide();
  }
  // Needs an open, idle store. The row is used straight after the switch to tab 2 without a null
  // check, and button 0 stands for way 211, the only way of paying for supply 21.
  void BuyProduct() {
    View().OnActiveExpansion(2);
    Row(21)->m_BaseData->m_ApplyButtons[0]->OnPressBuySupply();
    Decide<Vantor::ShopBuySupplyConfirmPresenter>(UIType::Shop_BuySupplyConfirm);
  }
  static void PressFirstBuy(eng::Transform& anchor) {
    anchor.GetChild(0).sceneObject().GetComponent<Vantor::CommonGachaBuyViewItem>()->OnPressBuyPack();
  }

  api_peer::CollectionWorld world;
};

// One way of 40 out of 100 crystals leaves 60, checked in the screen's model and on the server
// side. The store stays in state 2 while the toast is up and returns to state 0 only after the
// answer.
TEST(ShopSupplyStore, ABoughtSupplyShowsItsBoughtLayoutOnTheSameTabOnceTheToastHasClosed) {
  SupplyPeerWorld w;
  w.Open();
  ASSERT_TRUE(w.Idle());
  w.BuyProduct();
  ASSERT_TRUE(w.RunUntil([&] { return w.ui->Last(UIType::Toast) != nullptr; }));
  auto* toast = w.ui->Last<Vantor::ToastPresenter>(UIType::Toast);
  ASSERT_TRUE(toast->data);
  EXPECT_EQ(toast->data->titleText, "購入完了");
  EXPECT_EQ(toast->data->subText, "supply21を購入しました");
  EXPECT_TRUE(w.store->selectState()->IsState(2));
  HomeUIController::Answer(*toast);
  ASSERT_TRUE(w.RunUntil([&] { return w.store->selectState()->IsState(0); }));
  EXPECT_FALSE(w.store->connectionStateBase);
  EXPECT_EQ(w.store->viewModel->selectExpansion, 2);
  EXPECT_EQ(w.store->viewModel->crystal, 60);
  auto* row = w.Row(21);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->m_PurchasedData->sceneObject().activeSelf());
  EXPECT_FALSE(row->m_BaseData->sceneObject().activeSelf());
  EXPECT_EQ(w.world.ItemCount(1001), 60);
}

TEST(ShopSupplyStore, AnEndedSaleGivesTheEndOfSaleDialogAndNoToastAndKeepsTheLists) {
  SupplyPeerWorld w;
  w.world.shop.supplyOutOfTerm = true;
  w.Open();
  ASSERT_TRUE(w.Idle());
  // Taken before the switch to tab 2, so neither that switch nor the refused purchase may replace
  // the model.
  const auto before = w.store->viewModel;
  w.BuyProduct();
  ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "販売終了");
  HomeUIController::Answer(*w.Dialog());
  ASSERT_TRUE(w.RunUntil([&] { return w.store->selectState()->IsState(0); }));
  // Extra frames give a late toast time to appear before its absence is checked.
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
  EXPECT_EQ(w.store->viewModel, before);
  EXPECT_TRUE(w.Row(21)->m_BaseData->sceneObject().activeSelf());
  EXPECT_EQ(w.world.ItemCount(1001), 100);
}

// Two spins at 10 crystals take the count from 100 to 90 and then to 80. The first request is not
// forced; the second is, because it starts from the result of a slot sequence that is already
// running.
TEST(ShopSupplyStore, ASpinHandsTheDrawToTheSlotMachineAndTheResultSpinsAgainForced) {
  SupplyPeerWorld w;
  w.Open();
  ASSERT_TRUE(w.Idle());
  w.View().OnActiveExpansion(3);
  w.host.Frames(1);
  SupplyPeerWorld::PressFirstBuy(*w.View().m_ShopSupplyGachaProductScrollView->m_BuyButtonAnchor);
  w.Decide<Vantor::ShopSupplyGachaConfirmPresenter>(UIType::SupplyGachaConfirm);
  ASSERT_TRUE(w.RunUntil([&] { return w.Requested().has_value(); }));
  EXPECT_TRUE(w.host.log().Contains("SupplyGacha:ExpansionId:3 ConsumptionId:31"));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::SupplyGacha);
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_TRUE(w.store->selectState()->GetState() == 99999 || w.store->selectState()->IsTerm());
  auto cache = w.vm->cache->Get<Vantor::SlotSequenceCache>(CacheKey::Slot);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->rewardId, 12);  // the peer's default draw: a duplicate replaced by 5 crystals
  ASSERT_EQ(cache->slotItems.size(), 3u);
  EXPECT_EQ(cache->slotItems[2]->id, 13);
  EXPECT_TRUE(cache->hasItem);
  ASSERT_EQ(cache->compensationItems.size(), 1u);
  EXPECT_EQ(cache->compensationItems[0]->reward_num, 5);
  EXPECT_EQ(w.world.ItemCount(1001), 90);

  // The slot sequence plays it; its result spins again into a fresh machine, forced.
  auto seq = Vantor::MakeNode<Vantor::SlotSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = SequenceType::SupplyGacha;
  w.manager->SetCurrentSequence(seq);
  Vantor::ShopSupplyGachaResultPresenter* result = nullptr;
  ASSERT_TRUE(w.RunUntil([&] {
    // Skip is pressed only once the machine reports Ready, and the loop keeps polling until the
    // result screen has its view.
    if (Vantor::SlotController* slot = seq->slot.get(); slot && slot->flag().HasFlag(Vantor::SlotController::Flag::Ready))
      slot->OnPressSkip();
    result = w.ui->Last<Vantor::ShopSupplyGachaResultPresenter>(UIType::SupplyGachaResult);
    return result && result->view();
  }));
  // Changed between the spins, so the second draw gives entry 11, which is not owned yet, and
  // hasItem turns false.
  w.world.shop.supplyDraw = "new_reward";
  SupplyPeerWorld::PressFirstBuy(*result->view()->m_BuyButtonAnchor);
  w.Decide<Vantor::ShopSupplyGachaConfirmPresenter>(UIType::SupplyGachaConfirm);
  // The request of the first spin may still be held here, so the wait is for the forced one and
  // not for any request.
  ASSERT_TRUE(w.RunUntil([&] { return w.Requested() && w.Requested()->force; }));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::SupplyGacha);
  auto again = w.vm->cache->Get<Vantor::SlotSequenceCache>(CacheKey::Slot);
  ASSERT_TRUE(again);
  EXPECT_NE(again, cache);
  EXPECT_EQ(again->rewardId, 11);
  EXPECT_FALSE(again->hasItem);
  EXPECT_EQ(w.world.ItemCount(1001), 80);
}

}  // namespace
