/*
 * Runs a deck purchase from the store list through the detail and the consent to a peer that
 * answers the request, then checks the screens as well as the peer's item count.
 * DeckBuildPeerWorld sets up the same deck, price and crystals for the client and for the peer,
 * and the two have to agree. Buy walks through the screens, waiting for each to load before it
 * presses, and returns right after the last press, so a test has to wait for the outcome itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CollectionWorld.h"
#include "DeckBuildWorld.h"
#include "features/shop/GachaPeerWorld.h"
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"

namespace {

using namespace deckbuild_test;
using home_test::HomeUIController;
using Vantor::UIType;

// Deck 10 for 40 crystals against the collection world, the player holding 100 on both sides.
struct DeckBuildPeerWorld : shop_test::GachaPeerWorldOf<DeckBuildWorld> {
  // The base class, and with it api, is built before the member world, which is why the api's
  // server constants can be passed here.
  DeckBuildPeerWorld() : world(PeerSet(), nlohmann::json::array(), api.titleLoginState().serverConst) {
    texts->texts.insert({"DeckBuildShop_BuyConfirmAfterAmount", "後{0}"});
    // The tests press or read each of these, so they have to be live screens with a loaded view.
    ui->factoryTypes = {UIType::Shop_DeckBuildDetail, UIType::Shop_BuyDeckBuildConfirm,
                        UIType::Shop_DeckBuildAcquisition};
    // Has to match the DeckPrice row below: option 100 sells deck 10 for 40.
    world.shop.deckBuildOptions = nlohmann::json::parse(R"([{"i": 100, "di": 10, "ci": 1001, "cn": 40}])");
    world.Attach(api);
    // The peer's replies set the server clock to its own: the expansion lasts beyond it.
    auto expansion = Expansion(1);
    // Expansion's default window reaches only 100 seconds to either side of kNow, so both ends are
    // moved far out.
    expansion->start_at = 1;
    expansion->end_at = 4102444800;
    expansions = {expansion};
    decks = {Deck(10, 1)};
    deckPrices = {DeckPrice(100, 10, kCrystal, 40)};
    holdings = {{kCrystal, 100}};
  }
  // Static because it runs in the constructor's initialiser list, before world exists. The empty
  // deck list means that nothing is bought at the start.
  static nlohmann::json PeerSet() {
    nlohmann::json set = api_peer::ApiPeer::PlayerDataSetFixture();
    set["t_item_list"] = nlohmann::json::array({{{"m", 1001}, {"n", 100}}});
    set["t_deck_build_list"] = nlohmann::json::array();
    return set;
  }
  Vantor::ShopDeckBuildStorePresenter& Open() {
    ApplyAll();
    auto& store = Make<Vantor::ShopDeckBuildStorePresenter>(UIType::Shop_DeckBuildStore);
    store.Setup();
    // The view and the state machine may not exist in the first frames, so both are tested before
    // the state is read.
    EXPECT_TRUE(RunUntil([&] { return store.view() && store.selectState() && store.selectState()->IsState(0); }));
    return store;
  }
  // The first visible line, which is deck 10's as the only deck. Tests call this again for each
  // check instead of keeping the pointer, since the list is built anew after a purchase.
  Vantor::ShopDeckBuildProductScrollViewItem* Line(Vantor::ShopDeckBuildStorePresenter& store) {
    for (const auto& item : store.view()->m_ShopDeckBuildProductScrollView->items())
      if (item && item->sceneObject().activeSelf()) return item.get();
    return nullptr;
  }
  template <class P>
  P* Wait(UIType type) {
    // Passes the world in its own type, so the wait uses the RunUntil seen from this class.
    return LoadedScreen<P>(*this, type);
  }

  // The line's buy, the detail's decide and the consent's decide (which shows `after`).
  void Buy(Vantor::ShopDeckBuildStorePresenter& store, const std::string& after) {
    Line(store)->OnPressBuyPassport();
    auto* detail = Wait<Vantor::ShopDeckBuildDetailPresenter>(UIType::Shop_DeckBuildDetail);
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_NE(detail, nullptr);
    detail->view()->OnPressDecide();
    auto* confirm = Wait<Vantor::ShopBuyDeckBuildConfirmPresenter>(UIType::Shop_BuyDeckBuildConfirm);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->view()->m_AfterAmount->text(), after);
    confirm->view()->OnPressDecide();
  }

  api_peer::CollectionWorld world;
};

int Sent(DeckBuildPeerWorld& w, const std::string& method) {
  int n = 0;
  for (const auto& request : w.api.Requests()) n += request.method == method ? 1 : 0;
  return n;
}

TEST(ShopDeckBuildPurchase, ABoughtDeckShowsWhatWasReceivedThenTheStoreMarksItBought) {
  DeckBuildPeerWorld w;
  auto& store = w.Open();
  w.Buy(store, "後60");
  auto* acquisition = w.Wait<Vantor::ShopDeckBuildAcquisitionPresenter>(UIType::Shop_DeckBuildAcquisition);
  ASSERT_NE(acquisition, nullptr);
  EXPECT_EQ(acquisition->viewModel.deckBuildModel->id, 10);
  // The peer has charged the price: 100 - 40 = 60.
  EXPECT_EQ(w.world.ItemCount(1001), 60);
  // Still the list built before the purchase until the acquisition screen closes.
  EXPECT_TRUE(AllShown(w.Line(store)->m_PaymentObjects));
  acquisition->view()->OnPressClose();
  ASSERT_TRUE(w.RunUntil([&] { return store.selectState()->IsState(0) && AllShown(w.Line(store)->m_PurchasedObjects); }));
  EXPECT_FALSE(AllShown(w.Line(store)->m_PaymentObjects));
}

TEST(ShopDeckBuildPurchase, ARefusedPurchaseLeavesTheDeckUnboughtAndOpensNoAcquisition) {
  DeckBuildPeerWorld w;
  // The peer does not know the option: it refuses the request.
  w.world.shop.deckBuildOptions = nlohmann::json::array();
  auto& store = w.Open();
  // Only the peer lacks the option. The client's own price row is still there, so the consent
  // shows 60 and the request does go out.
  w.Buy(store, "後60");
  ASSERT_TRUE(w.RunUntil([&] { return Sent(w, "deck_build/purchase") == 1; }));
  // The condition is never true, so this runs to its limit and gives an acquisition screen time to
  // turn up before the count is checked.
  w.RunReal([] { return false; }, 1.0);
  EXPECT_EQ(w.ui->Count(UIType::Shop_DeckBuildAcquisition), 0);
  EXPECT_EQ(w.world.ItemCount(1001), 100);
  EXPECT_TRUE(AllShown(w.Line(store)->m_PaymentObjects));
}

}  // namespace
