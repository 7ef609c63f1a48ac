#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "data/player/PlayerLocalDataManager.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "features/shop/ShopPackContents.h"
#include "features/shop/ShopPackStore.h"
#include "PackWorld.h"

namespace {

using namespace pack_test;
using home_test::HomeUIController;
using Vantor::CacheKey;
using Vantor::ShopPackStorePresenter;
using Vantor::UIType;

struct StoreWorld : PackWorld {
  StoreWorld() {
    vm->playerLocalData = local;
    hub().onChangeSystemConfig.Add([this](const Vantor::SubscriptionManager::NotifySystemConfig&) { ++published; });
  }
  Vantor::SubscriptionManager& hub() { return *vm->subscription; }

  ShopPackStorePresenter& Open() {
    store = Vantor::MakeNode<ShopPackStorePresenter>(*ui, nullptr, Vantor::UISetting{});
    store->SetUiType(UIType::Shop_PackStore);
    store->Setup(local);
    return *store;
  }
  bool Idle() {
    return host.RunUntil([&] { return store && store->selectState() && store->selectState()->IsState(1); });
  }
  Vantor::ShopPackStoreView& View() const { return *store->view(); }
  Vantor::ShopBuyPackConfirmPresenter* Confirm() const {
    return dynamic_cast<Vantor::ShopBuyPackConfirmPresenter*>(store->confirmPresenter.get());
  }
  int ShownButtons() const {
    int n = 0;
    for (const auto& b : store->view()->buyButtonList().buttons())
      if (b->entity() && b->entity()->sceneObject().activeSelf()) ++n;
    return n;
  }

  std::shared_ptr<Vantor::PlayerLocalDataManager> local = std::make_shared<Vantor::PlayerLocalDataManager>();
  Vantor::NodeRef<ShopPackStorePresenter> store;
  int published = 0;
};

TEST(ShopPackStore, NoPackOnSaleShowsTheIndicatorAndNothingElse) {
  StoreWorld w;
  w.Apply();
  w.Open();
  ASSERT_TRUE(w.Idle());
  EXPECT_EQ(w.store->selectExpansionId, -1);
  EXPECT_TRUE(w.View().m_NoItem->sceneObject().activeSelf());
  EXPECT_FALSE(w.View().m_LegendCounter->activeSelf());
  EXPECT_FALSE(w.store->expansionPresenter);
  EXPECT_EQ(w.View().buyButtonList().size(), 0u);
}

TEST(ShopPackStore, OpensOnTheDrawnPackWithItsPanelButtonsAndLegendCounter) {
  StoreWorld w;
  w.texts->texts = {{"CardShop_GachaLimit", "{0}:{1}:{2}"}, {"CardShop_LegendCountAmount", "あと{0}"}};
  auto legend = PackGacha(2, 1);
  legend->stock_count = 40;
  legend->limit_type = static_cast<int32_t>(MasterData::LimitType::AMOUNT);
  legend->limit_amount = 5;
  w.gachas = {PackGacha(1, 0), legend};
  // Two items: two buttons, shown in sort order once both have loaded.
  w.options = {PackOption(10, 1, kCrystal, 1), PackOption(20, 2, kCrystal, 100, 0, 2),
               PackOption(21, 2, kTicket, 1, 0, 1)};
  w.holdings = {{kTicket, 3}};
  w.Apply();
  auto done = std::make_shared<Vantor::GachaResultCache>();
  done->gachaId = 2;
  w.vm->cache->Set(CacheKey::GachaResult, done);
  w.Open();
  ASSERT_TRUE(w.Idle());
  EXPECT_FALSE(w.vm->cache->ContainsKey(CacheKey::GachaResult));
  EXPECT_EQ(w.store->selectExpansionId, 2);
  EXPECT_EQ(w.View().m_ScrollView->context().SelectedIndex(), 1);
  EXPECT_FALSE(w.View().m_NoItem->sceneObject().activeSelf());
  EXPECT_TRUE(w.View().m_LegendCounter->activeSelf());
  EXPECT_EQ(w.View().m_LegendCounterText->text(), "あと40");
  EXPECT_EQ(w.View().m_LimitText->text(), "5:0:5");
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ShownButtons() == 2; }));
  const auto& buttons = w.View().buyButtonList().buttons();
  EXPECT_EQ(buttons[0]->entity()->model->consumption.id, 21);
  EXPECT_EQ(buttons[1]->entity()->model->consumption.id, 20);
  EXPECT_LT(buttons[0]->entity()->transform().GetSiblingIndex(), buttons[1]->entity()->transform().GetSiblingIndex());
  auto* panel = dynamic_cast<Vantor::ShopExpansionPackagePresenter*>(w.store->expansionPresenter.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->expansionId, 2);
}

