/*
 * Checks the passport shop from its view model to its sequence: which passports are on sale, how
 * they share periods, what a row shows, and where a buy press leads. The tests fill a
 * PassportWorld with master rows, owned periods and holdings and apply them, directly or by
 * opening the store. A row's press hands passport and option to the store, which checks sale and
 * holding and opens a confirm, a toast or the crystal shortage screen. The confirm then reports
 * the player's choice through its close answer, and the last test follows the closing of the store
 * back to the shop menu.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PassportWorld.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "features/shop/PassportShopSequence.h"
#include "features/shop/ShopSequenceCache.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using home_test::HomeUIController;
using namespace passport_test;
using Vantor::ShopPassportStoreViewModel;
using Vantor::UIType;

// A bought base passes its period to the type-2 passports and replaces their own: with the base at
// 20, passport 3 shows 20 instead of 5. If the base is not bought, it borrows the longest type-2
// period, here 30 out of 30 and 12. The second type-1 passport neither gives nor takes a period.
TEST(ShopPassportStoreViewModel, TheBasePassportAndTheTypeTwoPassportsShareTheirPeriods) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> owned;  // passport id -> period
    std::map<int32_t, int32_t> periods;              // as shown
  };
  // Passport 1 is the base (type 1), 2 and 3 are type 2, 4 is a second type 1.
  const std::vector<Case> cases = {
      {"the base not bought takes the longest type-2 period", {{2, 30}, {3, 12}}, {{1, 30}, {2, 30}, {3, 12}, {4, 0}}},
      {"a bought base gives every type-2 its period", {{1, 20}, {3, 5}}, {{1, 20}, {2, 20}, {3, 20}, {4, 0}}},
      {"nothing bought", {}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"only the second type 1 bought", {{4, 9}}, {{1, 0}, {2, 0}, {3, 0}, {4, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PassportWorld w;
    w.passports = {Pass(1, 1, 1), Pass(2, 2, 2), Pass(3, 2, 3), Pass(4, 1, 4)};
    w.ownedPassports = c.owned;
    w.Apply();
    auto model = ShopPassportStoreViewModel::Build();
    ASSERT_EQ(model->passports.size(), 4u);
    for (const auto& p : model->passports) {
      EXPECT_EQ(p->period, c.periods.at(p->id)) << p->id;
      // Purchased follows from the period shown, not from ownership, so a base with a borrowed
      // period counts as purchased too.
      EXPECT_EQ(p->isPurchased(), c.periods.at(p->id) > 0) << p->id;
    }
  }
  // Without a type-2 passport the base keeps its own period.
  PassportWorld w;
  w.passports = {Pass(1, 1)};
  w.Apply();
  EXPECT_EQ(ShopPassportStoreViewModel::Build()->passports[0]->period, 0);
}

TEST(ShopPassportStoreViewModel, ListsThePassportsOnSaleBySortWithTheirOptionsAndRewardsInMasterOrder) {
  PassportWorld w;
  // Starts one second from now, so it is not on sale yet.
  auto later = Pass(5, 2, 1);
  later->start_at = kNow + 1;
  auto openEnd = Pass(6, 2, 1);
  openEnd->end_at = 0;  // a 0 end is no exception: not on sale
  // The end is inclusive: a passport ending at this very second is still listed.
  auto lastSecond = Pass(7, 2, 3);
  lastSecond->end_at = kNow;
  // Passports 2 and 3 share sort value 1, and 1 and 7 share 3. Ties keep the order of this list,
  // which gives 2, 3, 1, 7.
  w.passports = {Pass(1, 1, 3), later, Pass(2, 2, 1), openEnd, lastSecond, Pass(3, 2, 1)};
  // Option 12 stands before 11 on purpose, so that sorting by id would change the first option.
  // The row of passport 2 between them must not end up in passport 1's options.
  w.passportOptions = {PassOption(12, 1, pack_test::kTicket, 3), PassOption(21, 2, pack_test::kTicket, 1),
                       PassOption(11, 1, pack_test::kCrystal, 50)};
  w.passportRewards = {PassReward(1, 1, 2001, 10), PassReward(2, 1, 2001, 1), PassReward(1, 2, 101, 1)};
  // Item 2001 is the one the model reports as gold.
  w.holdings = {{pack_test::kCrystal, 120}, {2001, 7}};
  w.Apply();
  auto model = ShopPassportStoreViewModel::Build();
  std::vector<int32_t> ids;
  for (const auto& p : model->passports) ids.push_back(p->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 1, 7}));
  EXPECT_EQ(model->crystal, 120);
  EXPECT_EQ(model->gold, 7);
  const auto base = model->Find(1);
  ASSERT_EQ(base->consumptionDict.size(), 2u);
  EXPECT_EQ(base->FirstConsumption()->id, 12);
  EXPECT_EQ(base->FirstConsumption()->num, 3);  // master order, not id order
  EXPECT_EQ(base->FindConsumption(11)->itemId, pack_test::kCrystal);
  ASSERT_EQ(base->rewardList.size(), 2u);
  EXPECT_EQ(base->rewardList[1]->reward_id, 101);
  // An id that is not listed gives null.
  EXPECT_EQ(model->Find(9), nullptr);
}

TEST(ShopPassportStore, EachRowShowsItsFirstOptionRewardsPeriodAndPaymentOrPurchasedMarks) {
  PassportWorld w;
  w.passports = {Pass(1, 1, 1), Pass(2, 2, 2), Pass(3, 2, 3)};
  w.passportOptions = {PassOption(11, 1, pack_test::kCrystal, 50), PassOption(12, 1, pack_test::kTicket, 2),
                       PassOption(21, 2, pack_test::kTicket, 4)};
  // The second reward has a kind without a model. It keeps its place in the list but shows neither
  // name nor count.
  w.passportRewards = {PassReward(1, 1, pack_test::kTicket, 3), PassReward(1, 99, 1, 1)};
  // Only passport 2 is owned. Its 14 days also appear on the base, which therefore carries the
  // purchased marks, while passport 3 gets nothing and keeps its payment marks.
  w.ownedPassports = {{2, 14}};
  Vantor::ShopPassportStorePresenter& store = w.Open();
  ASSERT_TRUE(w.Idle());
  auto* base = w.Row(1);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->m_Name->text(), "pass1");
  EXPECT_EQ(base->m_Description->text(), "about1");
  EXPECT_EQ(base->m_PaymentAmount->text(), "50個");
  EXPECT_EQ(base->m_Period->text(), "14日");  // the bought type-2 passport's period
  EXPECT_TRUE(PassportWorld::Shown(base->m_PurchasedObjects));
  EXPECT_TRUE(PassportWorld::Hidden(base->m_PaymentObjects));
  ASSERT_TRUE(base->m_BannerImage.resource());
  EXPECT_EQ(base->m_BannerImage.resource()->name(), "shop/passport/pass1/images/banner");
  // The rewards: the ticket with its name and count, and an empty row for a kind without a model.
  const auto& rewards = base->m_RewardScrollView->items();
  ASSERT_GE(rewards.size(), 2u);
  EXPECT_EQ(rewards[0]->m_Name->text(), "チケット");
  EXPECT_EQ(rewards[0]->m_Num->text(), "×3");
  EXPECT_EQ(rewards[1]->m_Name->text(), "");
  EXPECT_EQ(rewards[1]->m_Num->text(), "");

  // A passport without an option shows no price and its buy press does nothing.
  auto* bare = w.Row(3);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->m_PaymentAmount->text(), "");
  EXPECT_TRUE(PassportWorld::Shown(bare->m_PaymentObjects));
  EXPECT_EQ(bare->m_Period->text(), "0日");
  bare->OnPressBuyPassport();
  // Leaves time for a wrongly accepted press to take effect before the flag, the state and the
  // confirm are checked.
  w.host.Frames(2);
  EXPECT_FALSE(store.flag.HasFlag(Vantor::ShopPassportStorePresenter::ShopFlag::OnPressPurchase));
  EXPECT_TRUE(store.selectState()->IsState(0));
  EXPECT_EQ(w.ui->Count(UIType::Shop_BuyPassportConfirm), 0);
  // A row's press reaches the store with the passport and its first option.
  w.Row(2)->OnPressBuyPassport();
  // The choice is stored during the press itself, so no frame has to run before it is read.
  EXPECT_EQ(store.selectPassport.passportId, 2);
  EXPECT_EQ(store.selectPassport.consumptionId, 21);
}

// The price is 50 in each case. Holding exactly 50 opens the confirm, and 49 is one short:
// crystals lead to their own shortage screen, other items to a toast. The ended case also holds
// 50, so its toast can only come from the sale check.
TEST(ShopPassportStore, ThePurchaseCheckGoesEndOfSaleThenHoldingThenCrystalsThenRefusal) {
  struct Case {
    const char* what;
    int32_t item;
    int32_t held;
    bool ended;
    const char* toast;  // null: no toast
    UIType opened;      // Toast when none opens
  };
  const std::vector<Case> cases = {
      {"enough crystals", pack_test::kCrystal, 50, false, nullptr, UIType::Shop_BuyPassportConfirm},
      {"the sale ended while the list was open", pack_test::kCrystal, 50, true, "販売は終了しました", UIType::Toast},
      {"crystals short", pack_test::kCrystal, 49, false, nullptr, UIType::Shop_CrystalLack},
      {"tickets short", pack_test::kTicket, 49, false, "チケットが足りません", UIType::Toast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PassportWorld w;
    w.passports = {Pass(1, 1)};
    w.passportOptions = {PassOption(11, 1, c.item, 50)};
    w.holdings = {{c.item, c.held}};
    Vantor::ShopPassportStorePresenter& store = w.Open();
    ASSERT_TRUE(w.Idle());
    // Moved only after the store has opened. Set earlier, it would keep the passport off the list
    // and leave no row to press.
    if (c.ended) Vantor::TimeData::SetTimestamp(kNow + 101);
    w.Row(1)->OnPressBuyPassport();
    ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Count(c.opened) > 0; }, 10));
    // The outcomes exclude each other, so the two that were not expected must not have opened as
    // well.
    for (UIType other : {UIType::Shop_BuyPassportConfirm, UIType::Shop_CrystalLack, UIType::Toast})
      if (other != c.opened) EXPECT_EQ(w.ui->Count(other), 0);
    if (c.toast) {
      auto* toast = w.ui->Last<Vantor::ToastPresenter>(UIType::Toast);
      ASSERT_TRUE(toast && toast->data);
      EXPECT_EQ(toast->data->titleText, "購入できません");
      EXPECT_EQ(toast->data->subText, c.toast);
    }
    if (c.opened == UIType::Shop_CrystalLack) {
      HomeUIController::Answer(*w.ui->Last(UIType::Shop_CrystalLack));  // not Select01
      EXPECT_TRUE(w.Idle());
    }
    if (c.opened == UIType::Shop_BuyPassportConfirm) {
      // This answer is not a BuyPassport, so the store goes back to idle without creating a
      // purchase.
      HomeUIController::Answer(*w.ui->Last(UIType::Shop_BuyPassportConfirm));
      EXPECT_TRUE(w.Idle());
      EXPECT_FALSE(store.purchase);
    }
  }
}

TEST(ShopBuyPassportConfirm, ShowsThePriceOrTheFreeMarkAndAnswersBuyPassportOnlyOnDecide) {
  // The paid pass decides and the free pass cancels, so one loop covers both buttons and both
  // price displays.
  for (int32_t price : {40, 0}) {
    SCOPED_TRACE(price);
    PassportWorld w;
    w.ui->factoryTypes = {UIType::Shop_BuyPassportConfirm};
    w.passports = {Pass(1, 1)};
    w.passportOptions = {PassOption(11, 1, pack_test::kCrystal, price)};
    w.holdings = {{pack_test::kCrystal, 100}};
    w.Open();
    ASSERT_TRUE(w.Idle());
    w.Row(1)->OnPressBuyPassport();
    // Set inside the wait below, because the confirm and its view appear some frames after the
    // press.
    Vantor::ShopBuyPassportConfirmPresenter* confirm = nullptr;
    ASSERT_TRUE(w.host.RunUntil([&] {
      confirm = w.ui->Last<Vantor::ShopBuyPassportConfirmPresenter>(UIType::Shop_BuyPassportConfirm);
      return confirm && confirm->view();
    }));
    auto& v = *confirm->view();
    EXPECT_EQ(v.m_Description->text(), "pass1を購入");
    EXPECT_EQ(v.m_ResultAmountTitle->text(), "水晶の所持数");
    EXPECT_EQ(v.m_PaymentAmount->text(), std::to_string(price) + "消費");
    EXPECT_EQ(v.m_PreAmount->text(), "前100");
    // 100 crystals held leave 60 at a price of 40, and all 100 when the passport is free.
    EXPECT_EQ(v.m_AfterAmount->text(), "後" + std::to_string(100 - price));
    EXPECT_EQ(v.m_PaymentObject->activeSelf(), price != 0);
    EXPECT_EQ(v.m_FreeObject->activeSelf(), price == 0);
    ASSERT_TRUE(v.m_BannerImage.resource());
    // The confirm shows the passport's icon picture, while the store row uses its banner.
    EXPECT_EQ(v.m_BannerImage.resource()->name(), "shop/passport/pass1/images/icon");
    std::vector<Vantor::UIAnswerPtr> answers;
    confirm->onClose().AddListener([&](const Vantor::UIAnswerPtr& a) { answers.push_back(a); });
    if (price == 0) {
      v.OnPressCancel();
      ASSERT_EQ(answers.size(), 1u);
      // Compares pointers: cancelling hands out the shared closeOneSelf answer, not a new object.
      EXPECT_EQ(answers[0], Vantor::UIAnswer::closeOneSelf);
      continue;
    }
    v.OnPressDecide();
    ASSERT_EQ(answers.size(), 1u);
    // The answer's type carries the decision, and its passportId tells the receiver what to buy.
    auto* bought = dynamic_cast<Vantor::UIAnswer::BuyPassport*>(answers[0].get());
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->passportId, 1);
  }
}

TEST(PassportShopSequence, ClosingTheStoreReturnsToThePlainShopMenu) {
  PassportWorld w;
  w.Apply();
  auto seq = Vantor::MakeNode<Vantor::PassportShopSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = Vantor::SequenceType::PassportShop;
  // The sequence becomes current first; the frame after it opens the store screen.
  w.manager->SetCurrentSequence(seq);
  w.host.Frames(1);
  ASSERT_EQ(w.ui->Count(UIType::Shop_PassportStore), 1);
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_PassportStore));
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::Shop);
  // The effect must be the one the manager chooses for the shop, so the expectation asks the
  // manager rather than naming an effect.
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(Vantor::SequenceType::Shop));
  EXPECT_FALSE(w.Requested()->force);
  // The tab to open travels in the cache under SequenceChange, apart from the request itself. None
  // stands for the plain menu without a chosen tab.
  auto tab = w.vm->cache->Get<Vantor::ShopSequenceCache>(Vantor::CacheKey::SequenceChange);
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->shopType, Vantor::ShopType::None);
  w.host.Frames(1);
  // Once the change is requested, one more frame lets the sequence's inner state end.
  EXPECT_TRUE(seq->state().GetChild().IsTerm());
}

}  // namespace
