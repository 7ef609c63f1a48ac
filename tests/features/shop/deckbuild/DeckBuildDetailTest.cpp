/*
 * Drives the deck detail screen and the acquisition screen by calling the press handlers of their
 * views, then checks texts, opened screens, toasts and requested sequence changes. DetailWorld
 * fills the rows of one deck, Open applies them and hands that deck to the presenter, and Buy
 * presses decide. Rows have to be in place before Open or ApplyAll, which carry them into the data
 * sets. A press takes effect over later frames, so the checks come after a few frames or a wait
 * for the idle state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeckBuildWorld.h"
#include "core/korvet/TimeData.h"
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"
#include "features/shop/onetime/ShopOneTimeInformation.h"
#include "platform/services/device/Device.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using namespace deckbuild_test;
using home_test::HomeUIController;
using Vantor::DeckBuildModel;
using Vantor::RewardType;
using Vantor::ShopDeckBuildDetailPresenter;
using Vantor::UIType;

// Deck 10 holds three copies of card 1 and one of card 2, both rare, and two of the common card 3:
// 4 rare, 2 common, 6 in all. A test that needs more rows adds them before Open.
struct DetailWorld : DeckBuildWorld {
  DetailWorld() {
    expansions = {Expansion(1)};
    decks = {Deck(10, 1)};
    cards = {KindCard(1, 1, Vantor::RareType::RARE), KindCard(2, 2, Vantor::RareType::RARE),
             KindCard(3, 1, Vantor::RareType::COMMON)};
    deckContents = {DeckContent(10, RewardType::CARD, 1, 3), DeckContent(10, RewardType::CARD, 3, 2),
                    DeckContent(10, RewardType::CARD, 2, 1)};
  }
  // The detail of deck 10 paid with `itemId` at `price`, the player holding `held`.
  ShopDeckBuildDetailPresenter& Open(int32_t itemId, int32_t price, int32_t held) {
    // Set before ApplyAll, because the player's item is looked up below and has to carry this
    // count.
    holdings = {{itemId, held}};
    ApplyAll();
    auto& detail = Make<ShopDeckBuildDetailPresenter>(UIType::Shop_DeckBuildDetail);
    auto tItem = Vantor::PlayerDataManager::PlayerDataSet()->GetItem(itemId);
    // The price is handed in directly, so a test can choose any amount without a row in
    // deckPrices.
    detail.Setup(DeckBuildModel::Build(master->GetDeckBuild(10)), master->GetItem(itemId), tItem, price, 100);
    EXPECT_TRUE(host.RunUntil([&] { return detail.view() != nullptr; }));
    EXPECT_TRUE(IdleIn(detail));
    return detail;
  }
  void Buy(ShopDeckBuildDetailPresenter& detail) {
    detail.view()->OnPressDecide();
    // A fixed number of frames, not a wait for one screen, since the press may end in a consent,
    // an offer, a toast or the crystal dialog.
    host.Frames(3);
  }
};

TEST(ShopDeckBuildDetail, RarityRowsCountCopiesAndHideEmptyRarities) {
  DetailWorld w;
  // A sleeve goes to the set reward widget and not to the card total, which stays at 3 + 1 + 2 =
  // 6.
  w.deckContents.push_back(DeckContent(10, RewardType::SLEEVE, 5, 1));
  auto& detail = w.Open(kCrystal, 10, 10);
  Vantor::ShopDeckBuildDetailViewItem& item = *detail.view()->m_ViewItem;
  EXPECT_EQ(item.m_CardListTitle->text(), "6枚");
  for (const auto& rare : item.m_EncloseItem->m_RareItemList) {
    // Rarities without cards keep their entry in the list and are only switched off, so the loop
    // checks the hidden ones too.
    const bool shown = rare->sceneObject().activeSelf();
    if (rare->m_RareType == Vantor::RareType::RARE) {
      EXPECT_TRUE(shown);
      // Copies and rows are counted apart: 3 copies of card 1 plus 1 of card 2 give ×4, shown in
      // two rows.
      EXPECT_EQ(rare->m_CardNum->text(), "×4");
      EXPECT_EQ(rare->rows.size(), 2u);
    } else if (rare->m_RareType == Vantor::RareType::COMMON) {
      EXPECT_TRUE(shown);
      EXPECT_EQ(rare->m_CardNum->text(), "×2");
    } else {
      EXPECT_FALSE(shown);
    }
  }
  ASSERT_TRUE(item.m_SetRewardItem->sceneObject().activeSelf());
  ASSERT_EQ(item.m_SetRewardItem->rows.size(), 1u);
  EXPECT_TRUE(item.m_SetRewardItem->rows[0]->m_SleeveArea->activeSelf());
  EXPECT_FALSE(item.m_SetRewardItem->rows[0]->m_UserIconArea->activeSelf());
}

TEST(ShopDeckBuildDetail, ADeckWithoutSetRewardsHidesTheirWidget) {
  DetailWorld w;
  // The deck has nothing but CARD rows here, so its set reward list is empty.
  auto& detail = w.Open(kCrystal, 10, 10);
  EXPECT_FALSE(detail.view()->m_ViewItem->m_SetRewardItem->sceneObject().activeSelf());
}

TEST(ShopDeckBuildDetail, HoldingExactlyThePriceOpensTheConsentWithNothingLeftAfter) {
  DetailWorld w;
  // Listing the type makes the factory build a live screen, whose view the test can read and
  // press.
  w.ui->factoryTypes = {UIType::Shop_BuyDeckBuildConfirm};
  // The boundary case: 300 held against a price of 300 is enough, and the consent shows 300 - 300
  // = 0 left.
  auto& detail = w.Open(kCrystal, 300, 300);
  w.Buy(detail);
  auto* confirm = w.Screen<Vantor::ShopBuyDeckBuildConfirmPresenter>(UIType::Shop_BuyDeckBuildConfirm);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->view()->m_Description->text(), "deck10を購入");
  EXPECT_EQ(confirm->view()->m_PreAmount->text(), "前300");
  EXPECT_EQ(confirm->view()->m_AfterAmount->text(), "後0");
  // Cancelling sends nothing and goes back to waiting.
  confirm->view()->OnPressCancel();
  EXPECT_TRUE(w.IdleIn(detail));
  EXPECT_FALSE(detail.connectionStateBase);
}

TEST(ShopDeckBuildDetail, TicketsShortOpenTheVisibleTicketOfferElseTheToastNamesTheTicket) {
  // Both rounds hold 1 ticket against a price of 2; they differ only in whether the player has
  // opened offers.
  for (bool offerVisible : {true, false}) {
    DetailWorld w;
    w.ui->factoryTypes = {UIType::Shop_OneTimeInformation};
    w.offers = {Offer(7, 0), Offer(8, 0)};
    w.offerPrices = {OfferPrice(70, 7, kCrystal, 10), OfferPrice(80, 8, kCrystal, 10)};
    // Offer 7 gives crystals and offer 8 the ticket, so landing on 8 shows that the offer is
    // picked by its contents and not by its place in the list.
    w.offerContents = {OfferContent(7, RewardType::ITEM, kCrystal, 1), OfferContent(8, RewardType::ITEM, kStarterTicket, 1)};
    if (offerVisible) w.opened = {Opened(7, kNow - 10), Opened(8, kNow - 10)};
    auto& detail = w.Open(kStarterTicket, 2, 1);
    w.Buy(detail);
    if (offerVisible) {
      auto* info = w.Screen<Vantor::ShopOneTimeInformationPresenter>(UIType::Shop_OneTimeInformation);
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(info->oneTimeShopId, 8);
      // The tickets bought there count at once.
      auto players = Vantor::PlayerDataManager::PlayerDataSet();
      // The list is swapped while the offer screen is still open. The detail takes up the new
      // count, 1 becoming 3, once that screen has answered.
      players->t_item_list = std::vector<std::shared_ptr<PlayerData::TItem>>{
          std::make_shared<PlayerData::TItem>(PlayerData::TItem{.m_item_id = kStarterTicket, .num = 3})};
      players->Setup();
      HomeUIController::Answer(*info);
      EXPECT_TRUE(w.IdleIn(detail));
      EXPECT_EQ(detail.viewModel.itemNum, 3);
    } else {
      EXPECT_EQ(w.ui->Count(UIType::Shop_OneTimeInformation), 0);
      // The ticket's name fills the {0} of the not-enough description.
      EXPECT_EQ(w.ToastText(), "スターターが足りません");
      EXPECT_TRUE(w.IdleIn(detail));
    }
  }
}

TEST(ShopDeckBuildDetail, CrystalsShortOpenTheNotEnoughCrystalsDialog) {
  DetailWorld w;
  // One crystal short: 299 held against 300.
  auto& detail = w.Open(kCrystal, 300, 299);
  w.Buy(detail);
  EXPECT_EQ(w.ui->Count(UIType::Shop_CrystalLack), 1);
  EXPECT_EQ(w.ui->Count(UIType::Shop_BuyDeckBuildConfirm), 0);
  // Closing the dialog has to bring the detail back to its idle state, ready for another press.
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_CrystalLack));
  EXPECT_TRUE(w.IdleIn(detail));
}

TEST(ShopDeckBuildAcquisition, LeavesForTheCardListOrTheDeckEditorAndOpensTheProfileAbove) {
  // Pairs each press handler with the sequence it should ask for; a further exit only needs
  // another row.
  const struct {
    void (Vantor::ShopDeckBuildAcquisitionView::*press)();
    Vantor::SequenceType target;
  } cases[] = {{&Vantor::ShopDeckBuildAcquisitionView::OnPressCardList, Vantor::SequenceType::CardList},
               {&Vantor::ShopDeckBuildAcquisitionView::OnPressDeckList, Vantor::SequenceType::DeckEdit}};
  for (const auto& c : cases) {
    // A new world for each row, so the sequence change requested by one press can't be mistaken
    // for that of the next.
    DetailWorld w;
    w.ApplyAll();
    auto& screen = w.Make<Vantor::ShopDeckBuildAcquisitionPresenter>(UIType::Shop_DeckBuildAcquisition);
    screen.Setup(DeckBuildModel::Build(w.master->GetDeckBuild(10)));
    ASSERT_TRUE(w.host.RunUntil([&] { return screen.view() != nullptr; }));
    ASSERT_TRUE(w.IdleIn(screen));
    (screen.view()->*c.press)();
    w.host.Frames(2);
    ASSERT_TRUE(w.Change());
    EXPECT_EQ(w.Change()->nextSequenceType, c.target);
    EXPECT_FALSE(w.Change()->force);
  }
  DetailWorld w;
  w.ApplyAll();
  auto& screen = w.Make<Vantor::ShopDeckBuildAcquisitionPresenter>(UIType::Shop_DeckBuildAcquisition);
  screen.Setup(DeckBuildModel::Build(w.master->GetDeckBuild(10)));
  ASSERT_TRUE(w.host.RunUntil([&] { return screen.view() != nullptr; }));
  screen.view()->OnPressProfile();
  // State 2 is where the screen stays while the profile is open; the answer below returns it to
  // state 0.
  ASSERT_TRUE(w.IdleIn(screen, 2));
  ASSERT_EQ(w.ui->Count(UIType::Menu_Profile), 1);
  HomeUIController::Answer(*w.ui->Last(UIType::Menu_Profile));
  EXPECT_TRUE(w.IdleIn(screen));
  // The profile lies over this screen, so unlike the two exits above it requests no sequence
  // change.
  EXPECT_FALSE(w.Change());
  // The code copy only toasts.
  screen.view()->m_ViewItem->OnPressCopyDeckId();
  w.host.Frames(2);
  // Deck(10, 1) has the deck_id D10, and the copied code is the model's deck code with the M in
  // front.
  EXPECT_EQ(plat::device::Clipboard::GetText(), "MD10");
  EXPECT_EQ(w.ToastText(), "コピーしました");
  // The toast doesn't block: the screen is still in its idle state while it shows.
  EXPECT_TRUE(screen.selectState()->IsState(0));
  HomeUIController::Answer(*w.ui->Last(UIType::Toast));
  // The deck check opens the deck contents of the product.
  screen.view()->m_ViewItem->OnPressCardList();
  w.host.Frames(2);
  // The view item's card list press opens a screen, whereas the view's handler of the same name in
  // the table above leaves for the card list sequence.
  EXPECT_EQ(w.ui->Count(UIType::Deck_Contents), 1);
}

}  // namespace