TEST(ShopPackStore, TheTimerShowsOnlyForAnEndWithinThirtyOneDays) {
  struct Case {
    const char* what;
    int64_t end;
    bool shown;
  };
  const Case cases[] = {{"exactly 31 days", kNow + 2678400, false},
                        {"a second earlier", kNow + 2678399, true},
                        {"no end", 0, true}};  // shown, and the timer hides itself for 0
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreWorld w;
    auto gacha = PackGacha(1);
    gacha->end_at = c.end;
    gacha->start_at = kNow - 10;
    w.gachas = {gacha};
    w.options = {PackOption(10, 1, kCrystal, 1)};
    w.Apply();
    w.Open();
    ASSERT_TRUE(w.Idle());
    EXPECT_EQ(w.View().m_LimitTimer->sceneObject().activeSelf() && c.end != 0, c.shown && c.end != 0);
    EXPECT_EQ(w.View().m_LimitTimer->m_TimeAtUnix, c.shown ? c.end : 0);
  }
}

TEST(ShopPackStore, TheShortcutPublishesEachChangeAndSavesOnlyAChangedSettingOnClose) {
  {
  StoreWorld w;
  w.Apply();
  w.Open();
  ASSERT_TRUE(w.Idle());
  EXPECT_FALSE(w.View().m_ShortcutToggle->Toggle()->isOn());
  w.View().m_ShortcutToggle->Toggle()->SetIsOn(true);
  w.View().m_ShortcutToggle->Toggle()->SetIsOn(false);
  EXPECT_EQ(w.published, 2);
  w.store->Close(nullptr, false);
  w.host.Frames(2);
  EXPECT_EQ(w.published, 2);
  EXPECT_TRUE(w.host.log().Contains("更新なし"));
  EXPECT_FALSE(w.host.log().Contains("更新があるので保存"));
  }
  StoreWorld again;
  again.Apply();
  again.Open();
  ASSERT_TRUE(again.Idle());
  again.View().m_ShortcutToggle->Toggle()->SetIsOn(true);
  again.store->Close(nullptr, false);
  again.host.Frames(2);
  EXPECT_TRUE(again.host.log().Contains("更新があるので保存"));
  EXPECT_TRUE(again.local->GetConfig()->systemConfig()->shortcutGacha);
}

TEST(ShopPackStore, TwoBuyPressesBeforeIdleMakeOneCheckForTheLastAndBuyPackHandsOffToTheDraw) {
  StoreWorld w;
  w.gachas = {PackGacha(1)};
  w.options = {PackOption(10, 1, kCrystal, 100), PackOption(11, 1, kTicket, 2)};
  w.holdings = {{kCrystal, 1000}, {kTicket, 4}};
  w.Apply();
  ShopPackStorePresenter& store = w.Open();
  ASSERT_TRUE(w.Idle());
  store.view()->OnPressBuyPack(10);
  store.view()->OnPressBuyPack(11);
  store.view()->OnPressHelpLegendCounter();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() != nullptr; }));
  EXPECT_EQ(w.Confirm()->model.consumptionId, 11);
  EXPECT_EQ(w.Confirm()->model.itemNum, 4);
  EXPECT_EQ(w.ui->Count(UIType::Shop_PackHelpLegendCount), 0);  // waits for idle

  auto answer = std::make_shared<Vantor::UIAnswer::BuyPack>();
  answer->expansionId = 1;
  answer->num = 2;
  w.Confirm()->Close(answer, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }));
  EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::Gacha);
  EXPECT_FALSE(w.Requested()->force);
  auto order = w.vm->cache->Get<Vantor::GachaCache>(CacheKey::Gacha);
  ASSERT_TRUE(order);
  EXPECT_EQ(order->gachaId, 1);
  EXPECT_EQ(order->amount, 2);
  EXPECT_EQ(order->consumeId, 11);
}

