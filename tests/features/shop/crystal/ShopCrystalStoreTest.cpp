/*
 * Plays the crystal store from opening to closing: listing, confirmation, payment, posting the
 * receipt to the server, thanks, and recovery of purchases left over from earlier. `CrystalWorld`
 * supplies the fake server, the payment sdk and the toasts, while the simulated phone store holds
 * purchases that are not yet confirmed. The store moves through states, with `Wait` as the one
 * where it takes presses, so most tests first run until `Wait`. Leftover purchases and kept orders
 * must be prepared before `OpenStore`, because the recovery starts on opening. Toasts and dialogs
 * hold the flow until the test closes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrystalWorld.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/shop/crystal/CrystalPurchaseState.h"
#include "features/shop/crystal/ShopCrystalStore.h"
#include "platform/services/iap/StoreClient.h"

namespace {

using crystal_test::CrystalWorld;
using home_test::HomeUIController;
using Vantor::UIType;
using plat::iap::SimulatedStore;
using Vantor::ShopCrystalStorePresenter;
using StoreState = ShopCrystalStorePresenter::State;

// Reads the list's data rather than its cells, and marks the entries that use the sale layout. A
// list that has not been filled yet gives an empty result.
std::vector<std::string> ShownProducts(ShopCrystalStorePresenter& store) {
  std::vector<std::string> out;
  auto* list = store.view()->m_ShopCrystalProductScrollView.get();
  if (!list->dataList()) return out;
  for (const auto& cell : *list->dataList())
    out.push_back(cell.purchaseModel->productId() + (cell.isSale ? " sale" : ""));
  return out;
}

// The index counts the shown cells, not the master products, so a used up product shifts the ones
// behind it. `at` throws when the cell does not exist.
void PressProduct(CrystalWorld& w, size_t index) {
  auto* list = w.Store()->view()->m_ShopCrystalProductScrollView.get();
  list->items().at(index)->OnPressBuy();
}

// Returns void because the `ASSERT_` macros need it. A failed assertion leaves this helper alone;
// the calling test goes on.
void Decide(CrystalWorld& w) {
  auto* confirm = w.ui->Last<Vantor::ShopBuyCrystalConfirmPresenter>(UIType::Shop_BuyCrystalConfirm);
  ASSERT_NE(confirm, nullptr);
  // The presenter is there before its view, and the press needs the view.
  ASSERT_TRUE(w.host.RunUntil([&] { return confirm->view() != nullptr; }));
  confirm->view()->OnPressDecide();
  w.host.Frames(2);
}

// The purchase of the product at `index` through the store up to its success toast.
void Buy(CrystalWorld& w, size_t index) {
  // Every purchase begins from `Wait`, so a second call in the same test first waits for the
  // earlier one to finish.
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  PressProduct(w, index);
  w.host.Frames(2);
  // Counted before the decision, so that the wait below is for this purchase's payment. On a
  // second purchase one payment is already in the list and would otherwise satisfy it at once.
  const size_t paid = w.sdk->payments.size();
  Decide(w);
  ASSERT_TRUE(w.InState(StoreState::Purchase));
  ASSERT_TRUE(w.UntilPayment(paid));
  // Counted before the payment is answered, since the success toast can follow within a few frames
  // and must be told apart from older ones.
  const size_t toasts = w.ToastTexts().size();
  w.sdk->Answer(true);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().size() > toasts; }));
  // The store does not move on to its next state while the toast is open.
  w.CloseToast();
}

TEST(ShopCrystalStore, ListsTheProductsWithPurchasesLeft) {
  struct Case {
    const char* what;
    int32_t secondLimit;  // the AMOUNT limit of the second product; -1: none
    bool firstSold;       // the first product is sold at all
    std::vector<std::string> shown;
    bool noItem;
  };
  // The second product is tried without a limit, with 3 purchases left and with 0 left. A limit of
  // 3 keeps it in the list with the sale mark, a limit of 0 drops it. The last case uses up both
  // products, which leaves the list empty.
  const std::vector<Case> cases = {
      {"both", -1, true, {"crystal.60", "crystal.1200"}, false},
      {"a limited one with purchases left", 3, true, {"crystal.60", "crystal.1200 sale"}, false},
      {"a limited one used up", 0, true, {"crystal.60"}, false},
      {"none left", 0, false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrystalWorld w;
    if (c.secondLimit >= 0) {
      w.products[1]->limit_type = static_cast<int32_t>(MasterData::LimitType::AMOUNT);
      w.products[1]->limit_amount = c.secondLimit;
    }
    // There is no separate switch for a product that is not sold: an amount limit of 0 takes it
    // off the list.
    if (!c.firstSold) {
      w.products[0]->limit_type = static_cast<int32_t>(MasterData::LimitType::AMOUNT);
      w.products[0]->limit_amount = 0;
    }
    w.Apply();
    ShopCrystalStorePresenter* store = w.OpenStore();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(w.UntilState(StoreState::Wait));
    EXPECT_EQ(store->view()->m_CrystalAmount->text(), "50");
    EXPECT_EQ(ShownProducts(*store), c.shown);
    // The notice for an empty shop must appear in the last case and stay hidden in the others.
    EXPECT_EQ(store->view()->m_ShopCrystalProductScrollView->m_NoItem->sceneObject().activeSelf(), c.noItem);
    EXPECT_TRUE(w.host.log().Contains("Coin Product crystal.60 Consumable"));
    EXPECT_TRUE(w.host.log().Contains("Shop:Ready"));
    // Once the store takes input, no loading screen may be left over it.
    EXPECT_EQ(w.ui->Last(UIType::NowLoading_Simple), nullptr);
  }
}

TEST(ShopCrystalStore, ACellShowsItsProduct) {
  CrystalWorld w;
  // Just the second product gets a limit, so one list holds both cell layouts side by side.
  w.products[1]->limit_type = static_cast<int32_t>(MasterData::LimitType::AMOUNT);
  w.products[1]->limit_amount = 3;
  w.Apply();
  w.OpenStore();
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  auto* list = w.Store()->view()->m_ShopCrystalProductScrollView.get();
  auto* ordinary = list->items().at(0).get();
  auto* limited = list->items().at(1).get();
  // A cell owns two sets of widgets and shows one of them. Checking a text in the hidden set would
  // prove nothing, so the active set is tested first.
  EXPECT_TRUE(ordinary->m_BaseData->sceneObject().activeSelf());
  EXPECT_FALSE(ordinary->m_SaleData->sceneObject().activeSelf());
  EXPECT_EQ(ordinary->m_BaseData->m_Price->text(), "¥6");
  EXPECT_EQ(ordinary->m_BaseData->m_CrystalAmount->text(), "x60");
  EXPECT_FALSE(ordinary->m_BaseData->m_LimitNumText->sceneObject().activeSelf());
  EXPECT_TRUE(limited->m_SaleData->sceneObject().activeSelf());
  EXPECT_EQ(limited->m_SaleData->m_LimitNumText->text(), "left 3");
  EXPECT_EQ(limited->m_SaleData->m_Price->text(), "¥120");
}

TEST(ShopCrystalStore, AStoreThatCannotStartToastsAndCloses) {
  CrystalWorld w;
  // Has to be set before the store opens, because opening is what starts the purchaser.
  SimulatedStore::Current().initializationFailure = plat::iap::InitializationFailureReason::PurchasingUnavailable;
  w.OpenStore();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Toast() != nullptr; }));
  EXPECT_EQ(w.ToastTexts(), std::vector<std::string>{"CrystalShop_Title|Download_GetCrystalListFailed"});
  EXPECT_TRUE(w.host.log().Contains("Shop:"));
  // The store stays until the toast is closed, so the player can read why it goes away.
  EXPECT_FALSE(w.ended);
  w.CloseToast();
  EXPECT_TRUE(w.ended);
  EXPECT_TRUE(w.entry->IsEnd());
}

TEST(ShopCrystalStore, APressedProductOpensOneConfirmation) {
  CrystalWorld w;
  w.OpenStore();
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  PressProduct(w, 1);
  // A second press before any frame has run: the first one wins, which the product id below
  // proves.
  PressProduct(w, 0);
  w.host.Frames(3);
  // This press comes when the confirmation has already been created and must be ignored as well.
  PressProduct(w, 0);
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Shop_BuyCrystalConfirm), 1);
  auto* confirm = w.ui->Last<Vantor::ShopBuyCrystalConfirmPresenter>(UIType::Shop_BuyCrystalConfirm);
  ASSERT_TRUE(w.host.RunUntil([&] { return confirm->view() != nullptr; }));
  EXPECT_EQ(confirm->purchase->productId(), "crystal.1200");
  EXPECT_EQ(confirm->view()->m_Description->text(), "buy crystal1200?");
  EXPECT_EQ(confirm->view()->m_PreAmount->text(), "now 50");
  // The amount afterwards is the current 50 plus the 1200 of the product, 1250.
  EXPECT_EQ(confirm->view()->m_AfterAmount->text(), "after 1250");
  confirm->view()->OnPressCancel();
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  // Cancelling must lift the block on presses. The count of 2 includes the confirmation that was
  // cancelled, so it means one new window.
  PressProduct(w, 0);
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Shop_BuyCrystalConfirm), 2);
}

TEST(ShopCrystalStore, OnlyADevicesFirstPurchaseIsThanked) {
  CrystalWorld w;
  w.OpenStore();
  Buy(w, 0);
  ASSERT_TRUE(w.UntilState(StoreState::Thanks));
  // The flag still says "first" while the thanks are on screen. It is cleared by the time the
  // store is back in `Wait`, not by the payment itself.
  EXPECT_TRUE(Vantor::PlayerPrefsController::IsCrystalFirstPurchase());
  auto* thanks = w.ui->Last<Vantor::ShopCrystalThanksPresenter>(UIType::Shop_CrystalThanks);
  ASSERT_TRUE(w.host.RunUntil([&] { return thanks->view() != nullptr; }));
  thanks->view()->OnPressClose();
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  EXPECT_FALSE(Vantor::PlayerPrefsController::IsCrystalFirstPurchase());
  Buy(w, 1);
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  // The second purchase went straight back to `Wait`, so the count stays at the one window from
  // the first.
  EXPECT_EQ(w.ui->Count(UIType::Shop_CrystalThanks), 1);
  EXPECT_EQ(w.purchaseApi.orders.size(), 2u);
}

TEST(ShopCrystalStore, WaitingReceiptsArePostedLastFirstBeforeAnyButtonActs) {
  CrystalWorld w;
  SimulatedStore::Current().AddPending({"crystal.60", "sim.1", "r1"});
  SimulatedStore::Current().AddPending({"crystal.1200", "sim.2", "r2"});
  ShopCrystalStorePresenter* store = w.OpenStore();
  ASSERT_TRUE(w.host.RunUntil([&] { return store->view() != nullptr; }));
  // Pressed while the leftovers are still to be handled. The press is held back, not lost: the
  // store ends after the third toast without being pressed again.
  store->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Toast() != nullptr; }));
  EXPECT_TRUE(w.InState(StoreState::Recovery));
  w.CloseToast();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().size() == 2; }));
  w.CloseToast();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().size() == 3; }));
  w.CloseToast();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ended; }));
  // The receipts are worked off like a stack. sim.1 was added first and sim.2 second, so
  // crystal1200 is credited before crystal60, after one common restore notice.
  EXPECT_EQ(w.ToastTexts(), (std::vector<std::string>{"CrystalShop_Restore_Title|CrystalShop_Restore_Main",
                                                       "CrystalShop_BuyCompleteTitle|bought crystal1200",
                                                       "CrystalShop_BuyCompleteTitle|bought crystal60"}));
  ASSERT_EQ(w.purchaseApi.orders.size(), 2u);
  EXPECT_EQ(w.purchaseApi.orders[0].transactionId, "sim.2");
  EXPECT_EQ(w.purchaseApi.orders[0].purchaseId, 2);
  // A recovered receipt comes without the amount that was paid, so the field has to be left out of
  // the request rather than sent as zero.
  EXPECT_EQ(w.purchaseApi.orders[0].orderMny, std::nullopt);
  EXPECT_EQ(w.purchaseApi.orders[1].transactionId, "sim.1");
  // Each credited receipt is also confirmed with the phone store, or it would be reported again at
  // the next opening.
  EXPECT_TRUE(SimulatedStore::Current().Pending().empty());
  // The receipts themselves are never logged.
  EXPECT_FALSE(w.host.log().Contains("r1"));
}

TEST(ShopCrystalStore, AReceiptRefusedByTheServerLeavesTheNextOneToANewRecovery) {
  CrystalWorld w;
  // Refusals are keyed by transaction id. sim.2 is on top of the stack, so the refusal hits the
  // first post while sim.1 is still waiting.
  w.purchaseApi.refusals["sim.2"] = "NG";
  SimulatedStore::Current().AddPending({"crystal.60", "sim.1", "r1"});
  SimulatedStore::Current().AddPending({"crystal.1200", "sim.2", "r2"});
  w.OpenStore();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Toast() != nullptr; }));
  w.CloseToast();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "NG");
  w.AnswerDialog();
  // After the dialog the rest is not posted silently: a new recovery starts with its own restore
  // notice, and then sim.1 is credited.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().size() == 2; }));
  EXPECT_EQ(w.ToastTexts()[1], "CrystalShop_Restore_Title|CrystalShop_Restore_Main");
  w.CloseToast();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().size() == 3; }));
  EXPECT_EQ(w.ToastTexts()[2], "CrystalShop_BuyCompleteTitle|bought crystal60");
  w.CloseToast();
  // The refused receipt must not be tried again in this run, otherwise the store would circle
  // between dialog and recovery and not reach `Wait`.
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  // The refused one stays with the phone store for a later run.
  EXPECT_EQ(SimulatedStore::Current().Pending(), (std::vector<plat::iap::PendingPurchase>{{"crystal.1200", "sim.2", "r2"}}));
}

// A kept order and a store purchase of one product: the order's credit confirms only itself, so the store
// purchase the server refused stays with the phone store for a later run.
TEST(ShopCrystalStore, AKeptOrderCreditedLeavesARefusedStorePurchaseOfItsProductPending) {
  CrystalWorld w;
  w.purchaseApi.refusals["sim.2"] = "NG";
  // A kept order is a payment made through the channel, stored on the device with its order id and
  // product. It shares the product with sim.2 to show that the two are told apart by transaction.
  Vantor::KeptCrystalOrders::Keep({"ORD-5", "crystal.1200"});
  SimulatedStore::Current().AddPending({"crystal.1200", "sim.2", "r2"});
  w.OpenStore();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Toast() != nullptr; }));
  w.CloseToast();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "NG");
  w.AnswerDialog();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().size() == 2; }));
  w.CloseToast();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().size() == 3; }));
  EXPECT_EQ(w.ToastTexts()[2], "CrystalShop_BuyCompleteTitle|bought crystal1200");
  w.CloseToast();
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  // Two posts in total: the phone store's purchase went first and was refused, the kept order
  // followed in the second recovery.
  ASSERT_EQ(w.purchaseApi.orders.size(), 2u);
  EXPECT_EQ(w.purchaseApi.orders[0].transactionId, "sim.2");
  EXPECT_EQ(w.purchaseApi.orders[1].transactionId, "ORD-5");
  // The credited order is dropped from the kept list, so it is not posted again at the next
  // opening.
  EXPECT_TRUE(Vantor::KeptCrystalOrders::Load().empty());
  EXPECT_EQ(SimulatedStore::Current().Pending(), (std::vector<plat::iap::PendingPurchase>{{"crystal.1200", "sim.2", "r2"}}));
}

TEST(ShopCrystalStore, AKeptOrderIsPostedWhenTheStoreNextOpens) {
  CrystalWorld w;
  // Paid on an earlier run, never handed over.
  Vantor::KeptCrystalOrders::Keep({"ORD-5", "crystal.1200"});
  // This product is not among the store's products, so the order cannot be given a purchase id for
  // the post.
  Vantor::KeptCrystalOrders::Keep({"ORD-6", "gone.product"});
  w.OpenStore();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Toast() != nullptr; }));
  w.CloseToast();
  // Two toasts are expected: the restore notice and the success of ORD-5. The order that cannot be
  // matched brings no toast and does not keep the store from reaching `Wait`.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().size() == 2; }));
  w.CloseToast();
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  ASSERT_EQ(w.purchaseApi.orders.size(), 1u);
  EXPECT_EQ(w.purchaseApi.orders[0].transactionId, "ORD-5");
  EXPECT_EQ(w.purchaseApi.orders[0].purchaseId, 2);
  // The one no product of this store names is left kept, with an error line that names only the product.
  EXPECT_EQ(Vantor::KeptCrystalOrders::Load(), (std::vector<Vantor::KeptCrystalOrder>{{"ORD-6", "gone.product"}}));
  // The error line may name the product but not the order id, which the next check makes sure of.
  EXPECT_TRUE(w.host.log().Contains("no purchase record for the product gone.product", eng::LogType::Error));
  EXPECT_FALSE(w.host.log().Contains("ORD-6"));
}

TEST(ShopCrystalStore, OtherReceiptsDuringAPurchaseAreStackedAndPostedAfterIt) {
  CrystalWorld w;
  // Holds back the server's answer to the order, so that the purchase is still under way when the
  // other receipts come in.
  w.delays["purchase/order"] = 20;
  w.OpenStore();
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  PressProduct(w, 1);
  w.host.Frames(2);
  Decide(w);
  ASSERT_TRUE(w.UntilPayment(0));
  w.sdk->Answer(true);
  w.host.Frames(2);
  ShopCrystalStorePresenter* store = w.Store();
  // Confirms that the delay worked. If the purchase were already over, the receipts below would be
  // tested in the wrong state.
  ASSERT_TRUE(store->crystalPurchaseState->state().IsState(static_cast<int>(Vantor::CrystalPurchaseState::State::FetchCrystal)));
  // A repeat of the order's own receipt is dropped; another one waits.
  store->purchaser->onBuyContinue.Invoke({"crystal.1200", "crystal1200", "ORD-1", ""});
  // The event is raised by hand, as the purchaser would do for a receipt the phone store reports
  // at any moment.
  store->purchaser->onBuyContinue.Invoke({"crystal.60", "crystal60", "sim.8", "r8"});
  // One entry is left of two events: ORD-1 is the transaction being posted now and is dropped,
  // sim.8 is stacked.
  EXPECT_EQ(store->recoveryPaymentPostData->size(), 1u);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Toast() != nullptr; }));
  w.CloseToast();
  ASSERT_TRUE(w.UntilState(StoreState::Thanks));
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_CrystalThanks));
  // The stacked receipt has its turn after the thanks and before the store takes presses again, so
  // the next state is `Recovery` and not `Wait`.
  ASSERT_TRUE(w.UntilState(StoreState::Recovery));
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTexts().back() == "CrystalShop_Restore_Title|CrystalShop_Restore_Main"; }));
  w.CloseToast();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.purchaseApi.orders.size() == 2; }));
  // The first order is the purchase itself, so the stacked receipt is found at index 1.
  EXPECT_EQ(w.purchaseApi.orders[1].transactionId, "sim.8");
}

TEST(ShopCrystalStore, TheLawAndTradePagesOpenInTheWebView) {
  struct Case {
    bool law;
    const char* path;
  };
  for (const Case& c : std::vector<Case>{{true, "support/law"}, {false, "support/trade"}}) {
    SCOPED_TRACE(c.path);
    CrystalWorld w;
    // The test reads the address from the page's presenter, so it needs the real one here.
    w.ui->realWebView = true;
    w.OpenStore();
    ASSERT_TRUE(w.UntilState(StoreState::Wait));
    c.law ? w.Store()->view()->OnPressLaw() : w.Store()->view()->OnPressTrade();
    ASSERT_TRUE(w.UntilState(c.law ? StoreState::Law : StoreState::Trade));
    auto* page = w.ui->Last<Vantor::WebViewPresenter>(UIType::WebView);
    ASSERT_NE(page, nullptr);
    // Looks for the path alone, which keeps the check independent of the host in front of it.
    EXPECT_NE(page->url().find(c.path), std::string::npos) << page->url();
    // Answering the page stands for closing it; the store must then take presses again.
    HomeUIController::Answer(*page);
    ASSERT_TRUE(w.UntilState(StoreState::Wait));
  }
}

TEST(ShopCrystalStore, TheEntryEndsWhenTheStoreIsDestroyedWithItsSequence) {
  CrystalWorld w;
  ShopCrystalStorePresenter* store = w.OpenStore();
  ASSERT_TRUE(w.UntilState(StoreState::Wait));
  // Destroys the store without the close button, as happens when its sequence goes away. Whoever
  // waits for the entry must still be told that it ended, or the wait would go on forever.
  store->Kill();
  w.host.Frames(2);
  EXPECT_TRUE(w.ended);
}

}  // namespace
