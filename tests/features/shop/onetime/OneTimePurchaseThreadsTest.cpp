/*
 * Buys one-time offers through the shop presenters while a simulated peer answers the requests,
 * then checks both what the player sees and what the peer has booked. OneTimePeerWorld gives
 * client and peer matching data; a test may flip the peer's switches in world.shop before it opens
 * a screen. A purchase then runs from the buy press through the confirm and the peer's reply to a
 * toast or dialog, and the screen moves on only after that message is answered. The last test uses
 * no screen and runs the fetch for newly opened offers directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CollectionWorld.h"
#include "features/home/HomeFetchStates.h"
#include "features/shop/GachaPeerWorld.h"
#include "features/shop/deckbuild/DeckBuildWorld.h"
#include "features/shop/onetime/ShopOneTimeInformation.h"
#include "features/shop/onetime/ShopOneTimeStore.h"

namespace {

using namespace deckbuild_test;
using home_test::HomeUIController;
using Vantor::UIType;

// Offer 1 for 40 crystals, opened for the player, against the collection world; 100 crystals on both sides.
struct OneTimePeerWorld : shop_test::GachaPeerWorldOf<DeckBuildWorld> {
  // The base class is constructed before world, so api can already supply the server constants
  // here.
  OneTimePeerWorld() : world(PeerSet(), nlohmann::json::array(), api.titleLoginState().serverConst) {
    texts->texts.insert({{"OneTimeShop_BuyCompleteTitle", "購入完了"},
                         {"OneTimeShop_BuyCompleteDescription", "{0}を購入しました"},
                         {"Download_GetOneTimeNewFailed", "ワンタイム失敗"}});
    ui->factoryTypes = {UIType::Shop_BuyOneTimeConfirm};
    // Option 10 sells offer 1 for 40 of item 1001. It mirrors the first OfferPrice row below, so
    // the price the client shows and the amount the peer takes agree.
    world.shop.oneTimeOptions = nlohmann::json::parse(R"([{"i": 10, "o": 1, "ci": 1001, "cn": 40}])");
    world.Attach(api);
    offers = {Offer(1, 0), Offer(2, 0, 1)};
    offerPrices = {OfferPrice(10, 1, kCrystal, 40), OfferPrice(20, 2, kCrystal, 40)};
    opened = {Opened(1, 1000), Opened(2, 1000)};
    holdings = {{kCrystal, 100}};
  }
  static nlohmann::json PeerSet() {
    nlohmann::json set = api_peer::ApiPeer::PlayerDataSetFixture();
    set["t_item_list"] = nlohmann::json::array({{{"m", 1001}, {"n", 100}}});
    set["t_one_time_shop_list"] = nlohmann::json::parse(R"([{"i": 1, "m": 1, "s": 1000, "p": false}])");
    return set;
  }
  template <class P>
  P* Wait(UIType type) {
    return LoadedScreen<P>(*this, type);
  }
  // Waits for the confirm to load, then presses its decide button. A failing ASSERT returns from
  // this helper only, so the calling test still runs on to its next wait.
  void Decide() {
    auto* confirm = Wait<Vantor::ShopBuyOneTimeConfirmPresenter>(UIType::Shop_BuyOneTimeConfirm);
    ASSERT_NE(confirm, nullptr);
    confirm->view()->OnPressDecide();
  }
  // Reads the ids from the rows on screen, not from a rebuilt view model, so a list that was not
  // refreshed shows up. Inactive rows and rows without a model are skipped.
  std::vector<int32_t> Listed(Vantor::ShopOneTimeStorePresenter& store) {
    std::vector<int32_t> ids;
    for (const auto& item : store.view()->m_ShopOneTimeProductScrollView->items())
      if (item && item->sceneObject().activeSelf() && item->data().oneTimeModel) ids.push_back(item->data().oneTimeModel->id);
    return ids;
  }
  // ApplyAll comes before Setup, so offers and player rows must be in place before this call. It
  // returns once the store has a view and has reached state 0, where it takes presses.
  Vantor::ShopOneTimeStorePresenter& OpenStore() {
    ApplyAll();
    auto& store = Make<Vantor::ShopOneTimeStorePresenter>(UIType::Shop_OneTimeStore);
    store.Setup();
    EXPECT_TRUE(RunUntil([&] { return store.view() && store.selectState() && store.selectState()->IsState(0); }));
    return store;
  }

  api_peer::CollectionWorld world;
};

TEST(ShopOneTimePurchase, ABoughtOfferLeavesTheListOnceItsToastHasClosed) {
  OneTimePeerWorld w;
  auto& store = w.OpenStore();
  EXPECT_EQ(w.Listed(store), (std::vector<int32_t>{1, 2}));
  store.view()->m_ShopOneTimeProductScrollView->items()[0]->OnPressBuyOneTime();
  w.Decide();
  ASSERT_TRUE(w.RunUntil([&] { return w.ui->Last(UIType::Toast) != nullptr; }));
  auto* toast = w.ui->Last<Vantor::ToastPresenter>(UIType::Toast);
  EXPECT_EQ(toast->data->subText, "offer1を購入しました");
  // The toast is still open, so the store waits in state 2. Only the answer below brings it back
  // to state 0 with the list reduced to offer 2.
  EXPECT_TRUE(store.selectState()->IsState(2));
  HomeUIController::Answer(*toast);
  ASSERT_TRUE(w.RunUntil([&] { return store.selectState()->IsState(0); }));
  EXPECT_EQ(w.Listed(store), (std::vector<int32_t>{2}));
  // The peer held 100 crystals and took 40 for the offer.
  EXPECT_EQ(w.world.ItemCount(1001), 60);
}

TEST(ShopOneTimePurchase, AnEndedSaleGivesTheEndOfSaleDialogAndKeepsTheList) {
  OneTimePeerWorld w;
  // Only the peer treats the sale as over. The client's own check lets the press through to the
  // confirm, so the refusal arrives with the reply.
  w.world.shop.oneTimeOutOfTerm = true;
  auto& store = w.OpenStore();
  store.view()->m_ShopOneTimeProductScrollView->items()[0]->OnPressBuyOneTime();
  w.Decide();
  ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "販売終了");
  HomeUIController::Answer(*w.Dialog());
  ASSERT_TRUE(w.RunUntil([&] { return store.selectState()->IsState(0); }));
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
  EXPECT_EQ(w.Listed(store), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(w.world.ItemCount(1001), 100);
}

TEST(ShopOneTimeInformation, APurchaseClosesTheScreenAfterItsToast) {
  OneTimePeerWorld w;
  w.ApplyAll();
  auto& info = w.Make<Vantor::ShopOneTimeInformationPresenter>(UIType::Shop_OneTimeInformation);
  bool closed = false;
  info.onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
  info.Setup(1);
  ASSERT_TRUE(w.RunUntil([&] { return info.view() && info.selectState() && info.selectState()->IsState(0); }));
  info.view()->m_Item->OnPressBuyOneTime();
  w.Decide();
  ASSERT_TRUE(w.RunUntil([&] { return w.ui->Last(UIType::Toast) != nullptr; }));
  // The toast being shown must not close the screen yet; its answer does.
  EXPECT_FALSE(closed);
  HomeUIController::Answer(*w.ui->Last(UIType::Toast));
  ASSERT_TRUE(w.RunUntil([&] { return closed; }));
  EXPECT_EQ(w.world.ItemCount(1001), 60);
}

TEST(FetchShopOneTimeNewData, OpensOffersIntoThePlayerDataAndAReplyWithoutResultSucceeds) {
  for (bool withoutResult : {false, true}) {
    OneTimePeerWorld w;
    w.world.shop.oneTimeOpening = {2};
    // Differs from the 1000 that the constructor gives offer 2, so finding 5000 in the player data
    // proves that the row came from the reply.
    w.world.shop.oneTimeStartAt = 5000;
    w.world.shop.oneTimeNewWithoutResult = withoutResult;
    w.ApplyAll();
    auto fetch = Vantor::MakeNode<Vantor::FetchShopOneTimeNewData>(*w.sequence);
    ASSERT_TRUE(w.RunUntil([&] { return fetch->IsSucceed() || fetch->IsFailed(); }));
    ASSERT_TRUE(fetch->IsSucceed()) << withoutResult;
    ASSERT_TRUE(fetch->data && fetch->data->result);
    const auto row = Vantor::PlayerDataManager::PlayerDataSet()->GetOneTimeShop(2);
    // Without a result in the reply the fetch still succeeds and still offers a result object, but
    // its id list is unset or empty.
    if (withoutResult) {
      EXPECT_FALSE(fetch->data->result->new_m_one_time_shop_ids && !fetch->data->result->new_m_one_time_shop_ids->empty());
    } else {
      ASSERT_TRUE(fetch->data->result->new_m_one_time_shop_ids);
      EXPECT_EQ(*fetch->data->result->new_m_one_time_shop_ids, (std::vector<int32_t>{2}));
      ASSERT_TRUE(row);
      EXPECT_EQ(row->start_at_unix, 5000);
    }
    fetch->Kill();
  }
}

}  // namespace
