/*
 * Checks the purchaser, which turns the callbacks of the platform store into the events the shop
 * listens to, and the price text of a purchase model. A purchaser test attaches `Record`, calls
 * `Init`, runs a frame so that the simulated store can answer, then compares the recorded events
 * in order. The simulated store is reached through `SimulatedStore::Current()` and keeps its
 * pending purchases when a purchaser is killed. That is how a later start of the game is imitated
 * within one test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrystalWorld.h"
#include "features/shop/crystal/Purchaser.h"
#include "platform/services/iap/StoreClient.h"

namespace {

using crystal_test::CrystalWorld;
using plat::iap::PurchaseFailureReason;
using plat::iap::SimulatedStore;
using Vantor::NodeRef;
using Vantor::PaymentPostData;
using Vantor::Purchaser;

// Every event of a purchaser, in order.
std::vector<std::string>& Record(Purchaser& p, std::vector<std::string>& events) {
  // Attach before `Init`, or the "ready" event and the purchases reported right after it are
  // missed. The listeners hold `events` by reference, so the vector has to exist for as long as
  // the purchaser can raise an event.
  p.onInitDone.AddListener([&] { events.push_back("ready"); });
  p.onInitFailed.AddListener([&](std::string m) { events.push_back("init-failed " + m); });
  p.onBuyContinue.AddListener([&](PaymentPostData d) {
    events.push_back("paid " + d.product_id + " " + d.product_name + " " + d.transaction_id + " " + d.receipt);
  });
  p.onBuyCancel.AddListener([&](std::string id) { events.push_back("cancel " + id); });
  p.onBuyFailed.AddListener([&](std::string id, std::string m) { events.push_back("failed " + id + " " + m); });
  return events;
}

TEST(Purchaser, InitialisesOnceAndAnswersNothingBefore) {
  CrystalWorld w;
  auto p = Vantor::MakeNode<Purchaser>(*w.sequence, w.sequence->refTransform());
  std::vector<std::string> events;
  Record(*p, events);
  // Before initialisation the collection is null rather than empty, and a confirmation is answered
  // with an error line in the log.
  EXPECT_EQ(p->GetProductCollection(), nullptr);
  p->CompletePurchase({"crystal.60", "crystal.60", "sim.3", ""});
  EXPECT_TRUE(w.host.log().Contains("Purchaser: the store is not initialised", eng::LogType::Error));
  p->Init({{"crystal.60", "", {}}});
  // One repeat comes while the first call is still waiting for the store and another after a frame
  // has passed. Neither may raise a second "ready".
  p->Init({{"crystal.60", "", {}}});
  w.host.Frame();
  p->Init({{"crystal.60", "", {}}});
  w.host.Frames(2);
  EXPECT_EQ(events, std::vector<std::string>{"ready"});
  ASSERT_TRUE(p->IsInitialized());
  ASSERT_NE(p->GetProductCollection(), nullptr);
  EXPECT_EQ(p->GetProductCollection()->size(), 1u);
}

TEST(Purchaser, AFailedPurchaseRaisesTheCancelThenTheFailureWithTheReasonsText) {
  struct Case {
    PurchaseFailureReason reason;
    const char* text;
  };
  const std::vector<Case> cases = {
      {PurchaseFailureReason::UserCancelled, "キャンセルしました"},
      {PurchaseFailureReason::PaymentDeclined, "支払いが拒否されました"},
      {PurchaseFailureReason::ExistingPurchasePending, "新たに購入をリクエストしましたが、すでに購入処理中でした"},
      {PurchaseFailureReason::Unknown, "未定義のエラー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CrystalWorld w;
    // The outcome is looked up by product id and has to be in place before the purchase is
    // started.
    SimulatedStore::Current().outcomes["crystal.60"] = {c.reason};
    auto p = Vantor::MakeNode<Purchaser>(*w.sequence, w.sequence->refTransform());
    std::vector<std::string> events;
    Record(*p, events);
    p->Init({{"crystal.60", "", {}}});
    w.host.Frame();
    // Goes straight to the store controller, so the events come from the store's callback without
    // a shop screen in between. The result arrives with the next frame.
    p->storeController->InitiatePurchase("crystal.60");
    w.host.Frame();
    // The cancel event comes for a declined or pending payment too, so on its own it does not mean
    // that the player backed out. The reason is found in the failure text that follows.
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "cancel crystal.60",
                                                 "failed crystal.60 " + std::string(Purchaser::kBuyFailedPrefix) + c.text}));
  }
  // A reason outside the list gives the prefix alone.
  EXPECT_EQ(Purchaser::BuyFailedMessage(static_cast<PurchaseFailureReason>(42)), Purchaser::kBuyFailedPrefix);
}

TEST(Purchaser, AnUnconfirmedPurchaseIsReportedAsPaidUntilItIsConfirmed) {
  CrystalWorld w;
  SimulatedStore::Current().AddPending({"crystal.60", "sim.3", "{\"Store\":\"fake\"}"});
  // The first pass confirms the purchase; the second, with a new purchaser on the same store, must
  // get "ready" and nothing else.
  for (bool confirm : {true, false}) {
    auto p = Vantor::MakeNode<Purchaser>(*w.sequence, w.sequence->refTransform());
    std::vector<std::string> events;
    Record(*p, events);
    p->Init({{"crystal.60", "", {}}});
    w.host.Frame();
    if (confirm) {
      // The reported name is the product id again: a pending purchase carries just product,
      // transaction and receipt.
      EXPECT_EQ(events, (std::vector<std::string>{"ready", "paid crystal.60 crystal.60 sim.3 {\"Store\":\"fake\"}"}));
      // Reporting a purchase does not remove it. It stays pending until `CompletePurchase`, so a
      // crash in between would not lose it.
      EXPECT_EQ(SimulatedStore::Current().Pending().size(), 1u);
      p->CompletePurchase({"crystal.60", "crystal.60", "sim.3", "{\"Store\":\"fake\"}"});
      EXPECT_TRUE(SimulatedStore::Current().Pending().empty());
    } else {
      EXPECT_EQ(events, std::vector<std::string>{"ready"});
    }
    // The old purchaser is removed and given a frame to go before the next pass makes its own.
    p->Kill();
    w.host.Frame();
  }
}

// A purchase is confirmed by its own transaction: the server crediting one order (a kept order of the
// channel's payment, or one store purchase) leaves every other pending purchase of the same product pending,
// and the next start reports exactly those again.
TEST(Purchaser, APurchaseIsConfirmedByItsOwnOrderNeverByItsProductAlone) {
  CrystalWorld w;
  SimulatedStore::Current().AddPending({"crystal.60", "sim.1", "r1"});
  SimulatedStore::Current().AddPending({"crystal.60", "sim.2", "r2"});
  {
    auto p = Vantor::MakeNode<Purchaser>(*w.sequence, w.sequence->refTransform());
    std::vector<std::string> events;
    Record(*p, events);
    p->Init({{"crystal.60", "", {}}});
    w.host.Frame();
    // Pending purchases are reported in the order in which they were added, each as its own event
    // although the product is the same.
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "paid crystal.60 crystal.60 sim.1 r1",
                                                 "paid crystal.60 crystal.60 sim.2 r2"}));
    // A kept order of the same product, paid through the channel and credited: no store purchase is its.
    p->CompletePurchase({"crystal.60", "crystal60", "ORD-5", ""});
    EXPECT_EQ(SimulatedStore::Current().Pending().size(), 2u);
    // The later store purchase credited: the earlier one, not yet credited, stays.
    p->CompletePurchase({"crystal.60", "crystal60", "sim.2", "r2"});
    // Matching by product alone would have removed sim.1, or both; just sim.2 may go.
    EXPECT_EQ(SimulatedStore::Current().Pending(), (std::vector<plat::iap::PendingPurchase>{{"crystal.60", "sim.1", "r1"}}));
    p->Kill();
    w.host.Frame();
  }
  // The next start reports the one left, with its own transaction.
  auto again = Vantor::MakeNode<Purchaser>(*w.sequence, w.sequence->refTransform());
  std::vector<std::string> events;
  Record(*again, events);
  again->Init({{"crystal.60", "", {}}});
  w.host.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "paid crystal.60 crystal.60 sim.1 r1"}));
  again->CompletePurchase({"crystal.60", "crystal60", "sim.1", "r1"});
  EXPECT_TRUE(SimulatedStore::Current().Pending().empty());
}

TEST(PurchaseModel, ThePriceIsTheMasterPriceInWholeUnits) {
  CrystalWorld w;
  struct Case {
    int32_t price;
    const char* shown;
  };
  // Master prices are in hundredths of the shown unit and trailing zeros are dropped: 12000 gives
  // 120, 150 gives 1.5. A zero inside the fraction has to stay, so 1005 gives 10.05 and not 10.5.
  for (const Case& c : std::vector<Case>{{12000, "¥120"}, {600, "¥6"}, {99, "¥0.99"}, {150, "¥1.5"}, {1005, "¥10.05"}, {0, "¥0"}}) {
    auto row = crystal_test::CrystalProduct(1, "p", 1, c.price);
    EXPECT_EQ(Vantor::PurchaseModel::Build(row, nullptr, 1)->priceString(), c.shown) << c.price;
  }
}

}  // namespace
