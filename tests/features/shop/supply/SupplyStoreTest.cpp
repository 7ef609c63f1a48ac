/*
 * Tests the supply store screen from opening to the moment a purchase is sent, including its
 * confirm dialogs, its rate page and the way back to the shop. The tests fill the tables first,
 * then call Open and wait for Idle before they touch the view. A press stores the choice in the
 * presenter, which checks it and opens a dialog or a toast. The answer to the dialog then either
 * starts the purchase or brings the store back to Idle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SupplyWorld.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "features/home/HomeBannerCache.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/shop/ShopSequenceCache.h"
#include "features/shop/SupplyShopSequence.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using home_test::HomeUIController;
using namespace supply_test;
using Vantor::UIType;

// Tab 1 of products (supply 11 for 50 crystals or 30 gold, supply 12 free, bought), tab 2 a pool of three
// icons for 10 crystals, 100 gold or 2 tickets a spin, tab 3 of kind 4.
void Stock(SupplyWorld& w) {
  w.tabs = {Tab(1, 1, 1), Tab(2, 2, 2), Tab(3, 4, 3)};
  w.supplies = {Supply(11, 1, 1), Supply(12, 1, 2)};
  w.ways = {Way(111, 11, kCrystal, 50), Way(112, 11, kGold, 30), Way(121, 12, kGold, 0)};
  // Kind 99 is there on purpose as a kind without a model: its cell is still laid, so the contents
  // keep their number.
  w.contents = {Content(11, kIcon, 1, 1), Content(11, kSleeve, 2, 1), Content(11, 99, 1, 1)};
  w.boughtSupplies = {12};
  w.spinWays = {SpinWay(21, 2, kCrystal, 10), SpinWay(22, 2, kGold, 100), SpinWay(23, 2, kTicket, 2)};
  w.pool = {Entry(201, 2, 1, kIcon, 1), Entry(202, 2, 2, kIcon, 2), Entry(203, 2, 3, kIcon, 3)};
  // Owning icon 2 makes the pool panel count 1 of 3 and puts the marker on its second cell.
  w.ownedIcons = {2};
}

// childCount also counts hidden children, so this tells the buttons that are shown from those
// merely present.
int ActiveChildren(const eng::Transform& anchor) {
  int n = 0;
  for (int i = 0; i < anchor.childCount(); ++i) n += anchor.GetChild(i).sceneObject().activeSelf() ? 1 : 0;
  return n;
}

// The index follows the order of the spin ways, with Stock 0 for crystals, 1 for gold and 2 for
// tickets. The pool tab must have been made active before, since its set-up creates the buttons.
Vantor::CommonGachaBuyViewItem* BuyButton(SupplyWorld& w, int i) {
  eng::Transform& anchor = *w.View().m_ShopSupplyGachaProductScrollView->m_BuyButtonAnchor;
  return anchor.GetChild(i).sceneObject().GetComponent<Vantor::CommonGachaBuyViewItem>();
}

TEST(ShopSupplyStore, ThePanelFollowsTheTabKindAndTheCarouselOpensOnTheFirstTab) {
  SupplyWorld w;
  Stock(w);
  w.Open();
  ASSERT_TRUE(w.Idle());
  auto& view = w.View();
  EXPECT_EQ(view.m_ShopSupplySelectScrollView->ItemsSource().size(), 3u);
  EXPECT_EQ(view.m_ExpansionText->text(), "tab1の説明");
  ASSERT_TRUE(view.m_ExpansionImage.resource());
  EXPECT_EQ(view.m_ExpansionImage.resource()->name(), "shop/supply/expansion001/icon/select_icon");
  EXPECT_TRUE(w.ProductsShown());
  EXPECT_FALSE(w.GachaShown());
  // Stands for the carousel coming to rest on a tab. It changes the selection and the panel
  // together, unlike the tap at the end of this test.
  view.OnActiveExpansion(2);
  EXPECT_EQ(w.store->viewModel->selectExpansion, 2);
  EXPECT_FALSE(w.ProductsShown());
  EXPECT_TRUE(w.GachaShown());
  EXPECT_EQ(view.m_ShopSupplyGachaProductScrollView->m_NumText->text(), "1");
  EXPECT_EQ(view.m_ShopSupplyGachaProductScrollView->m_MaxNumText->text(), "3");
  view.OnActiveExpansion(3);  // listed, but of no kind the store knows
  EXPECT_EQ(view.m_ExpansionText->text(), "tab3の説明");
  EXPECT_FALSE(w.ProductsShown());
  EXPECT_FALSE(w.GachaShown());
  // A tap only selects; the panel follows the carousel's centre.
  view.OnSelectExpansion(1);
  // The selection is already 1 while the product panel is still hidden; it would appear only when
  // the carousel reports tab 1 as active.
  EXPECT_EQ(w.store->viewModel->selectExpansion, 1);
  EXPECT_FALSE(w.ProductsShown());
}

TEST(ShopSupplyStore, ABannerOpensItsTabWithTheCarouselJumpedThere) {
  SupplyWorld w;
  Stock(w);
  auto banner = std::make_shared<Vantor::HomeBannerCache>();
  banner->subParam = "2";
  w.vm->cache->Set(Vantor::CacheKey::HomeBanner, banner);
  w.Open();
  ASSERT_TRUE(w.Idle());
  w.host.Frames(2);
  // SelectedIndex is a position and selectExpansion an id: tab 2 is the second in the list, so its
  // index is 1.
  EXPECT_EQ(w.View().m_ShopSupplySelectScrollView->context().SelectedIndex(), 1);
  EXPECT_TRUE(w.GachaShown());
  EXPECT_EQ(w.store->viewModel->selectExpansion, 2);
}

// The tables stay empty, so no tab can be selected. The store must reach Idle all the same, with
// both panels hidden.
TEST(ShopSupplyStore, NoTabOnSaleShowsNeitherPanel) {
  SupplyWorld w;
  w.Open();
  ASSERT_TRUE(w.Idle());
  EXPECT_FALSE(w.ProductsShown());
  EXPECT_FALSE(w.GachaShown());
}

TEST(ShopSupplyProductList, BoughtSuppliesShowOnlyTheBoughtLayoutAndEachWayOfPayingItsButton) {
  SupplyWorld w;
  Stock(w);
  Vantor::ShopSupplyStorePresenter& store = w.Open();
  ASSERT_TRUE(w.Idle());
  auto* row = w.Row(11);
  ASSERT_NE(row, nullptr);
  auto& base = *row->m_BaseData;
  EXPECT_TRUE(base.sceneObject().activeSelf());
  EXPECT_FALSE(row->m_PurchasedData->sceneObject().activeSelf());
  EXPECT_EQ(base.m_ItemName->text(), "supply11");
  // The row has three buttons of its own, and supply 11 has two ways of paying. The third button
  // is hidden, not removed, so the size stays 3.
  ASSERT_EQ(base.m_ApplyButtons.size(), 3u);
  EXPECT_TRUE(base.m_ApplyButtons[0]->sceneObject().activeSelf());
  EXPECT_EQ(base.m_ApplyButtons[0]->m_PaymentAmount->text(), "50");
  EXPECT_EQ(base.m_ApplyButtons[1]->m_PaymentAmount->text(), "30");
  EXPECT_FALSE(base.m_ApplyButtons[2]->sceneObject().activeSelf());
  // Three contents: an icon, a sleeve and a kind without a model (all areas hidden); cell 3 of the template.
  ASSERT_EQ(base.rewardItems().size(), 3u);
  EXPECT_TRUE(base.rewardItems()[0]->m_UserIconArea->activeSelf());
  EXPECT_FALSE(base.rewardItems()[0]->m_SleeveArea->activeSelf());
  EXPECT_TRUE(base.rewardItems()[1]->m_SleeveArea->activeSelf());
  for (const auto& area : {base.rewardItems()[2]->m_SleeveArea, base.rewardItems()[2]->m_UserIconArea,
                           base.rewardItems()[2]->m_AvatarArea})
    EXPECT_FALSE(area->activeSelf());
  // The second button reports its own way of paying.
  base.m_ApplyButtons[1]->OnPressBuySupply();
  EXPECT_EQ(store.selectSupply.supplyId, 11);
  // 112 is the id of the way of paying, not of the item. The item comes separately, because two
  // ways could ask for the same one.
  EXPECT_EQ(store.selectSupply.consumptionId, 112);
  EXPECT_EQ(store.selectSupply.itemId, kGold);

  auto* bought = w.Row(12);
  ASSERT_NE(bought, nullptr);
  EXPECT_FALSE(bought->m_BaseData->sceneObject().activeSelf());
  EXPECT_FALSE(bought->m_BaseData->data && bought->m_BaseData->data->supplyModel->id == 12);  // not set up
  auto& done = *bought->m_PurchasedData;
  EXPECT_TRUE(done.sceneObject().activeSelf());
  EXPECT_EQ(done.m_ItemName->text(), "supply12");
  EXPECT_EQ(done.m_ApplyButtons[0]->m_PaymentAmount->text(), "0");
  // A price of 0 swaps the payment objects for the free ones, although the amount text is still
  // filled in.
  EXPECT_FALSE(done.m_ApplyButtons[0]->m_PaymentObjects[0]->activeSelf());
  EXPECT_TRUE(done.m_ApplyButtons[0]->m_FreeObjects[0]->activeSelf());
  EXPECT_TRUE(done.rewardItems().empty());
}

TEST(ShopSupplyProductList, AStripScrolledRecycledAndScrolledBackIsWhereItWasLeft) {
  SupplyWorld w;
  w.tabs = {Tab(1, 1)};
  // Twelve rows are enough for row 1 to leave the visible part and give up its view, and six
  // contents make each strip long enough to be scrolled sideways.
  for (int32_t id = 1; id <= 12; ++id) {
    w.supplies.push_back(Supply(id, 1, id));
    for (int32_t k = 0; k < 6; ++k) w.contents.push_back(Content(id, 1, kGold, k + 1));
  }
  w.Open();
  ASSERT_TRUE(w.Idle());
  auto* first = w.Row(1);
  ASSERT_NE(first, nullptr);
  first->m_BaseData->m_RewardScrollRect->SetHorizontalNormalizedPosition(0.7f);
  auto& list = *w.View().m_ShopSupplyProductScrollView;
  // 0 is the bottom of the list and 1 the top.
  list.m_ScrollRect->SetVerticalNormalizedPosition(0);
  w.host.Frames(3);
  ASSERT_EQ(w.Row(1), nullptr);  // its view now shows a row further down
  ASSERT_NE(w.Row(12), nullptr);
  // Views are reused, so the 0.7 of row 1 could turn up on a row that was never touched. Row 12 at
  // 0 shows that the offset is kept for the row and not for the view.
  EXPECT_NEAR(w.Row(12)->m_BaseData->m_RewardScrollRect->horizontalNormalizedPosition(), 0, 0.01f);
  list.m_ScrollRect->SetVerticalNormalizedPosition(1);
  w.host.Frames(3);
  ASSERT_NE(w.Row(1), nullptr);
  EXPECT_NEAR(w.Row(1)->m_BaseData->m_RewardScrollRect->horizontalNormalizedPosition(), 0.7f, 0.01f);
  // The neighbour is checked too, so restoring row 1 must not move any offset but its own.
  EXPECT_NEAR(w.Row(2)->m_BaseData->m_RewardScrollRect->horizontalNormalizedPosition(), 0, 0.01f);
}

TEST(ShopSupplyGachaPanel, OneBuyButtonPerWayOfPayingInOrderAndOneSetAfterEverySetUp) {
  SupplyWorld w;
  Stock(w);
  w.holdings = {{kGold, 7}};
  Vantor::ShopSupplyStorePresenter& store = w.Open();
  ASSERT_TRUE(w.Idle());
  auto& view = w.View();
  // Tab 2 is set up twice with the product tab in between. Buttons added without clearing the
  // earlier ones would make six instead of three.
  view.OnActiveExpansion(2);
  view.OnActiveExpansion(1);
  view.OnActiveExpansion(2);
  // Gives the buttons of the earlier set-up a frame to leave the anchor before the children are
  // counted.
  w.host.Frames(1);
  eng::Transform& anchor = *view.m_ShopSupplyGachaProductScrollView->m_BuyButtonAnchor;
  ASSERT_EQ(anchor.childCount(), 3);
  EXPECT_EQ(ActiveChildren(anchor), 3);
  // The amount held is that of the button's own item: button 1 is paid in gold, of which there are
  // 7.
  EXPECT_EQ(BuyButton(w, 1)->model->consumption.haveAmount, 7);
  EXPECT_EQ(BuyButton(w, 1)->model->consumption.packSpinNum, 1);
  BuyButton(w, 1)->OnPressBuyPack();
  ASSERT_TRUE(store.selectSupplyGacha);
  EXPECT_EQ(store.selectSupplyGacha->id, 22);
  EXPECT_TRUE(store.m_ShopFlag.HasFlag(Vantor::ShopSupplyStorePresenter::ShopFlag::OnPressPurchaseGacha));
  // The pool entries: the owned one shows its marker.
  const auto& cells = view.m_ShopSupplyGachaProductScrollView->items();
  ASSERT_GE(cells.size(), 3u);
  EXPECT_FALSE(cells[0]->m_SupplyGachaItem->m_HasItem->activeSelf());
  EXPECT_TRUE(cells[1]->m_SupplyGachaItem->m_HasItem->activeSelf());
  EXPECT_TRUE(cells[1]->m_SupplyGachaItem->m_IconObject->activeSelf());
}

TEST(ShopSupplyGachaItem, ANewEntryReplacesThePictureShownAndAnItemEntryShowsNoneOnlyItsMarker) {
  SupplyWorld w;
  Stock(w);
  // An entry of the item kind, for which there is no picture to load. It becomes w.pool[3] and is
  // used for the last set-up.
  w.pool.push_back(Entry(204, 2, 1, 1, kGold));
  w.Open();
  ASSERT_TRUE(w.Idle());
  w.View().OnActiveExpansion(2);
  w.host.Frames(2);
  Vantor::ShopSupplyGachaItem& item = *w.View().m_ShopSupplyGachaProductScrollView->items()[0]->m_SupplyGachaItem;
  eng::Transform& icons = *item.m_IconAnchor;
  // The picture is loaded in the background, so the first one has to be there before it can be
  // replaced.
  ASSERT_TRUE(w.host.RunUntil([&] { return icons.childCount() == 1; }));
  EXPECT_EQ(item.prefab()->path(), "character/icon/prefab/usericon1");
  int loaded = 0;
  // The callback reports the end of the load. Only after it can the count of one child show that
  // the old icon went away and was not merely joined by the new one.
  item.Setup(w.store.get(), Vantor::SupplyGachaModel::Build(w.pool[2], true), [&] { ++loaded; });
  ASSERT_TRUE(w.host.RunUntil([&] { return loaded == 1; }));
  w.host.Frames(1);
  ASSERT_EQ(icons.childCount(), 1);
  EXPECT_EQ(item.prefab()->path(), "character/icon/prefab/usericon3");
  EXPECT_TRUE(item.m_HasItem->activeSelf());
  // Nothing is loaded this time, so there is no callback to wait for. The icon from before must go
  // anyway, or the cell would show a picture that belongs to another entry.
  item.Setup(w.store.get(), Vantor::SupplyGachaModel::Build(w.pool[3], true), nullptr);
  w.host.Frames(1);
  EXPECT_EQ(icons.childCount(), 0);
  EXPECT_EQ(item.prefab(), nullptr);
  for (const auto& kind : {item.m_IconObject, item.m_SleeveObject, item.m_AvatarObject}) EXPECT_FALSE(kind->activeSelf());
  EXPECT_TRUE(item.m_HasItem->activeSelf());
}

// The order of the checks decides what the player is told. A lack of crystals opens a dialog of
// its own, while a lack of gold or tickets and the end of the sale give only a toast.
TEST(ShopSupplyStore, ThePurchaseCheckGoesEndOfSaleThenHoldingThenCrystalsThenRefusalOnBothPaths) {
  struct Case {
    const char* what;
    bool gacha;
    int32_t item;
    int32_t held;
    bool ended;
    const char* toast;  // null: none
    UIType opened;
  };
  // The amounts sit on the limit: 50 held for a price of 50 goes through and 49 does not. In the
  // cases with an ended sale the holding would be enough, so their toast can come only from the
  // check of the time.
  const std::vector<Case> cases = {
      {"a product paid in crystals", false, kCrystal, 50, false, nullptr, UIType::Shop_BuySupplyConfirm},
      {"a product whose sale ended while open", false, kCrystal, 50, true, "水晶での販売は終了しました", UIType::Toast},
      {"a product with crystals short", false, kCrystal, 49, false, nullptr, UIType::Shop_CrystalLack},
      {"a product with gold short", false, kGold, 29, false, "ゴールドが足りません", UIType::Toast},
      {"a spin paid in crystals", true, kCrystal, 10, false, nullptr, UIType::SupplyGachaConfirm},
      {"a spin whose sale ended while open", true, kCrystal, 10, true, "水晶での販売は終了しました", UIType::Toast},
      {"a spin with crystals short", true, kCrystal, 9, false, nullptr, UIType::Shop_CrystalLack},
      {"a spin with tickets short", true, kTicket, 1, false, "チケットが足りません", UIType::Toast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SupplyWorld w;
    Stock(w);
    w.holdings = {{c.item, c.held}};
    Vantor::ShopSupplyStorePresenter& store = w.Open();
    ASSERT_TRUE(w.Idle());
    // The clock moves after the store has opened, when the tab was already listed as on sale. The
    // check therefore has to read the time at the press and cannot rely on the list.
    if (c.ended) Vantor::TimeData::SetTimestamp(kNow + 101);
    if (c.gacha) {
      w.View().OnActiveExpansion(2);
      w.host.Frames(1);
      BuyButton(w, c.item == kCrystal ? 0 : 2)->OnPressBuyPack();
    } else {
      w.Row(11)->m_BaseData->m_ApplyButtons[c.item == kCrystal ? 0 : 1]->OnPressBuySupply();
    }
    ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Count(c.opened) > 0; }, 10));
    for (UIType other : {UIType::Shop_BuySupplyConfirm, UIType::SupplyGachaConfirm, UIType::Shop_CrystalLack, UIType::Toast})
      if (other != c.opened) EXPECT_EQ(w.ui->Count(other), 0) << static_cast<int>(other);
    if (c.toast) {
      ASSERT_TRUE(w.Toast() && w.Toast()->data);
      EXPECT_EQ(w.Toast()->data->titleText, "購入できません");
      EXPECT_EQ(w.Toast()->data->subText, c.toast);
      // A toast expects no answer, so the store must be back in its waiting state by itself.
      EXPECT_TRUE(w.Idle());
      continue;
    }
    HomeUIController::Answer(*w.ui->Last(c.opened));  // anything but a purchase answer
    EXPECT_TRUE(w.Idle());
    // Closing a dialog without a purchase answer must start neither the purchase of a product nor
    // a spin.
    EXPECT_FALSE(store.connectionStateBase);
    EXPECT_FALSE(store.spin.call);
  }
}

TEST(ShopBuySupplyConfirm, AFreeSupplyShowsTheFreeMarkWithoutPaymentTextsAndStillAnswersBuySupply) {
  // The same supply once for 40 and once for nothing. With 100 crystals held the paid run shows
  // 100 before and 100 - 40 = 60 after, while the free run leaves all four payment texts empty.
  for (int32_t price : {40, 0}) {
    SCOPED_TRACE(price);
    SupplyWorld w;
    w.ui->factoryTypes = {UIType::Shop_BuySupplyConfirm};
    w.tabs = {Tab(1, 1)};
    w.supplies = {Supply(11, 1)};
    w.ways = {Way(111, 11, kCrystal, price)};
    w.contents = {Content(11, kIcon, 1, 1), Content(11, kSleeve, 2, 1)};
    w.holdings = {{kCrystal, 100}};
    w.Open();
    ASSERT_TRUE(w.Idle());
    w.Row(11)->m_BaseData->m_ApplyButtons[0]->OnPressBuySupply();
    Vantor::ShopBuySupplyConfirmPresenter* confirm = nullptr;
    ASSERT_TRUE(w.host.RunUntil([&] {
      confirm = w.ui->Last<Vantor::ShopBuySupplyConfirmPresenter>(UIType::Shop_BuySupplyConfirm);
      return confirm && confirm->view();
    }));
    auto& v = *confirm->view();
    EXPECT_EQ(v.m_Description->text(), "supply11を購入");
    EXPECT_EQ(v.m_PaymentObject->activeSelf(), price != 0);
    EXPECT_EQ(v.m_FreeObject->activeSelf(), price == 0);
    EXPECT_EQ(v.m_PaymentAmount->text(), price ? "40消費" : "");
    EXPECT_EQ(v.m_PreAmount->text(), price ? "前100" : "");
    EXPECT_EQ(v.m_AfterAmount->text(), price ? "後60" : "");
    EXPECT_EQ(v.m_ResultAmountTitle->text(), price ? "水晶の所持数" : "");
    EXPECT_EQ(v.rewardItems().size(), 2u);
    std::vector<Vantor::UIAnswerPtr> answers;
    // This listener only joins the store's own. The answer still reaches the store, which is why
    // the purchase can be awaited at the end.
    confirm->onClose().AddListener([&](const Vantor::UIAnswerPtr& a) { answers.push_back(a); });
    v.OnPressDecide();
    ASSERT_EQ(answers.size(), 1u);
    // The cast picks out the one kind of answer that means a purchase. For the free supply it must
    // be the same, or the store would take the press for a cancel.
    auto* buy = dynamic_cast<Vantor::UIAnswer::BuySupply*>(answers[0].get());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->supplyId, 11);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.store->connectionStateBase.get() != nullptr; }));  // the purchase is sent
  }
}

TEST(ShopSupplyGachaConfirm, ShowsThePriceTheHoldingAndTheExchangeRate) {
  SupplyWorld w;
  Stock(w);
  w.ui->factoryTypes = {UIType::SupplyGachaConfirm};
  // 250 gold less the 100 of way 22 leaves the 150 shown as the amount after the spin.
  w.holdings = {{kGold, 250}};
  w.Open();
  ASSERT_TRUE(w.Idle());
  w.View().OnActiveExpansion(2);
  w.host.Frames(1);
  BuyButton(w, 1)->OnPressBuyPack();
  Vantor::ShopSupplyGachaConfirmPresenter* confirm = nullptr;
  ASSERT_TRUE(w.host.RunUntil([&] {
    confirm = w.ui->Last<Vantor::ShopSupplyGachaConfirmPresenter>(UIType::SupplyGachaConfirm);
    return confirm && confirm->view();
  }));
  auto& v = *confirm->view();
  EXPECT_EQ(v.m_Title->text(), "ゴールドで回す");
  EXPECT_EQ(v.m_Description->text(), "ゴールドを使います");
  EXPECT_EQ(v.m_AmountDescription->text(), "ゴールドの所持数");
  EXPECT_EQ(v.m_PreAmount->text(), "250");
  EXPECT_EQ(v.m_AfterAmount->text(), "150");
  EXPECT_EQ(v.m_ExchangeRate->text(), "100ゴールドで1回");
  EXPECT_EQ(v.m_PurchaseButton->Label()->text(), "回す");
  ASSERT_TRUE(v.m_ExpansionImage.resource());
  EXPECT_EQ(v.m_ExpansionImage.resource()->name(), "shop/supply/expansion002/icon/select_icon");
  std::vector<Vantor::UIAnswerPtr> answers;
  confirm->onClose().AddListener([&](const Vantor::UIAnswerPtr& a) { answers.push_back(a); });
  v.OnPressCancel();
  ASSERT_EQ(answers.size(), 1u);
  // Cancelling sends an answer as well, only not one that the store takes for a purchase.
  EXPECT_EQ(dynamic_cast<Vantor::UIAnswer::BuySupply*>(answers[0].get()), nullptr);
  EXPECT_TRUE(w.Idle());
  EXPECT_FALSE(w.store->spin.call);
}

TEST(ShopSupplyStore, TheRatePageOfTheSelectedTabOpensAndClosesBackToWait) {
  SupplyWorld w;
  Stock(w);
  // The test reads the address and the layout path from the presenter itself, so it needs the real
  // web view.
  w.ui->realWebView = true;
  w.Open();
  ASSERT_TRUE(w.Idle());
  w.View().OnActiveExpansion(2);
  w.View().OnPressRate();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Count(UIType::WebView) > 0; }));
  auto* web = w.ui->Last<Vantor::WebViewPresenter>(UIType::WebView);
  ASSERT_NE(web, nullptr);
  EXPECT_NE(web->url().find("supply_gacha?id=2"), std::string::npos) << web->url();
  EXPECT_EQ(web->uiPath(), "UIWebView_SupplyGacha");
  // State 6 lasts as long as the rate page is open; the answer below ends it.
  EXPECT_TRUE(w.store->selectState()->IsState(6));
  HomeUIController::Answer(*web);
  EXPECT_TRUE(w.Idle());
}

TEST(SupplyShopSequence, ClosingTheStoreReturnsToThePlainShopMenu) {
  SupplyWorld w;
  w.Apply();
  auto seq = Vantor::MakeNode<Vantor::SupplyShopSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = Vantor::SequenceType::SupplyShop;
  w.manager->SetCurrentSequence(seq);
  w.host.Frames(1);
  ASSERT_EQ(w.ui->Count(UIType::Shop_SupplyStore), 1);
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_SupplyStore));
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::Shop);
  EXPECT_FALSE(w.Requested()->force);
  // Besides the request for the next sequence, the store leaves an entry in the cache for the
  // shop. The type None in it stands for the plain menu and not for one of the shop's screens.
  auto tab = w.vm->cache->Get<Vantor::ShopSequenceCache>(Vantor::CacheKey::SequenceChange);
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->shopType, Vantor::ShopType::None);
}

}  // namespace