TEST(ShopPackStore, ACollaborationPackShowsItsNoticeOnceThenTheCountDialog) {
  StoreWorld w;
  auto gacha = PackGacha(1);
  gacha->is_collabo = 1;
  w.gachas = {gacha};
  w.options = {PackOption(10, 1, kCrystal, 1)};
  w.holdings = {{kCrystal, 5}};
  w.Apply();
  ShopPackStorePresenter& store = w.Open();
  ASSERT_TRUE(w.Idle());
  store.view()->OnPressBuyPack(10);
  Vantor::SystemDialogPresenter* notice = nullptr;
  ASSERT_TRUE(w.host.RunUntil([&] {
    notice = w.ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
    return notice != nullptr;
  }));
  ASSERT_TRUE(notice->model);
  EXPECT_FALSE(notice->model->enableClickArea);
  EXPECT_EQ(notice->model->dialogType, Vantor::SystemDialogType::SubmitOK);
  EXPECT_EQ(w.Confirm(), nullptr);
  HomeUIController::Answer(*notice);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() != nullptr; }));
  const auto seen = w.local->GetGachaProgressData()->showedNoticeCollaboGachaIds;
  ASSERT_TRUE(seen);
  EXPECT_EQ(*seen, (std::vector<int32_t>{1}));

  // Seen: the next press opens the dialog at once.
  w.Confirm()->Close(nullptr, false);
  ASSERT_TRUE(w.Idle());
  store.view()->OnPressBuyPack(10);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() != nullptr && !w.Confirm()->IsClosing(); }));
  EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 1);
}

TEST(ShopBuyPackConfirm, TheDialogShowsTheCountAndAnswersItsThreeWays) {
  StoreWorld w;
  w.texts->texts = {{"CardShop_BuyConfirmPackAmount", "{0}パック"}, {"CardShop_BuyConfirmAfterAmount", "後{0}"}};
  auto limited = PackOption(10, 1, kTicket, 10);
  w.gachas = {PackGacha(1)};
  w.options = {limited};
  w.Apply();
  struct Case {
    const char* what;
    void (Vantor::ShopBuyPackConfirmView::*press)();
    int32_t num;
  };
  const Case cases[] = {{"the chosen count", &Vantor::ShopBuyPackConfirmView::OnPressBuyPack, 6},
                        {"ten", &Vantor::ShopBuyPackConfirmView::OnPressBuyPackTen, 10},
                        {"one", &Vantor::ShopBuyPackConfirmView::OnPressBuyPackOne, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = Vantor::MakeNode<Vantor::ShopBuyPackConfirmPresenter>(*w.ui, nullptr, Vantor::UISetting{});
    auto held = std::make_shared<PlayerData::TItem>();
    held->num = 45;
    dialog->Setup(w.master->GetGacha(1), w.master->GetItem(kTicket), held, 10, 50, 3, 10);
    ASSERT_TRUE(w.host.RunUntil([&] { return dialog->view() != nullptr; }));
    Vantor::ShopBuyPackConfirmView& v = *dialog->view();
    EXPECT_FALSE(v.m_DecButton->Button()->interactable());
    v.OnPressMaxPack();
    EXPECT_EQ(dialog->model.packNum, 4);
    EXPECT_FALSE(v.m_IncButton->Button()->interactable());
    EXPECT_EQ(v.m_PackAmount->text(), "12パック");
    EXPECT_EQ(v.m_AfterAmount->text(), "後5");
    EXPECT_FALSE(v.m_PurchaseTenButton->Button()->interactable());  // 100 needed
    EXPECT_TRUE(v.m_PurchaseTenButton->sceneObject().activeSelf());
    v.OnPressSubPack();
    v.OnPressSubPack();
    EXPECT_EQ(dialog->model.packNum, 2);
    Vantor::UIAnswerPtr got;
    bool closed = false;
    dialog->onClose().AddListener([&](const Vantor::UIAnswerPtr& a) {
      closed = true;
      got = a;
    });
    (v.*c.press)();
    ASSERT_TRUE(w.host.RunUntil([&] { return closed; }));
    auto* buy = dynamic_cast<const Vantor::UIAnswer::BuyPack*>(got.get());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->expansionId, 1);
    EXPECT_EQ(buy->num, c.num);
  }
}

}  // namespace
