/*
 * Drives the pack store and its dialogs frame by frame. A StoreWorld fills the tables, opens the
 * store and runs the host until the store is idle; a test then calls the view's press handlers and
 * answers the screens that open. A press on the store leaves a request that is served later, one
 * at a time from idle, so its outcome is awaited with RunUntil. Tables, and the caches that choose
 * the pack, must be in place before Open, because the store makes its selection while opening. The
 * count dialog is reached through the store in some tests and set up alone in others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/SoundManager.h"
#include "core/korvet/CacheManager.h"
#include "data/player/PlayerLocalDataManager.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "features/shop/ShopPackContents.h"
#include "features/shop/ShopPackStore.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/screens/UIPresenterFactory.h"
#include "PackWorld.h"

namespace {

using namespace pack_test;
using home_test::HomeUIController;
using Vantor::CacheKey;
using Vantor::ShopPackStorePresenter;
using Vantor::UIType;

// A PackWorld with a player's local data and, after Open, a store. The callback that counts
// published system config changes holds this, so a world must stay where it was constructed.
struct StoreWorld : PackWorld {
  StoreWorld() {
    // local already has its value here although it is declared further down: member initialisers
    // run before the constructor's body.
    vm->playerLocalData = local;
    hub().onChangeSystemConfig.Add([this](const Vantor::SubscriptionManager::NotifySystemConfig&) { ++published; });
  }
  Vantor::SubscriptionManager& hub() { return *vm->subscription; }

  // Makes the store, or the subclass given as P, and returns without running a frame, so view()
  // can still be null; callers wait with Idle() or for the view itself. The store member keeps the
  // base type, so the helpers below serve both kinds.
  template <class P = ShopPackStorePresenter>
  P& Open() {
    auto made = Vantor::MakeNode<P>(*ui, nullptr, Vantor::UISetting{});
    store = Vantor::NodeRef<ShopPackStorePresenter>(made.get());
    store->SetUiType(UIType::Shop_PackStore);
    store->Setup(local);
    return *made;
  }
  // State 1 is idle, where the store waits for a press. The store and its selectState are checked
  // first because the state machine may not exist yet in the frames after Open. Callers assert the
  // result, since false means that idle was not reached.
  bool Idle() {
    return host.RunUntil([&] { return store && store->selectState() && store->selectState()->IsState(1); });
  }
  Vantor::ShopPackStoreView& View() const { return *store->view(); }
  // Gives null when no dialog is open or the presenter is of another type. Needs an opened store.
  // A dialog that is still closing can be returned too, so a wait for a second one has to ask
  // IsClosing() as well.
  Vantor::ShopBuyPackConfirmPresenter* Confirm() const {
    return dynamic_cast<Vantor::ShopBuyPackConfirmPresenter*>(store->confirmPresenter.get());
  }
  // A button is in the list before its entity has loaded, so buttons without an entity are passed
  // over and only active ones count.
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

// The store with its analytics events recorded.
class RecordingStore : public ShopPackStorePresenter {
 public:
  using ShopPackStorePresenter::ShopPackStorePresenter;
  std::vector<std::pair<Vantor::DataEventType, std::vector<Vantor::SDKEventValue>>> events;

 protected:
  // Does not call the base, so an event only lands in the list, in the order of the calls.
  void SendEvent(Vantor::DataEventType type, const std::vector<Vantor::SDKEventValue>& values) override {
    events.emplace_back(type, values);
  }
};

// An empty shop must still reach idle, with -1 as the selection and neither a panel nor buttons
// made.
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
  // Bare formats make the inserted values visible: a stock_count of 40 with no player row reads as
  // 40 to go, and a limit of 5 with nothing bought gives 5:0:5.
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
  // Set before Open because the store takes the result while opening. It moves the selection to
  // pack 2 at index 1, away from the default index 0.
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
  EXPECT_TRUE(w.View().m_LimitText->sceneObject().activeSelf());
  // Reaching idle says nothing about the buttons, so their loading is awaited separately.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ShownButtons() == 2; }));
  const auto& buttons = w.View().buyButtonList().buttons();
  EXPECT_EQ(buttons[0]->entity()->model->consumption.id, 21);
  EXPECT_EQ(buttons[1]->entity()->model->consumption.id, 20);
  // The sibling order is checked besides the list's order, because the entities can finish loading
  // in a different order from the one they are shown in.
  EXPECT_LT(buttons[0]->entity()->transform().GetSiblingIndex(), buttons[1]->entity()->transform().GetSiblingIndex());
  auto* panel = dynamic_cast<Vantor::ShopExpansionPackagePresenter*>(w.store->expansionPresenter.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->expansionId, 2);
}

TEST(ShopPackStore, APackWithoutALimitHasNoLimitLine) {
  StoreWorld w;
  w.gachas = {PackGacha(1)};
  w.options = {PackOption(10, 1, kCrystal, 1)};
  w.Apply();
  w.Open();
  ASSERT_TRUE(w.Idle());
  EXPECT_FALSE(w.View().m_LimitText->sceneObject().activeSelf());
}

// 31 days are 31 * 86400 = 2678400 seconds and the bound is exclusive: a pack that ends in exactly
// that time has no timer, one that ends a second sooner has.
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
    // In the row without an end both sides are false whatever the object's state, so that row
    // rests on the time checked next. A timer that is not shown is not given the pack's end and
    // stays at 0.
    EXPECT_EQ(w.View().m_LimitTimer->sceneObject().activeSelf() && c.end != 0, c.shown && c.end != 0);
    EXPECT_EQ(w.View().m_LimitTimer->m_TimeAtUnix, c.shown ? c.end : 0);
  }
}

TEST(ShopPackStore, TheShortcutPublishesEachChangeAndSavesOnlyAChangedSettingOnClose) {
  {
  // The block destroys the first world before the second is made, so the second starts with its
  // own store, log and settings.
  StoreWorld w;
  w.Apply();
  w.Open();
  ASSERT_TRUE(w.Idle());
  EXPECT_FALSE(w.View().m_ShortcutToggle->Toggle()->isOn());
  w.View().m_ShortcutToggle->Toggle()->SetIsOn(true);
  w.View().m_ShortcutToggle->Toggle()->SetIsOn(false);
  // Both changes are published although the second only restores the old value. Whether to save is
  // decided at closing, by comparing with the stored setting.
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
  // One change only, so at closing the setting differs from the stored one and is written to the
  // local config.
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
  // Three presses with no frame between them. The later buy press replaces the earlier one, so
  // option 11 is checked and option 10 is forgotten. The legend help is remembered separately and
  // is looked at only once the store is back in idle.
  store.view()->OnPressBuyPack(10);
  store.view()->OnPressBuyPack(11);
  store.view()->OnPressHelpLegendCounter();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() != nullptr; }));
  EXPECT_EQ(w.Confirm()->model.consumptionId, 11);
  EXPECT_EQ(w.Confirm()->model.itemNum, 4);
  EXPECT_EQ(w.ui->Count(UIType::Shop_PackHelpLegendCount), 0);  // waits for idle

  // The answer is given only the pack and the count. The option in the order below, 11, has to
  // come from the press that opened the dialog.
  auto answer = std::make_shared<Vantor::UIAnswer::BuyPack>();
  answer->expansionId = 1;
  answer->num = 2;
  w.Confirm()->Close(answer, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }));
  EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::Gacha);
  EXPECT_FALSE(w.Requested()->force);
  // The order for the draw travels in the cache; the sequence request only says where to go next.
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
  // The notice and the count dialog come one after the other: Confirm() stays null until the
  // notice has been answered.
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
  // Answering the notice stores the pack's id in the local data. PackPurchaseCheck::Run takes such
  // a list and returns Confirm instead of CollaboNotice for a pack found in it.
  const auto seen = w.local->GetGachaProgressData()->showedNoticeCollaboGachaIds;
  ASSERT_TRUE(seen);
  EXPECT_EQ(*seen, (std::vector<int32_t>{1}));

  // Seen: the next press opens the dialog at once.
  w.Confirm()->Close(nullptr, false);
  ASSERT_TRUE(w.Idle());
  store.view()->OnPressBuyPack(10);
  // The first dialog can still be around while it closes, so only one that is not closing counts
  // as the new one.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() != nullptr && !w.Confirm()->IsClosing(); }));
  // Count includes screens that are already closed. The 1 is the notice answered above; a second
  // notice would make it 2.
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
  // The chosen count is turned into packs, 2 * 3 = 6 after the two steps down below, while the
  // other two buttons answer 10 and 1 as they stand. The handlers are called directly, so the
  // disabled state of the ten button does not hold up its case.
  const Case cases[] = {{"the chosen count", &Vantor::ShopBuyPackConfirmView::OnPressBuyPack, 6},
                        {"ten", &Vantor::ShopBuyPackConfirmView::OnPressBuyPackTen, 10},
                        {"one", &Vantor::ShopBuyPackConfirmView::OnPressBuyPackOne, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The dialog is set up without a store, so its answer is caught by a listener on onClose
    // instead of by the store.
    auto dialog = Vantor::MakeNode<Vantor::ShopBuyPackConfirmPresenter>(*w.ui, nullptr, Vantor::UISetting{});
    auto held = std::make_shared<PlayerData::TItem>();
    held->num = 45;
    dialog->Setup(w.master->GetGacha(1), w.master->GetItem(kTicket), held, 10, 50, 3, 10);
    ASSERT_TRUE(w.host.RunUntil([&] { return dialog->view() != nullptr; }));
    Vantor::ShopBuyPackConfirmView& v = *dialog->view();
    EXPECT_FALSE(v.m_DecButton->Button()->interactable());
    v.OnPressMaxPack();
    // 45 tickets at a price of 10 pay for 45 / 10 = 4, the remainder being dropped.
    EXPECT_EQ(dialog->model.packNum, 4);
    EXPECT_FALSE(v.m_IncButton->Button()->interactable());
    // Each unit stands for 3 packs, so 4 units read as 12 packs. They cost 4 * 10 = 40 tickets,
    // which leaves 5 of the 45.
    EXPECT_EQ(v.m_PackAmount->text(), "12パック");
    EXPECT_EQ(v.m_AfterAmount->text(), "後5");
    EXPECT_FALSE(v.m_PurchaseTenButton->Button()->interactable());  // 100 needed
    // A choice the player cannot afford is greyed out but stays in its place.
    EXPECT_TRUE(v.m_PurchaseTenButton->sceneObject().activeSelf());
    v.OnPressSubPack();
    v.OnPressSubPack();
    EXPECT_EQ(dialog->model.packNum, 2);
    Vantor::UIAnswerPtr got;
    // A flag of its own, because a dialog can also close with a null answer, which got alone could
    // not tell from a dialog that is still open.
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

// The count dialog opens over the pack screen: on its own panel, every part inside it (so inside the canvas),
// and the count's buttons and the cancel say what they do.
TEST(ShopBuyPackConfirm, EveryPartLiesOnItsPanelAndTheWordlessButtonsHaveCaptions) {
  StoreWorld w;
  w.gachas = {PackGacha(1)};
  w.options = {PackOption(10, 1, kTicket, 10)};
  w.Apply();
  auto dialog = Vantor::MakeNode<Vantor::ShopBuyPackConfirmPresenter>(*w.ui, nullptr, Vantor::UISetting{});
  auto held = std::make_shared<PlayerData::TItem>();
  held->num = 45;
  dialog->Setup(w.master->GetGacha(1), w.master->GetItem(kTicket), held, 10, 50, 3, 10);
  ASSERT_TRUE(w.host.RunUntil([&] { return dialog->view() != nullptr; }));
  eng::SceneObject& root = dialog->view()->sceneObject();
  const eng::Transform* panel = root.transform().Find("Panel");
  ASSERT_NE(panel, nullptr);
  const auto frame = panel->sceneObject().rectTransform()->GetWorldCorners();
  // World corners include the canvas's scaling, so the width is divided by the panel's world scale
  // before it is compared with the reference width.
  const float scale = panel->sceneObject().transform().lossyScale().x;
  EXPECT_LE((frame[2].x - frame[0].x) / scale, 720.0f);  // the canvas's reference width
  std::vector<std::string> outside;
  // A std::function, because a lambda held in an auto variable cannot name itself to recurse. A
  // hidden object is skipped with everything below it; one without a RectTransform is not
  // measured, but its children still are. Corners 0 and 2 are opposite, lower left and upper
  // right, so they give all four edges, with 0.01 allowed for float rounding.
  std::function<void(const eng::SceneObject&)> walk = [&](const eng::SceneObject& object) {
    for (const auto& child : object.children()) {
      if (!child->activeInHierarchy()) continue;
      if (const eng::RectTransform* rect = child->rectTransform()) {
        const auto c = rect->GetWorldCorners();
        if (c[0].x < frame[0].x - 0.01f || c[2].x > frame[2].x + 0.01f || c[0].y < frame[0].y - 0.01f ||
            c[2].y > frame[2].y + 0.01f)
          outside.push_back(child->name());
      }
      walk(*child);
    }
  };
  walk(panel->sceneObject());
  // Compared as a list of names, so a failure shows which parts stick out and not just that one
  // does.
  EXPECT_EQ(outside, std::vector<std::string>{});
  for (const char* name : {"DecButton", "IncButton", "MaxButton", "CancelButton"}) {
    SCOPED_TRACE(name);
    const eng::Transform* label = panel->Find(std::string(name) + "/Label");
    ASSERT_NE(label, nullptr);
    // The phrase name is checked instead of the text, so the result does not depend on which texts
    // the world has loaded.
    const auto* phrase = label->sceneObject().GetComponent<kit::loc::LocalizedText>();
    ASSERT_NE(phrase, nullptr);
    EXPECT_FALSE(phrase->phraseName().empty());
  }
}

// One crystal pack whose help page the player has not read, the store opened on it.
void OpenWithUnreadHelp(StoreWorld& w) {
  // Must be cleared before Apply. With the world's default the page counts as read, and the store
  // would go straight to its panel.
  w.readHelp = {};
  w.gachas = {PackGacha(1)};
  w.options = {PackOption(10, 1, kCrystal, 1)};
  w.Apply();
  w.Open();
}

TEST(ShopPackStore, AnUnreadHelpPageOpensFirstAndThePanelComesWhenItCloses) {
  StoreWorld w;
  OpenWithUnreadHelp(w);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::SubTutorial) != nullptr; }));
  EXPECT_FALSE(w.store->expansionPresenter);
  // Some spare frames, to show that the store really holds here and does not just need longer to
  // reach idle.
  w.host.Frames(3);
  EXPECT_FALSE(w.store->selectState()->IsState(1));  // waits for the page
  HomeUIController::Answer(*w.ui->Last(UIType::SubTutorial));
  ASSERT_TRUE(w.Idle());
  auto* panel = dynamic_cast<Vantor::ShopExpansionPackagePresenter*>(w.store->expansionPresenter.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->expansionId, 1);
}

// The panel is part of the store: it takes the store's footer rule (shown in Single, where the footer is the way
// on; hidden in the card shop), not its own screen settings, which would take the footer away.
TEST(ShopPackStore, ThePanelKeepsTheStoresFooterRule) {
  // Two different values, so that a fixed flag in the panel could not match both by chance.
  for (const Vantor::FooterFlag flag : {Vantor::FooterFlag{}, static_cast<Vantor::FooterFlag>(17)}) {
    StoreWorld w;
    OpenWithUnreadHelp(w);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::SubTutorial) != nullptr; }));
    // Set while the help page is open: the store already exists and its panel does not, so the
    // panel has to take the flag over when it is made.
    w.store->SetFooterFlag(flag);
    HomeUIController::Answer(*w.ui->Last(UIType::SubTutorial));
    ASSERT_TRUE(w.Idle());
    ASSERT_TRUE(w.store->expansionPresenter);
    EXPECT_EQ(w.store->expansionPresenter->uiSetting().footerFlag, flag);
  }
}

// The page opened is the pack help itself: a page of no type counts as read and would never report its reading.
TEST(ShopPackStore, TheUnreadHelpPageIsThePackHelp) {
  StoreWorld w;
  // The checks below need the concrete presenter, so the screen is registered and its type listed
  // in factoryTypes before the store opens the page.
  Vantor::RegisterSubTutorialScreen();
  w.ui->factoryTypes = {UIType::SubTutorial};
  OpenWithUnreadHelp(w);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::SubTutorial) != nullptr; }));
  auto* page = dynamic_cast<Vantor::SubTutorialPresenter*>(w.ui->Last(UIType::SubTutorial));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->subTutorialType, Vantor::SubTutorialType::ShopPack);
  EXPECT_FALSE(page->IsRead());
}

TEST(ShopPackStore, TheHelpButtonReopensThePageAndARouletteDetailPressOfTheSameFrameGoesFirst) {
  StoreWorld w;
  w.gachas = {PackGacha(1)};
  w.options = {PackOption(10, 1, kCrystal, 1)};
  w.Apply();
  ShopPackStorePresenter& store = w.Open();
  ASSERT_TRUE(w.Idle());
  EXPECT_EQ(w.ui->Count(UIType::SubTutorial), 0);  // read before
  // Kept to show at the end that the panel is still the same object and was not made again after
  // the two screens.
  const Vantor::UIPresenterRef panel = store.expansionPresenter;

  store.view()->OnPressSubTutorial();
  store.view()->OnPressRouletteDetail();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::RouletteDetail) != nullptr; }));
  EXPECT_EQ(w.ui->Count(UIType::SubTutorial), 0);
  HomeUIController::Answer(*w.ui->Last(UIType::RouletteDetail));
  // The help flag stayed set: back in idle it leads to the page, read or not.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::SubTutorial) != nullptr; }));
  HomeUIController::Answer(*w.ui->Last(UIType::SubTutorial));
  ASSERT_TRUE(w.Idle());
  // More frames in idle: a flag that was not cleared when it was served would open its screen
  // again and raise the counts below.
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::SubTutorial), 1);
  EXPECT_EQ(w.ui->Count(UIType::RouletteDetail), 1);
  EXPECT_EQ(store.expansionPresenter.get(), panel.get());  // the panel was there already
}

TEST(ShopPackStore, TheRouletteDetailOpensForTheSelectedPacksGacha) {
  StoreWorld w;
  w.ui->factoryTypes = {UIType::RouletteDetail};
  w.gachas = {PackGacha(1), PackGacha(2)};
  w.options = {PackOption(10, 1, kCrystal, 1), PackOption(20, 2, kCrystal, 1)};
  // Both packs get a roulette, with ids 31 and 32, and the second pack is selected. Taking simply
  // the first roulette would give 31 and fail the check.
  for (int32_t gacha : {1, 2}) {
    auto roulette = std::make_shared<MasterData::MRoulette>();
    roulette->id = 30 + gacha;
    roulette->gacha_id = gacha;
    w.roulettes.push_back(roulette);
  }
  w.Apply();
  auto done = std::make_shared<Vantor::GachaResultCache>();
  done->gachaId = 2;
  w.vm->cache->Set(CacheKey::GachaResult, done);
  ShopPackStorePresenter& store = w.Open();
  ASSERT_TRUE(w.Idle());
  store.view()->OnPressRouletteDetail();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::RouletteDetail) != nullptr; }));
  auto* detail = w.ui->Last<Vantor::ShopPackStoreRouletteDetailPresenter>(UIType::RouletteDetail);
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->roulette);
  EXPECT_EQ(detail->roulette->id, 32);
}

TEST(ShopPackStore, TheRouletteTicketShowsOnlyWithAnOpenRewardAndARoulette) {
  struct Case {
    const char* what;
    bool reward;
    int64_t rewardEnd;
    bool roulette;
    bool shown;
  };
  // The first row meets both conditions and each other row breaks one of them. A reward end of 0
  // is an open end. The 7 tickets are held in every row, so they cannot explain a hidden item.
  const Case cases[] = {{"open reward and roulette", true, 0, true, true},
                        {"reward ended", true, kNow - 1, true, false},
                        {"no roulette", true, 0, false, false},
                        {"no reward", false, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreWorld w;
    w.gachas = {PackGacha(1)};
    w.options = {PackOption(10, 1, kCrystal, 1)};
    w.holdings = {{kTicket, 7}};
    if (c.reward) {
      auto reward = std::make_shared<MasterData::MGachaReward>();
      reward->id = 1;
      reward->gacha_id = 1;
      reward->start_at = kNow - 100;
      reward->end_at = c.rewardEnd;
      w.rewards = {reward};
    }
    if (c.roulette) {
      auto roulette = std::make_shared<MasterData::MRoulette>();
      roulette->id = 3;
      roulette->gacha_id = 1;
      // Names the item whose holding is shown beside the ticket, hence the "7" expected below.
      roulette->consumption_id = kTicket;
      w.roulettes = {roulette};
    }
    w.Apply();
    w.Open();
    ASSERT_TRUE(w.Idle());
    Vantor::ShopPackStoreRouletteItem& item = *w.View().m_RouletteItem;
    EXPECT_EQ(item.sceneObject().activeSelf(), c.shown);
    if (c.shown) EXPECT_EQ(item.m_ItemNum->text(), "7");
  }
}

TEST(ShopPackStore, TheHandOffSendsTheDrawEventWithThePackCountAndFadesTheMusicOverOneSecond) {
  StoreWorld w;
  w.gachas = {PackGacha(1)};
  w.options = {PackOption(10, 1, kCrystal, 100)};
  w.holdings = {{kCrystal, 1000}};
  w.Apply();
  // In place before the store opens, so that the hand-off finds it through vm. Its requests list
  // keeps the calls as text, which is how the fade is checked at the end.
  auto sound = Vantor::MakeNode<Vantor::SoundManager>(*w.vm, &w.vm->transform());
  w.vm->soundManager = sound;
  RecordingStore& recording = w.Open<RecordingStore>();
  ASSERT_TRUE(w.Idle());
  w.store->view()->OnPressBuyPack(10);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() != nullptr; }));
  auto answer = std::make_shared<Vantor::UIAnswer::BuyPack>();
  answer->expansionId = 1;
  answer->num = 3;
  w.Confirm()->Close(answer, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }));
  // Exactly one event: opening the store, pressing buy and opening the dialog record none. Its
  // value is the answered count of 3, not the price of 100.
  ASSERT_EQ(recording.events.size(), 1u);
  EXPECT_EQ(recording.events[0].first, Vantor::DataEventType::player_extract_card);
  EXPECT_EQ(recording.events[0].second, (std::vector<Vantor::SDKEventValue>{int64_t{3}}));
  EXPECT_NE(std::find(sound->requests.begin(), sound->requests.end(), "FadeOutBgm:1"), sound->requests.end());
}

TEST(ShopPackStore, TheCarouselChangesThePackOnlyWhenAnotherPackIsScrolledToTheCentre) {
  StoreWorld w;
  w.gachas = {PackGacha(1, 0), PackGacha(2, 1), PackGacha(3, 2)};
  w.options = {PackOption(10, 1, kCrystal, 1), PackOption(20, 2, kCrystal, 1), PackOption(30, 3, kCrystal, 1)};
  w.Apply();
  auto done = std::make_shared<Vantor::GachaResultCache>();
  done->gachaId = 3;
  w.vm->cache->Set(CacheKey::GachaResult, done);
  ShopPackStorePresenter& store = w.Open();
  std::vector<int32_t> active, pressed;
  // The listeners are added as soon as the view exists and before idle, so that an event fired by
  // the opening jump would be caught.
  ASSERT_TRUE(w.host.RunUntil([&] { return store.view() != nullptr; }));
  store.view()->onActiveExpansionIcon.AddListener([&](int32_t id) { active.push_back(id); });
  store.view()->onPressExpansionIcon.AddListener([&](int32_t id) { pressed.push_back(id); });
  ASSERT_TRUE(w.Idle());
  Vantor::ShopPackSelectScrollView& carousel = *w.View().m_ScrollView;
  // The jump to the drawn pack at opening is silent.
  w.host.Frames(5);
  EXPECT_EQ(carousel.context().SelectedIndex(), 2);
  EXPECT_TRUE(active.empty());
  EXPECT_EQ(store.selectExpansionId, 3);
  const Vantor::UIPresenterRef first = store.expansionPresenter;

  // Tapping the centred pack: the press only.
  carousel.context().onPressedCell(carousel.ItemsSource()[2]);
  w.host.Frames(30);
  EXPECT_EQ(pressed, (std::vector<int32_t>{3}));
  EXPECT_TRUE(active.empty());
  EXPECT_EQ(store.expansionPresenter.get(), first.get());

  // Next on the last pack wraps to the first (passing the middle one), whose arrival changes the pack and its panel.
  store.view()->OnNextExpansion();
  // The middle pack may report itself on the way past, so only the last id is compared and the
  // length of the list is left open.
  ASSERT_TRUE(w.host.RunUntil([&] { return !active.empty() && active.back() == 1; }));
  // Gives the scroll time to settle and the new panel time to replace the old one.
  w.host.Frames(30);
  EXPECT_EQ(active.back(), 1);
  EXPECT_EQ(carousel.context().SelectedIndex(), 0);
  EXPECT_EQ(store.selectExpansionId, 1);
  auto* panel = dynamic_cast<Vantor::ShopExpansionPackagePresenter*>(store.expansionPresenter.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->expansionId, 1);
  // The replaced panel must be gone, which the kept reference can show either as killed or as
  // null.
  EXPECT_TRUE(first.killed() || !first);
}

TEST(ShopPackStore, TheFactoryMakesTheStoreWithoutTheHeader) {
  StoreWorld w;
  // Made by the factory from default settings, without Open, so the disabled header has to come
  // from the factory's side and not from the caller.
  Vantor::IUIPresenter* made =
      Vantor::UIPresenterFactory::Construct(UIType::Shop_PackStore, *w.ui, nullptr, Vantor::UISetting{});
  ASSERT_NE(dynamic_cast<ShopPackStorePresenter*>(made), nullptr);
  EXPECT_EQ(made->uiSetting().headerFlag, Vantor::HeaderFlag::Disable);
}

TEST(ShopPackStore, ABuyPressAndALegendPressOfOneFrameAreServedInTurn) {
  StoreWorld w;
  w.texts->texts = {{"CardShop_BuyCostNotEnoughTitle", "足りない"}};
  auto shown = PackGacha(1);  // listed although its only option cannot be afforded
  shown->invalid_display = true;
  w.gachas = {shown};
  w.options = {PackOption(11, 1, kTicket, 2)};
  w.holdings = {{kTicket, 1}};
  w.Apply();
  ShopPackStorePresenter& store = w.Open();
  ASSERT_TRUE(w.Idle());
  // Pressed first but served second: from idle the buy request goes before the help flag, which
  // then waits through the whole refusal until the toast is answered.
  store.view()->OnPressHelpLegendCounter();
  store.view()->OnPressBuyPack(11);
  // Too few tickets: the refusal toast, and the help page once the store is idle again.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Toast) != nullptr; }));
  auto* toast = w.ui->Last<Vantor::ToastPresenter>(UIType::Toast);
  ASSERT_TRUE(toast && toast->data);
  // The purchase check returns a title key, and the toast must carry the text found for it, not
  // the key.
  EXPECT_EQ(toast->data->titleText, "足りない");
  EXPECT_EQ(w.ui->Count(UIType::Shop_PackHelpLegendCount), 0);
  HomeUIController::Answer(*toast);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Shop_PackHelpLegendCount) != nullptr; }));
  EXPECT_EQ(w.ui->Count(UIType::Shop_PackHelpLegendCount), 1);
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_PackHelpLegendCount));
  ASSERT_TRUE(w.Idle());
}

}  // namespace
