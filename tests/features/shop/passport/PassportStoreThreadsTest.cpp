/*
 * Buys a passport through the store screen against a peer that answers the client's requests and
 * keeps its own item counts. The fixture describes one sale twice, as the client's master rows and
 * as the peer's JSON, and the two have to agree. Each test opens the store, waits until it is
 * idle, buys and confirms, then answers the toast or dialog that follows and checks both the row's
 * marks and the crystals left on the peer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CollectionWorld.h"
#include "PassportWorld.h"
#include "features/shop/GachaPeerWorld.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using home_test::HomeUIController;
using namespace passport_test;
using Vantor::UIType;

// Passport 1 for 40 crystals against the collection world, the player holding 100 on both sides.
struct PassportPeerWorld : shop_test::GachaPeerWorldOf<PassportWorld> {
  PassportPeerWorld() : world(PeerSet(), nlohmann::json::array(), api.titleLoginState().serverConst) {
    // Insert adds to the labels that PassportWorld's constructor has assigned; an assignment here
    // would drop those.
    texts->texts.insert({{"PassportShop_Period", "{0}日"},
                         {"PassportShop_BuyCompleteTitle", "購入完了"},
                         {"PassportShop_BuyCompleteDescription", "{0}を購入しました"}});
    ui->factoryTypes = {UIType::Shop_BuyPassportConfirm};
    // The first list mirrors the PassOption below: option 11 of passport 1 costs 40 of item 1001.
    world.shop = api_peer::ShopWorld(nlohmann::json::array(),
                                     nlohmann::json::parse(R"([{"i": 11, "p": 1, "ci": 1001, "cn": 40}])"),
                                     nlohmann::json::parse(R"([{"i": 1, "p": 30}])"));
    world.Attach(api);
    // The peer's replies set the server clock to its own: the sale lasts beyond it.
    passports = {Pass(1, 1)};
    passports[0]->end_at = 4102444800;
    passportOptions = {PassOption(11, 1, pack_test::kCrystal, 40)};
    holdings = {{pack_test::kCrystal, 100}};
  }
  static nlohmann::json PeerSet() {
    nlohmann::json set = api_peer::ApiPeer::PlayerDataSetFixture();
    set["t_item_list"] = nlohmann::json::array({{{"m", 1001}, {"n", 100}}});
    set["t_passport_list"] = nlohmann::json::array();
    return set;
  }
  // Presses the passport's buy control and decides its confirmation.
  void Buy() {
    // Needs the list open with passport 1 in it, since Row gives null otherwise. A failed wait
    // below returns from Buy alone, and the calling test goes on.
    Row(1)->OnPressBuyPassport();
    Vantor::ShopBuyPassportConfirmPresenter* confirm = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      confirm = ui->Last<Vantor::ShopBuyPassportConfirmPresenter>(UIType::Shop_BuyPassportConfirm);
      return confirm && confirm->view();
    }));
    confirm->view()->OnPressDecide();
  }

  // Built after the base, whose api the constructor reads, and destroyed before it.
  api_peer::CollectionWorld world;
};

TEST(ShopPassportStore, ABoughtPassportShowsItsPurchasedMarksOnceTheCompletionToastHasClosed) {
  PassportPeerWorld w;
  w.Open();
  ASSERT_TRUE(w.Idle());
  EXPECT_TRUE(PassportWorld::Shown(w.Row(1)->m_PaymentObjects));
  w.Buy();
  ASSERT_TRUE(w.RunUntil([&] { return w.ui->Last(UIType::Toast) != nullptr; }));
  auto* toast = w.ui->Last<Vantor::ToastPresenter>(UIType::Toast);
  ASSERT_TRUE(toast->data);
  EXPECT_EQ(toast->data->subText, "pass1を購入しました");
  // The purchase is not over while the toast is open: state 0 comes back only after the answer
  // below.
  EXPECT_TRUE(w.store->selectState()->IsState(2));
  HomeUIController::Answer(*toast);
  ASSERT_TRUE(w.RunUntil([&] { return w.store->selectState()->IsState(0); }));
  EXPECT_FALSE(w.store->purchase);
  auto* row = w.Row(1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(PassportWorld::Shown(row->m_PurchasedObjects));
  EXPECT_TRUE(PassportWorld::Hidden(row->m_PaymentObjects));
  EXPECT_EQ(row->m_Period->text(), "30日");
  // The peer took the price once: 100 - 40 = 60.
  EXPECT_EQ(w.world.ItemCount(1001), 60);
}

TEST(ShopPassportStore, AnEndedSaleGivesTheEndOfSaleDialogAndNoToastAndLeavesTheList) {
  PassportPeerWorld w;
  // Set on the peer alone. The client's row still ends far in the future, so the refusal has to
  // come from the peer.
  w.world.shop.passportOutOfTerm = true;
  w.Open();
  ASSERT_TRUE(w.Idle());
  w.Buy();
  ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "販売終了");
  HomeUIController::Answer(*w.Dialog());
  ASSERT_TRUE(w.RunUntil([&] { return w.store->selectState()->IsState(0); }));
  // Gives a late toast three more frames to appear before the count of zero is trusted.
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
  EXPECT_TRUE(PassportWorld::Shown(w.Row(1)->m_PaymentObjects));
  EXPECT_EQ(w.world.ItemCount(1001), 100);
}

}  // namespace
