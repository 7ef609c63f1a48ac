/*
 * Follows a crystal purchase from order to end state, with the test playing the payment SDK and
 * CrystalWorld the server. After a successful payment there are two routes: with the local notice
 * on, the client posts the order itself through purchase/order; with it off, it polls
 * purchase/check until the server decides or the checks run out. Flow starts a purchase and stops
 * at the payment request, so a test sets refusals, delays and check results before building it and
 * answers the SDK afterwards. Paid orders are also kept locally until the server has settled them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CrystalWorld.h"
#include "features/shop/crystal/CrystalPurchaseState.h"
#include "features/shop/crystal/Purchaser.h"
#include "platform/services/iap/StoreClient.h"

namespace {

using crystal_test::CrystalWorld;
using Vantor::UIType;
using Vantor::CrystalPurchaseState;
using Vantor::KeptCrystalOrder;
using Vantor::KeptCrystalOrders;
using Vantor::NodeRef;
using Vantor::PaymentPostData;
using Vantor::Purchaser;
using PurchaseState = CrystalPurchaseState::State;

// The frame after Init gives the purchaser a chance to take in its products before a purchase
// state uses it. Both products of the world are registered, so Flow may be given either index.
NodeRef<Purchaser> ReadyPurchaser(CrystalWorld& w) {
  auto purchaser = Vantor::MakeNode<Purchaser>(*w.sequence, w.sequence->refTransform());
  purchaser->Init({{"crystal.60", "", {}}, {"crystal.1200", "", {}}});
  w.host.Frame();
  return purchaser;
}

// Starts a purchase on construction and returns when the SDK has been asked for a payment or the
// state has failed. The result of that wait is not reported, so a test must check which of the two
// happened. The purchaser is declared before the state that uses it, so it is built first and
// released last.
struct Flow {
  explicit Flow(CrystalWorld& world, size_t product = 1) : w(world), purchaser(ReadyPurchaser(world)) {
    model = Vantor::PurchaseModel::Build(w.products[product], nullptr, 1);
    state = Vantor::MakeNode<CrystalPurchaseState>(*w.sequence, w.sequence->refTransform(), model, purchaser);
    w.host.RunUntil([&] { return !w.sdk->payments.empty() || In(PurchaseState::Failed); });
  }
  // A null state counts as being in no state, which lets this be polled at any moment.
  bool In(PurchaseState s) const { return state && state->state().IsState(static_cast<int>(s)); }
  bool Until(PurchaseState s, int frames = 120) { return w.host.RunUntil([&] { return In(s); }, frames); }

  CrystalWorld& w;
  NodeRef<Purchaser> purchaser;
  Vantor::IPurchaseModelPtr model;
  NodeRef<CrystalPurchaseState> state;
};

TEST(CrystalPurchaseState, AnOrderPostedByTheClientShowsTheCompletionThenTheSuccessToast) {
  CrystalWorld w(true);
  Flow f(w);
  ASSERT_EQ(w.sdk->payments.size(), 1u);
  const auto& pay = w.sdk->payments[0].data;
  EXPECT_EQ(pay.orderId, "ORD-1");
  EXPECT_EQ(pay.productId, "crystal.1200");
  EXPECT_EQ(pay.productName, "crystal1200");
  EXPECT_EQ(pay.count, 1200);
  EXPECT_EQ(pay.amount, 12000);
  // The unit price, not the total: 12000 for 1200 crystals gives 10.
  EXPECT_EQ(pay.price, 10);
  EXPECT_EQ(pay.playerName, "Mika");
  EXPECT_EQ(pay.sign, "sig-1");
  EXPECT_EQ(pay.quantifier, "颗");
  ASSERT_EQ(w.purchaseApi.generated.size(), 1u);
  EXPECT_EQ(w.purchaseApi.generated[0], (nlohmann::json{{"sdk_type", static_cast<int>(Vantor::SDKType::TapTapSDK)},
                                                         {"is_order_local_notice", true},
                                                         {"purchase_id", 2},
                                                         {"product_id", "crystal.1200"},
                                                         {"currency", 1200},
                                                         {"amount", 12000}}));

  w.sdk->Answer(true);
  EXPECT_TRUE(w.host.log().Contains("SDK Pay Success"));
  // Kept from the payment on, until the server has it.
  EXPECT_EQ(KeptCrystalOrders::Load(), (std::vector<KeptCrystalOrder>{{"ORD-1", "crystal.1200"}}));
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Toast() != nullptr; }));
  ASSERT_EQ(w.purchaseApi.orders.size(), 1u);
  const auto& order = w.purchaseApi.orders[0];
  EXPECT_EQ(order.purchaseId, 2);
  EXPECT_EQ(order.transactionId, "ORD-1");
  EXPECT_EQ(order.orderMny, "12000");
  EXPECT_EQ(w.ToastTexts(), std::vector<std::string>{"CrystalShop_BuyCompleteTitle|bought crystal1200"});
  // The kept order is dropped as soon as the server has accepted it, before the toast closes and
  // the state ends.
  EXPECT_TRUE(KeptCrystalOrders::Load().empty());
  // The completion toast is waited for.
  w.host.Frames(10);
  EXPECT_TRUE(f.In(PurchaseState::FetchCrystal));
  w.CloseToast();
  ASSERT_TRUE(f.Until(PurchaseState::Succeed));
  EXPECT_EQ(w.ToastTexts().back(), "CrystalShop_BuyCompleteTitle|CrystalShop_PurchaseSuccess");
  EXPECT_TRUE(w.host.log().Contains("Purchaser: confirm pending purchase crystal.1200"));
  // This route posts the order and does not poll for its status.
  EXPECT_EQ(w.Count("purchase/check"), 0);
}

TEST(CrystalPurchaseState, TheOrderCheckRunsEveryThreeSecondsAtMostSixTimes) {
  struct Case {
    const char* what;
    std::deque<int> statuses;
    int checks;
    std::optional<std::string> dialog;  // the message of the one dialog, when one opens
    PurchaseState end;
  };
  // The queued numbers are the server's answers in turn: 2 leaves the order undecided, 1 means
  // paid and 3 cancelled. With no queue, every check stays undecided until the sixth ends the
  // wait.
  const std::vector<Case> cases = {
      {"paid at the second check", {2, 1}, 2, std::nullopt, PurchaseState::Succeed},
      {"cancelled on the server's side", {3}, 1, "CrystalShop_BuyCancelDescription", PurchaseState::Canceled},
      {"six undecided checks", {}, 6, "CrystalShop_BuyOutOfTimeDescription", PurchaseState::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the local notice the state goes to CheckOrderStatus after the payment instead of
    // posting the order.
    CrystalWorld w(false);
    w.purchaseApi.checks["ORD-1"] = c.statuses;
    Flow f(w);
    w.sdk->Answer(true);
    w.host.Frames(2);
    ASSERT_TRUE(f.In(PurchaseState::CheckOrderStatus));
    // 3, 6, ... 18 s after entering the state: one check in each second around those times, none between.
    w.host.Seconds(2.5);
    EXPECT_TRUE(w.purchaseApi.checked.empty());
    // Each round ends 3 seconds after the last. Round 1 looks at 3.5 s and 5.5 s and finds one
    // check, round 2 at 6.5 s and 8.5 s finds two. Round 7 runs to 23.5 s, past the 21 s at which
    // a seventh check would be due. The minimum keeps the expected count still once the case is
    // decided.
    for (int i = 1; i <= 7; ++i) {
      w.host.Seconds(1.0);
      EXPECT_EQ(static_cast<int>(w.purchaseApi.checked.size()), std::min(i, c.checks)) << i;
      w.host.Seconds(2.0);
      EXPECT_EQ(static_cast<int>(w.purchaseApi.checked.size()), std::min(i, c.checks)) << i;
    }
    EXPECT_EQ(w.purchaseApi.checked, std::vector<std::string>(static_cast<size_t>(c.checks), "ORD-1"));
    EXPECT_TRUE(w.host.log().Contains("[SDK Pay] Do Check Order Count:" + std::to_string(c.checks)));
    if (c.dialog) {
      ASSERT_NE(w.Dialog(), nullptr);
      EXPECT_EQ(w.Dialog()->model->messageLabel, *c.dialog);
      EXPECT_EQ(w.Dialog()->model->titleLabel, "CrystalShop_Title");
      EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 1);
      w.AnswerDialog();
    } else {
      EXPECT_EQ(w.Dialog(), nullptr);
      EXPECT_TRUE(w.host.log().Contains("支付完成"));
    }
    EXPECT_TRUE(f.In(c.end));
    // The client does not post the order on this route, whatever the outcome.
    EXPECT_EQ(w.Count("purchase/order"), 0);
  }
}

TEST(CrystalPurchaseState, APaidAnswerWhileTheOutOfTimeDialogIsOpenStillSucceeds) {
  CrystalWorld w(false);
  // Five undecided answers, then paid on the sixth and last check, which is sent at 18 s.
  w.purchaseApi.checks["ORD-1"] = {2, 2, 2, 2, 2, 1};
  // Holds back the answers, so the dialog opens after the sixth check is sent but before its paid
  // answer arrives.
  w.delays["purchase/check"] = 30;
  Flow f(w);
  w.sdk->Answer(true);
  w.host.Seconds(18.1);
  ASSERT_NE(w.Dialog(), nullptr);
  EXPECT_EQ(w.Dialog()->model->messageLabel, "CrystalShop_BuyOutOfTimeDescription");
  ASSERT_TRUE(f.Until(PurchaseState::Succeed));
  // Answering the dialog late must not move a purchase that has already succeeded to Failed.
  w.AnswerDialog();
  EXPECT_TRUE(f.In(PurchaseState::Succeed));
}

TEST(CrystalPurchaseState, OnlyThisOrdersReceiptIsTakenAndOnlyOnce) {
  CrystalWorld w(true);
  // Keeps the order post unanswered for a while, so the repeated receipt below arrives while the
  // first is still being handled.
  w.delays["purchase/order"] = 30;
  Flow f(w);
  // Each receipt matches this purchase in one field only: the first has its order id but another
  // product, the second its product but another order id. Both must match for a receipt to be
  // taken.
  const std::vector<PaymentPostData> foreign = {{"crystal.60", "crystal60", "ORD-1", ""},
                                                {"crystal.1200", "crystal1200", "ORD-9", ""}};
  for (const PaymentPostData& receipt : foreign) f.purchaser->onBuyContinue.Invoke(receipt);
  w.host.Frames(2);
  EXPECT_TRUE(f.In(PurchaseState::Purchase));
  EXPECT_FALSE(f.state->tookReceipt());
  w.sdk->Answer(true);
  w.host.Frames(2);
  ASSERT_TRUE(f.In(PurchaseState::FetchCrystal));
  // The same receipt again, now valid in both fields. It is ignored because one was already taken;
  // otherwise the order would be posted twice.
  f.purchaser->onBuyContinue.Invoke({"crystal.1200", "crystal1200", "ORD-1", ""});
  w.host.Frames(40);
  w.CloseToast();
  ASSERT_TRUE(f.Until(PurchaseState::Succeed));
  EXPECT_EQ(w.purchaseApi.orders.size(), 1u);
}

TEST(CrystalPurchaseState, RefusedOrdersAndPayments) {
  struct Case {
    const char* what;
    bool conflict;               // "purchase/order" answers 409
    const char* err;             // or a SUCCESS with this "X-ERR"
    bool confirmed;              // the store purchase is confirmed all the same
  };
  // A conflict means the server already has the order, so the store purchase is confirmed and the
  // kept entry removed. A refusal leaves it unconfirmed and kept, since the payment was made but
  // not credited.
  const std::vector<Case> cases = {
      {"already credited", true, nullptr, true},
      {"refused by the server", false, "注文が見つかりません", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrystalWorld w(true);
    // The refusals are set before Flow, so they are in place when the order is posted.
    if (c.conflict) w.purchaseApi.conflicts.insert("ORD-1");
    if (c.err) w.purchaseApi.refusals["ORD-1"] = c.err;
    Flow f(w);
    w.sdk->Answer(true);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }));
    // The server's own error text is shown when it sends one, and the general failure text
    // otherwise.
    EXPECT_EQ(w.Dialog()->model->messageLabel, c.err ? c.err : "CrystalShop_BuyFailedDescription");
    EXPECT_EQ(w.Dialog()->model->dialogType, Vantor::SystemDialogType::SubmitOK);
    w.AnswerDialog();
    ASSERT_TRUE(f.Until(PurchaseState::Failed));
    EXPECT_EQ(w.host.log().Contains("Purchaser: confirm pending purchase crystal.1200"), c.confirmed);
    // A refused order stays kept for a later post; a credited one is done.
    EXPECT_EQ(KeptCrystalOrders::Load().empty(), c.confirmed);
    // The refusal's changes are not merged.
    EXPECT_EQ(Vantor::PlayerDataManager::PlayerDataSet()->GetItem(1001)->num, 50);
    EXPECT_TRUE(w.ToastTexts().empty());
  }
}

TEST(CrystalPurchaseState, APaymentThatFailsOrCannotStart) {
  struct Case {
    const char* what;
    bool inited;
    std::optional<std::string> sdkMessage;  // the SDK's failure, when it is asked
    std::optional<std::string> dialog;
  };
  // In the first case the SDK is not asked at all, and Flow returns because the state fails. In
  // the second, the SDK's own message goes into the dialog.
  const std::vector<Case> cases = {
      {"the SDK is not initialised", false, std::nullopt, std::nullopt},
      {"refused with a message", true, "余额不足", "余额不足"},
      {"refused without one", true, "", "CrystalShop_BuyFailedDescription"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrystalWorld w(true);
    // Done before Flow, whose constructor already starts the purchase. The handler stays the same
    // and only its status is Failed, which ends the state before an order is generated.
    if (!c.inited)
      Vantor::SDKManager::UseHandlerForTesting(&w.sdk.sdk, Vantor::SDKType::TapTapSDK, Vantor::SDKManager::InitStatus::Failed);
    Flow f(w);
    if (c.sdkMessage) {
      w.sdk->Answer(false, *c.sdkMessage);
      EXPECT_TRUE(w.host.log().Contains("SDK Pay Failed"));
      w.host.Frames(2);
    }
    if (c.dialog) {
      ASSERT_NE(w.Dialog(), nullptr);
      EXPECT_EQ(w.Dialog()->model->messageLabel, *c.dialog);
      w.AnswerDialog();
    } else {
      EXPECT_EQ(w.Dialog(), nullptr);
      EXPECT_EQ(w.Count("purchase/generate"), 0);
    }
    EXPECT_TRUE(f.In(PurchaseState::Failed));
    // Only a successful payment is kept, so a failed one leaves nothing to post later.
    EXPECT_TRUE(KeptCrystalOrders::Load().empty());
    // The loading screen must be gone after a failure too, or it would stay over the store.
    EXPECT_EQ(w.ui->Last(UIType::NowLoading_Simple), nullptr);
  }
}

TEST(KeptCrystalOrders, OnlyWholeEntriesAreRead) {
  struct Case {
    const char* text;
    std::vector<KeptCrystalOrder> orders;
  };
  // A text that is not an array gives no orders. Within an array, entries with a missing product,
  // a numeric order id or the wrong type are skipped without losing the others, and the first
  // entry for an order id wins: "a" keeps product "p" and its repeat with "q" is dropped.
  const std::vector<Case> cases = {
      {"", {}},
      {"{\"order_id\":\"a\"}", {}},
      {R"([{"order_id":"a","product_id":"p"},{"order_id":"a","product_id":"q"},{"order_id":"","product_id":"p"},
          {"order_id":"b"},{"order_id":1,"product_id":"p"},[],{"order_id":"c","product_id":"r"}])",
       {{"a", "p"}, {"c", "r"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(KeptCrystalOrders::Parse(c.text), c.orders);
  }
}

}  // namespace
