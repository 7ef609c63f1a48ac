/*
 * Covers the roulette detail screen up to the point where a spin would be sent: the texts it
 * shows, the checks made when the spin is pressed, and the ways back to waiting. DetailWorld opens
 * the screen with a chosen end of sale and ticket count, and tests wait for the Wait state before
 * they press anything. A press then leads to a toast, the confirmation screen, the rate page or
 * the close answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RouletteWorld.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastPresenter.h"
#include "ui/widgets/TextMisc.h"

namespace {

using home_test::HomeUIController;
using roulette_test::RouletteWorld;
using Vantor::ShopPackStoreRouletteConfirmPresenter;
using Vantor::ShopPackStoreRouletteDetailPresenter;
using Vantor::UIType;
using DetailState = ShopPackStoreRouletteDetailPresenter::State;

struct DetailWorld : RouletteWorld {
  DetailWorld() {
    // The confirmation is made as a real presenter, so its view can be read and pressed.
    ui->factoryTypes = {UIType::RouletteConfirm};
    texts->texts = {{"Shop_OpenLimit", "開催 {0}"},
                    {"Shop_ExchangeLimit", "交換 {0}"},
                    {"SupplyShop_ItemExchangeRate", "{0}:{1}:{2}"},
                    {"ShopRoulette_EndOfSale", "{0}は終了"},
                    {"CardShop_BuyCostNotEnoughDescription", "{0}が足りません"},
                    {"ShopRoulette_Confirm_Title", "{0}を回す"},
                    {"ShopRoulette_Confirm_Description", "{0}で{1}"},
                    {"SupplyShop_BuyConfirmResultAmountTitle", "{0}の数"},
                    {"ShopRoulette_Confirm_Do", "{0}!"}};
    // The open period on the screen comes from this reward row, an hour either side of now. The
    // exchange period comes from the roulette row that Open fills, and the different hours keep
    // the two apart.
    auto bonus = std::make_shared<MasterData::MGachaReward>();
    bonus->gacha_id = roulette_test::kGacha;
    bonus->start_at = pack_test::kNow - 3600;
    bonus->end_at = pack_test::kNow + 3600;
    rewards = {bonus};
  }

  // An endAt of 0 means the sale has no end. Start, end and tickets are set before Apply, and
  // Setup finds the roulette by its gacha id.
  ShopPackStoreRouletteDetailPresenter& Open(int64_t endAt, int32_t tickets) {
    roulettes[0]->start_at = pack_test::kNow - 7200;
    roulettes[0]->end_at = endAt;
    holdings = {{pack_test::kTicket, tickets}};
    Apply();
    auto made = Vantor::MakeNode<ShopPackStoreRouletteDetailPresenter>(*ui, nullptr, Vantor::UISetting{});
    detail = Vantor::NodeRef<ShopPackStoreRouletteDetailPresenter>(made.get());
    made->SetUiType(UIType::RouletteDetail);
    made->Setup(roulette_test::kGacha);
    return *made;
  }
  // False as long as the screen or its state machine does not exist, so it can be polled from the
  // start.
  bool In(DetailState s) { return detail && detail->selectState() && detail->selectState()->IsState(static_cast<int>(s)); }
  bool Until(DetailState s) { return host.RunUntil([&] { return In(s); }); }
  // Null until a confirmation has been opened, which is how the tests tell that none was.
  ShopPackStoreRouletteConfirmPresenter* Confirm() const {
    return ui->Last<ShopPackStoreRouletteConfirmPresenter>(UIType::RouletteConfirm);
  }
  Vantor::ToastPresenter* Toast() const { return ui->Last<Vantor::ToastPresenter>(UIType::Toast); }

  Vantor::NodeRef<ShopPackStoreRouletteDetailPresenter> detail;
};

TEST(ShopPackStoreRouletteDetail, ShowsThePeriodsTheTicketsHeldAndTheRate) {
  DetailWorld w;
  ShopPackStoreRouletteDetailPresenter& p = w.Open(pack_test::kNow + 60, 5);
  ASSERT_TRUE(w.Until(DetailState::Wait));
  auto& v = *p.view();
  EXPECT_EQ(v.m_OpenLimitText->text(),
            "開催 " + Vantor::TextMisc::OpenCloseLimit(pack_test::kNow - 3600, pack_test::kNow + 3600));
  EXPECT_EQ(v.m_ExchangeLimitText->text(),
            "交換 " + Vantor::TextMisc::OpenCloseLimit(pack_test::kNow - 7200, pack_test::kNow + 60));
  EXPECT_EQ(v.m_ItemNum->text(), "5");
  // The price comes first, then the ticket's name, then the spins it buys: two tickets for one
  // spin.
  EXPECT_EQ(v.m_ExchangeRate->text(), "2:チケット:1");
}

// Each refused case breaks one condition only: the ended sale has 5 tickets, enough for a spin,
// and the player one ticket short faces a sale without end. The toast therefore shows which check
// refused.
TEST(ShopPackStoreRouletteDetail, TheSpinIsCheckedForTheEndOfSaleThenTheTicketsBeforeItsConfirmation) {
  struct Case {
    const char* what;
    int64_t endAt;
    int32_t tickets;
    std::optional<std::string> toast;  // none: the confirmation opens
    // Tickets left after a spin costing 2, so 5 gives 3. The cases that end in a toast don't read
    // it.
    int32_t after;
  };
  const std::vector<Case> cases = {
      {"no end", 0, 2, std::nullopt, 0},
      {"the end is now", pack_test::kNow, 5, std::nullopt, 3},
      {"ended a second ago", pack_test::kNow - 1, 5, std::string("ルーレットは終了"), 0},
      {"one ticket short", 0, 1, std::string("チケットが足りません"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so a toast or confirmation of the case before can't satisfy the
    // checks.
    DetailWorld w;
    ShopPackStoreRouletteDetailPresenter& p = w.Open(c.endAt, c.tickets);
    ASSERT_TRUE(w.Until(DetailState::Wait));
    p.view()->OnPressDoRoulette();
    if (c.toast) {
      // The toast has to come within 10 frames.
      ASSERT_TRUE(w.host.RunUntil([&] { return w.Toast() != nullptr; }, 10));
      ASSERT_TRUE(w.Toast()->data);
      EXPECT_EQ(w.Toast()->data->titleText, "ルーレット");
      EXPECT_EQ(w.Toast()->data->subText, *c.toast);
      EXPECT_EQ(w.Confirm(), nullptr);
      // A refusal leaves the screen where it was, ready for another press.
      EXPECT_TRUE(w.In(DetailState::Wait));
      continue;
    }
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() && w.Confirm()->view(); }));
    auto& confirm = *w.Confirm()->view();
    EXPECT_EQ(confirm.m_Title->text(), "ルーレットを回す");
    EXPECT_EQ(confirm.m_Description->text(), "チケットでルーレット");
    EXPECT_EQ(confirm.m_AmountDescription->text(), "チケットの数");
    // The confirmation shows the count before and after, though nothing has been paid yet.
    EXPECT_EQ(confirm.m_PreAmount->text(), std::to_string(c.tickets));
    EXPECT_EQ(confirm.m_AfterAmount->text(), std::to_string(c.after));
    EXPECT_EQ(confirm.m_ExchangeRate->text(), "2:チケット:1");
    EXPECT_EQ(confirm.m_PurchaseButton->m_Label->text(), "ルーレット!");
    EXPECT_EQ(w.Toast(), nullptr);
  }
}

TEST(ShopPackStoreRouletteDetail, CancellingTheConfirmationSendsNothingAndTheRatePageReturnsToWaiting) {
  DetailWorld w;
  ShopPackStoreRouletteDetailPresenter& p = w.Open(0, 4);
  ASSERT_TRUE(w.Until(DetailState::Wait));
  p.view()->OnPressDoRoulette();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() && w.Confirm()->view(); }));
  w.Confirm()->view()->OnPressCancel();
  ASSERT_TRUE(w.Until(DetailState::Wait));
  // Extra frames for a request or screen change to show up, if cancelling had started one.
  w.host.Frames(3);
  EXPECT_FALSE(p.connection);
  EXPECT_TRUE(w.In(DetailState::Wait));
  EXPECT_FALSE(w.Requested());

  p.view()->OnPressRate();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::WebView) != nullptr; }, 10));
  // The screen stays in Rate for as long as the web page is open, and its answer brings Wait back.
  EXPECT_TRUE(w.In(DetailState::Rate));
  HomeUIController::Answer(*w.ui->Last(UIType::WebView));
  EXPECT_TRUE(w.Until(DetailState::Wait));
  // The close button answers nothing of its own.
  std::vector<Vantor::UIAnswerPtr> closed;
  p.onClose().AddListener([&](const Vantor::UIAnswerPtr& a) { closed.push_back(a); });
  p.view()->OnPressClose();
  // No frame runs between the press and this check: the close is raised within the press, and once
  // only.
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0], Vantor::UIAnswer::closeOneSelf);
}

}  // namespace
