/*
 * Runs the passport and roulette purchase states against a local peer that keeps its own shop and
 * player state, then compares both sides. The fixture seeds client and peer with the same
 * balances, so a purchase can be checked twice: Held reads the client's merged player data,
 * world.ItemCount the peer's. Tests pump frames until a toast, a dialog or an end state appears,
 * answer that screen by hand and pump again, because a state that opened a screen ends only after
 * it is answered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CollectionWorld.h"
#include "GachaPeerWorld.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/ShopPurchaseStates.h"

namespace {

using home_test::HomeUIController;
using shop_test::GachaPeerWorld;
using Vantor::UIType;

// Passport 3 ("ゴールドパス", 30 days) sold by option 31 for 40 crystals; roulette 7 spun for 2 tickets; the
// player holding 100 crystals and 5 tickets on both sides.
struct PurchaseWorld : GachaPeerWorld {
  // The inherited api is constructed before the member world, so its login state can already be
  // read in this initialiser list.
  PurchaseWorld()
      : world(PurchasePlayerSet(), nlohmann::json::array(), api.titleLoginState().serverConst) {
    texts->texts["PassportShop_BuyCompleteTitle"] = "購入完了";
    texts->texts["PassportShop_BuyCompleteDescription"] = "{0}を購入しました";
    texts->texts["Download_PassportPurchaseFailed"] = "パス購入失敗";
    // The price rows name the item ids seeded below: 40 of item 1001 takes 100 down to 60, and 2
    // of item 4001 takes 5 down to 3. The tests' expected balances follow from these rows.
    world.shop = api_peer::ShopWorld(nlohmann::json::parse(R"([{"i": 7, "ci": 4001, "cn": 2}])"),
                                     nlohmann::json::parse(R"([{"i": 31, "p": 3, "ci": 1001, "cn": 40}])"),
                                     nlohmann::json::parse(R"([{"i": 3, "p": 30}])"));
    world.Attach(api);
    // Changes a copy, so the other master rows stay available and the set shared until now is left
    // as it was. The list is filled before Setup runs, and the member and the manager then both
    // point to the new set.
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    auto pass = std::make_shared<MasterData::MPassportShop>();
    pass->id = 3;
    pass->name = "ゴールドパス";
    set->m_passport_shop_list = std::vector<std::shared_ptr<MasterData::MPassportShop>>{pass};
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
    auto players = std::make_shared<PlayerData::PlayerDataSet>();
    std::vector<std::shared_ptr<PlayerData::TItem>> held;
    // The client's half of the balances. It must match the amounts in PurchasePlayerSet, or the
    // checks on the two sides would start from different numbers.
    for (auto [id, num] : {std::pair{1001, 100}, std::pair{4001, 5}}) {
      held.push_back(std::make_shared<PlayerData::TItem>());
      held.back()->m_item_id = id;
      held.back()->num = num;
    }
    players->t_item_list = held;
    players->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(players);
  }
  // The peer's half of the balances. It uses no member, since it is called while world is still
  // being initialised. The passport list is emptied, so the peer starts with no passport of its
  // own.
  static nlohmann::json PurchasePlayerSet() {
    nlohmann::json set = api_peer::ApiPeer::PlayerDataSetFixture();
    set["t_item_list"] = nlohmann::json::array({{{"m", 1001}, {"n", 100}}, {{"m", 4001}, {"n", 5}}});
    set["t_passport_list"] = nlohmann::json::array();
    return set;
  }
  // Reads the newest request only. At least one must have been sent before the call, as back()
  // needs a non-empty list; a request without a params field gives null.
  nlohmann::json LastParams() const {
    const auto calls = api.Requests();
    for (const auto& [name, value] : calls.back().form)
      if (name == "params") return nlohmann::json::parse(value);
    return nullptr;
  }
  Vantor::ToastPresenter* Toast() const { return ui->Last<Vantor::ToastPresenter>(UIType::Toast); }
  // A missing row reads as 0, so a caller cannot tell it from a row that holds nothing.
  int32_t Held(int32_t itemId) const {
    auto row = Vantor::PlayerDataManager::PlayerDataSet()->GetItem(itemId);
    return row ? row->num : 0;
  }

  api_peer::CollectionWorld world;
};

TEST(FetchShopPassportPurchase, PaysTheOptionAndSucceedsOnlyOnceTheToastNamingThePassportHasClosed) {
  PurchaseWorld w;
  auto buy = Vantor::MakeNode<Vantor::FetchShopPassportPurchase>(*w.sequence, 3, 31);
  ASSERT_TRUE(w.RunUntil([&] { return w.Toast() != nullptr; }));
  EXPECT_EQ(w.LastParams(), (nlohmann::json{{"m_passport_shop_id", 3}, {"m_passport_consumption_id", 31}}));
  ASSERT_TRUE(w.Toast()->data);
  EXPECT_EQ(w.Toast()->data->titleText, "購入完了");
  // The {0} of the description text is filled with the name from the master row, not with the id 3
  // that was passed in.
  EXPECT_EQ(w.Toast()->data->subText, "ゴールドパスを購入しました");
  // The purchase is merged before the toast; the state waits for it.
  EXPECT_EQ(w.Held(1001), 60);
  // The 30 comes from the peer's passport row and reaches the client through the purchase answer;
  // the fixture gives the client no passport.
  EXPECT_EQ(Vantor::PlayerDataManager::PlayerDataSet()->GetPassport(3)->period, 30);
  // Some extra frames with the toast left open show that the state is held by the toast and is not
  // just one frame late.
  w.host.Frames(5);
  EXPECT_FALSE(buy->IsSucceed());
  HomeUIController::Answer(*w.Toast());
  // Waiting for either end lets a failure stop the loop at once, and the next line then reports
  // it.
  ASSERT_TRUE(w.RunUntil([&] { return buy->IsSucceed() || buy->IsFailed(); }));
  EXPECT_TRUE(buy->IsSucceed());
  ASSERT_TRUE(buy->result);
  EXPECT_FALSE(buy->result->out_of_term);
  EXPECT_EQ(w.world.ItemCount(1001), 60);
}

TEST(FetchShopPassportPurchase, AnEndedSaleShowsTheEndOfSaleDialogWithoutAToastThenFails) {
  PurchaseWorld w;
  // Set before the node is made, so that the purchase request already meets the ended sale.
  w.world.shop.passportOutOfTerm = true;
  auto buy = Vantor::MakeNode<Vantor::FetchShopPassportPurchase>(*w.sequence, 3, 31);
  ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
  ASSERT_TRUE(w.Dialog()->model);
  EXPECT_EQ(w.Dialog()->model->messageLabel, "販売終了");
  // The failure is held back until the dialog is answered, just as success waits for the toast.
  EXPECT_FALSE(buy->IsFailed());
  HomeUIController::Answer(*w.Dialog());
  ASSERT_TRUE(w.RunUntil([&] { return buy->IsFailed(); }));
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
  EXPECT_EQ(w.Held(1001), 100);
}

TEST(FetchShopRoulettePurchase, SpendsTheTicketsAndKeepsTheDrawnPrizeWithoutAToast) {
  PurchaseWorld w;
  auto spin = Vantor::MakeNode<Vantor::FetchShopRoulettePurchase>(*w.sequence, 7);
  ASSERT_TRUE(w.RunUntil([&] { return spin->IsSucceed() || spin->IsFailed(); }));
  ASSERT_TRUE(spin->IsSucceed());
  ASSERT_TRUE(spin->result);
  EXPECT_EQ(spin->result->reward_id, 4);
  EXPECT_TRUE(w.host.log().Contains("GachaRouletteSpin:roulette:7"));
  EXPECT_EQ(w.LastParams(), (nlohmann::json{{"roulette", 7}}));
  // 5 tickets less the price of 2 leave 3, on the peer here and in the client's merged data below.
  EXPECT_EQ(w.world.ItemCount(4001), 3);
  EXPECT_EQ(w.Held(4001), 3);
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
}

TEST(FetchShopPurchaseState, AFailureStatusIsLeftToTheSequenceWhileTheStateKeepsWaiting) {
  struct Case {
    const char* method;
    std::function<Vantor::NodeRef<Vantor::FetchShopPurchaseState>(PurchaseWorld&)> start;
  };
  // Each case stores a function and not a node, because a state needs the sequence of a world that
  // is built only inside the loop.
  const std::vector<Case> cases = {
      {"passport/purchase",
       [](PurchaseWorld& w) { return Vantor::MakeNode<Vantor::FetchShopPassportPurchase>(*w.sequence, 3, 31); }},
      {"gacha/roulette_spin",
       [](PurchaseWorld& w) { return Vantor::MakeNode<Vantor::FetchShopRoulettePurchase>(*w.sequence, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // A new world for each case keeps the first case's injection and open dialog out of the
    // second.
    PurchaseWorld w;
    api_peer::Injection timeout;
    timeout.status = "98002";
    w.api.InjectFor(c.method, timeout);
    auto state = c.start(w);
    // The sequence's own time-out dialog, not the purchase's.
    ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
    ASSERT_TRUE(w.Dialog()->model);
    EXPECT_EQ(w.Dialog()->model->messageLabel, "時間切れ");
    // The dialog is left unanswered here, and the state reports neither end, so the purchase
    // itself does not turn the status into a failure.
    w.host.Frames(5);
    EXPECT_FALSE(state->IsSucceed());
    EXPECT_FALSE(state->IsFailed());
  }
}

}  // namespace
