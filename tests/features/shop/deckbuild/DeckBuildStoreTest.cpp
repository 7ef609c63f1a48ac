/*
 * Checks how master and player rows become store models, how the store screen lists and switches
 * expansions, and how the deck and one-time shop sequences return to the shop menu. Model tests
 * call ApplyAll and build from the data sets, while screen tests go through StoreWorld::Open,
 * which waits for a loaded view and the idle state. Listed and Line read the visible items of the
 * scroll view, so those checks cover what is on screen and not only the model. The list follows
 * the carousel's centring, so a switch needs frames to run before it shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeckBuildWorld.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "features/shop/DeckBuildShopSequence.h"
#include "features/shop/OneTimeShopSequence.h"
#include "features/shop/ShopSequenceCache.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"

namespace {

using namespace deckbuild_test;
using home_test::HomeUIController;
using Vantor::DeckBuildModel;
using Vantor::RewardType;
using Vantor::ShopDeckBuildStorePresenter;
using Vantor::UIType;

// Opens the store and reads its product list. A test fills the row vectors before calling Open;
// with none filled, the store opens without an expansion.
struct StoreWorld : DeckBuildWorld {
  ShopDeckBuildStorePresenter& Open() {
    ApplyAll();
    auto& store = Make<ShopDeckBuildStorePresenter>(UIType::Shop_DeckBuildStore);
    store.Setup();
    EXPECT_TRUE(host.RunUntil([&] { return store.view() != nullptr; }));
    EXPECT_TRUE(IdleIn(store));
    return store;
  }
  // Ids in the order of the scroll view's items, which the tests compare with the sort order. Null
  // and inactive items and those without a model are skipped, as they show no product.
  static std::vector<int32_t> Listed(ShopDeckBuildStorePresenter& store) {
    std::vector<int32_t> ids;
    for (const auto& item : store.view()->m_ShopDeckBuildProductScrollView->items())
      if (item && item->sceneObject().activeSelf() && item->data().deckBuildModel)
        ids.push_back(item->data().deckBuildModel->id);
    return ids;
  }
  // The item stays owned by the scroll view, so the pointer is for immediate use. It is null when
  // the deck isn't on show.
  static Vantor::ShopDeckBuildProductScrollViewItem* Line(ShopDeckBuildStorePresenter& store, int32_t id) {
    for (const auto& item : store.view()->m_ShopDeckBuildProductScrollView->items())
      if (item && item->sceneObject().activeSelf() && item->data().deckBuildModel &&
          item->data().deckBuildModel->id == id)
        return item.get();
    return nullptr;
  }
};

TEST(DeckBuildModel, ExpansionsShowInsideTheirWindowBothEndsIncludedInStableSortOrder) {
  StoreWorld w;
  // Expansions 1 and 3 share sort 5 and expansion 2 has sort 1, so the order is 2, 1, 3, the tie
  // keeping the order of the rows.
  auto a = Expansion(1, 5), b = Expansion(2, 1), c = Expansion(3, 5);
  // Only expansion 1 gets a narrow window, from kNow to kNow + 10. The others keep 100 seconds to
  // each side and stay open in all four cases.
  a->start_at = kNow;
  a->end_at = kNow + 10;
  w.expansions = {a, b, c};
  w.decks = {Deck(10, 2, 3), Deck(11, 2, 1), Deck(12, 2, 3)};
  w.ApplyAll();
  const struct {
    int64_t at;
    std::vector<int32_t> shown;
  } cases[] = {{kNow - 1, {2, 3}}, {kNow, {2, 1, 3}}, {kNow + 10, {2, 1, 3}}, {kNow + 11, {2, 3}}};
  for (const auto& c : cases) {
    // The model picks the open expansions by the clock when it is built, so the clock is set
    // before each Build.
    SetClock(c.at);
    std::vector<int32_t> ids;
    const auto model = Vantor::ShopDeckBuildStoreViewModel::Build();
    for (const auto& e : model->expansions) ids.push_back(e->id);
    EXPECT_EQ(ids, c.shown) << c.at;
  }
  SetClock(kNow);
  const auto expansion = Vantor::ShopDeckBuildStoreViewModel::Build()->Find(2);
  std::vector<int32_t> products;
  for (const auto& d : expansion->deckBuilds) products.push_back(d->id);
  // Deck 11 leads with sort 1; 10 and 12 tie on 3 and keep their row order.
  EXPECT_EQ(products, (std::vector<int32_t>{11, 10, 12}));
}

TEST(DeckBuildModel, SplitsCardsFromSetRewardsAndCountsCopies) {
  StoreWorld w;
  w.cards = {KindCard(1, 1, Vantor::RareType::RARE), KindCard(2, 2, Vantor::RareType::COMMON),
             KindCard(3, 3, Vantor::RareType::COMMON)};
  w.decks = {Deck(10, 1)};
  // The sleeve row sits between card rows, so the split can't rely on the cards coming first.
  w.deckContents = {DeckContent(10, RewardType::CARD, 1, 3), DeckContent(10, RewardType::SLEEVE, 7, 1),
                    DeckContent(10, RewardType::CARD, 2, 2), DeckContent(10, RewardType::CARD, 3, 1)};
  w.boughtDecks = {10};
  w.ApplyAll();
  const auto model = DeckBuildModel::Build(w.master->GetDeckBuild(10));
  EXPECT_TRUE(model->isPurchased);
  EXPECT_EQ(model->GetDeckCode(), "MD10");
  // Copies and not rows: 3 + 2 + 1 = 6, with the sleeve left out.
  EXPECT_EQ(model->GetCardCount(), 6);
  ASSERT_EQ(model->cardList.size(), 3u);
  // Cards keep the order of their content rows.
  EXPECT_EQ(model->cardList[0].mcard->id, 1);
  ASSERT_EQ(model->rewardList.size(), 1u);
  EXPECT_EQ(model->rewardList[0]->reward_id, 7);
}

TEST(ShopDeckBuildStore, ALineOffersTheFirstPaymentOnlyAndShowsBoughtDecksAndCountsByCopies) {
  StoreWorld w;
  w.expansions = {Expansion(1)};
  // One deck for each case: 10 has two payment options, 11 is already bought and 12 has no price
  // at all.
  w.decks = {Deck(10, 1), Deck(11, 1, 1), Deck(12, 1, 2)};
  w.deckPrices = {DeckPrice(100, 10, kCrystal, 300), DeckPrice(101, 10, kStarterTicket, 1),
                  DeckPrice(110, 11, kCrystal, 50)};
  w.cards = {KindCard(1, 1, Vantor::RareType::RARE), KindCard(2, 2, Vantor::RareType::COMMON)};
  w.deckContents = {DeckContent(10, RewardType::CARD, 1, 3), DeckContent(10, RewardType::CARD, 2, 2),
                    DeckContent(10, RewardType::ICON, 4, 1)};
  w.boughtDecks = {11};
  w.ui->factoryTypes = {UIType::Shop_DeckBuildDetail};
  auto& store = w.Open();
  EXPECT_EQ(StoreWorld::Listed(store), (std::vector<int32_t>{10, 11, 12}));
  EXPECT_EQ(store.view()->m_ExpansionText->text(), "expansion1");
  auto* first = StoreWorld::Line(store, 10);
  EXPECT_EQ(first->m_PaymentCost->text(), "300");
  // The three copies of card 1 are of kind 1 and the two of card 2 of kind 2; no card is of kind
  // 3, and the icon counts nowhere.
  EXPECT_EQ(first->m_DetailItem->m_MinionNum->text(), "3");
  EXPECT_EQ(first->m_DetailItem->m_SpellNum->text(), "2");
  EXPECT_EQ(first->m_DetailItem->m_RelicNum->text(), "0");
  EXPECT_EQ(first->m_DetailItem->m_DeckId->text(), "ID:MD10");
  EXPECT_TRUE(AllShown(first->m_PaymentObjects));
  EXPECT_TRUE(AllShown(StoreWorld::Line(store, 11)->m_PurchasedObjects));
  EXPECT_FALSE(AllShown(StoreWorld::Line(store, 11)->m_PaymentObjects));
  std::vector<std::pair<int32_t, int32_t>> presses;
  // Records what each press hands over, beside the store's own handling, which still opens the
  // detail further down.
  store.view()->m_OnPressBuyDeckBuild.AddListener(
      [&](Vantor::UIEvent::DeckBuildPaymentData& d) { presses.emplace_back(d.deckBuildId, d.paymentId); });
  first->OnPressBuyPassport();
  auto* none = StoreWorld::Line(store, 12);
  // Without a payment option the cost stays blank and the press raises no event, so the only
  // recorded pair is deck 10 with option 100.
  EXPECT_EQ(none->m_PaymentCost->text(), "");
  none->OnPressBuyPassport();
  EXPECT_EQ(presses, (std::vector<std::pair<int32_t, int32_t>>{{10, 100}}));
  // The press opens the detail with the first option's price.
  auto* detail = w.Screen<Vantor::ShopDeckBuildDetailPresenter>(UIType::Shop_DeckBuildDetail);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->viewModel.price, 300);
  EXPECT_EQ(detail->viewModel.consumptionId, 100);
}

TEST(ShopDeckBuildStore, WithoutAnOpenExpansionTheStoreIsEmpty) {
  // No rows are added, so no expansion is open. The selected id is then -1.
  StoreWorld w;
  auto& store = w.Open();
  EXPECT_EQ(store.selectExpansion, -1);
  EXPECT_EQ(store.view()->m_ExpansionText->text(), "");
  EXPECT_FALSE(store.view()->m_ExpansionImage.image()->enabled());
  EXPECT_TRUE(store.view()->m_ShopDeckBuildProductScrollView->noItem()->sceneObject().activeSelf());
  auto& carousel = *store.view()->m_ShopDeckBuildSelectScrollView;
  EXPECT_FALSE(carousel.prevButtonArea()->activeSelf());
  EXPECT_FALSE(carousel.nextButtonArea()->activeSelf());
  // With no expansion there is nothing to step or wrap to, so the selection has to be the same
  // after the frames have run.
  store.view()->OnNextExpansion();
  w.host.Frames(20);
  EXPECT_EQ(store.selectExpansion, -1);
}

TEST(ShopDeckBuildStore, TheCarouselChangesTheListOnlyOnceAnotherExpansionIsCentredAndWraps) {
  StoreWorld w;
  // One deck for each expansion, so the listed id tells which expansion the list belongs to.
  w.expansions = {Expansion(1, 0), Expansion(2, 1), Expansion(3, 2)};
  w.decks = {Deck(10, 1), Deck(20, 2), Deck(30, 3)};
  auto& store = w.Open();
  auto& carousel = *store.view()->m_ShopDeckBuildSelectScrollView;
  w.host.Frames(5);
  EXPECT_EQ(carousel.context().SelectedIndex(), 0);
  // The arrows are hidden at the ends, although the handlers called further down do wrap around.
  EXPECT_FALSE(carousel.prevButtonArea()->activeSelf());
  EXPECT_TRUE(carousel.nextButtonArea()->activeSelf());
  EXPECT_EQ(StoreWorld::Listed(store), (std::vector<int32_t>{10}));

  // Tapping the third cell: the press is taken at once, the list waits for the centring.
  carousel.context().onPressedCell(carousel.ItemsSource()[2]);
  // selectExpansion holds the expansion's id, here 3, while the carousel's SelectedIndex is a
  // position, 2 for the same cell.
  EXPECT_EQ(store.selectExpansion, 3);
  EXPECT_EQ(StoreWorld::Listed(store), (std::vector<int32_t>{10}));
  ASSERT_TRUE(w.host.RunUntil([&] { return StoreWorld::Listed(store) == std::vector<int32_t>{30}; }));
  EXPECT_EQ(carousel.context().SelectedIndex(), 2);
  EXPECT_TRUE(carousel.prevButtonArea()->activeSelf());
  EXPECT_FALSE(carousel.nextButtonArea()->activeSelf());

  // Next on the last wraps to the first; Prev on the first to the last.
  store.view()->OnNextExpansion();
  ASSERT_TRUE(w.host.RunUntil([&] { return store.selectExpansion == 1; }));
  EXPECT_EQ(StoreWorld::Listed(store), (std::vector<int32_t>{10}));
  // Lets the scrolling from the last step settle before the opposite press.
  w.host.Frames(30);
  store.view()->OnPrevExpansion();
  ASSERT_TRUE(w.host.RunUntil([&] { return store.selectExpansion == 3; }));
  EXPECT_EQ(StoreWorld::Listed(store), (std::vector<int32_t>{30}));
}

// Both store sequences hide the bars and go back to the shop menu with the card goods open.
TEST(DeckBuildAndOneTimeShopSequences, ClosingTheStoreReturnsToTheShopMenuOnCardGoods) {
  const struct {
    Vantor::SequenceType type;
    UIType store;
  } cases[] = {{Vantor::SequenceType::DeckBuildShop, UIType::Shop_DeckBuildStore},
               {Vantor::SequenceType::OneTimeShop, UIType::Shop_OneTimeStore}};
  for (const auto& c : cases) {
    StoreWorld w;
    w.ApplyAll();
    // Both branches are turned into a reference to the base type, as the conditional needs one
    // common type for the two sequences.
    Vantor::NodeRef<Vantor::SequenceBase> seq =
        c.type == Vantor::SequenceType::DeckBuildShop
            ? Vantor::NodeRef<Vantor::SequenceBase>(
                  Vantor::MakeNode<Vantor::DeckBuildShopSequence>(*w.manager, w.manager->refTransform()).get())
            : Vantor::NodeRef<Vantor::SequenceBase>(
                  Vantor::MakeNode<Vantor::OneTimeShopSequence>(*w.manager, w.manager->refTransform()).get());
    // The sequence is made by hand here, so its type is set by hand too, before the manager takes
    // it as current.
    seq->sequenceType = c.type;
    w.manager->SetCurrentSequence(seq);
    w.host.Frames(1);
    ASSERT_EQ(w.ui->Count(c.store), 1);
    // Answering the store screen stands for the player closing it.
    HomeUIController::Answer(*w.ui->Last(c.store));
    ASSERT_TRUE(w.Requested());
    EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::Shop);
    EXPECT_FALSE(w.Requested()->force);
    // The request names only the shop sequence; the tab to open travels separately through the
    // cache, so both are checked.
    auto tab = w.vm->cache->Get<Vantor::ShopSequenceCache>(Vantor::CacheKey::SequenceChange);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->shopType, Vantor::ShopType::Center);
    w.host.Frames(1);
    // After one more frame the sequence's child state has ended, so nothing of the store flow is
    // left running.
    EXPECT_TRUE(seq->state().GetChild().IsTerm());
  }
}

}  // namespace
