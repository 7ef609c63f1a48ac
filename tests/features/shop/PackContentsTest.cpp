/*
 * Covers the pack panel with its three buttons and the pickup screen opened from it. ContentsWorld
 * applies master rows in which one pack has pickups and the other does not; Panel and Pickups
 * build a presenter, set it up and keep a ref that PanelAt and PickupAt poll. For the panel, state
 * 0 is idle and 1, 2 and 3 stand for the open card list, rates page and pickups; for the pickup
 * screen, 0 is waiting and 1 is the open detail. Presses go through the views, so a test has to
 * reach state 0 first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "features/deck/DeckScreens.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/shop/ShopPackContents.h"
#include "features/shop/ShopPackLayouts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "PackWorld.h"

namespace {

using namespace pack_test;
using home_test::HomeUIController;
using Vantor::RareType;
using Vantor::UIType;
using Display = Vantor::ConstDefines::CardDisplayType;
using Place = Vantor::ConstDefines::CardDetailPlace;

// Gacha 7 with pickup group 70 (cards 12, 11, 13 in row order; a row naming no card is left out) and gacha 8
// with a pickup group that has no rows.
struct ContentsWorld : PackWorld {
  ContentsWorld() {
    auto withPickups = PackGacha(7);
    withPickups->pickup_group_id = 70;
    auto without = PackGacha(8);
    without->pickup_group_id = 80;
    gachas = {withPickups, without};
    cards = {PackCard(11, RareType::RARE), PackCard(12, RareType::LEGENDARY), PackCard(13, RareType::COMMON)};
    // Row 2 names card 999, which has no master row, and row 5 belongs to group 71. Group 70 is
    // thus left with 12, 11, 13, an order that sorting by card id would not give.
    pickups = {PackPickup(1, 70, 12, "first"), PackPickup(2, 70, 999, "no such card"), PackPickup(3, 70, 11, "second"),
               PackPickup(4, 70, 13, "third"), PackPickup(5, 71, 13, "another group")};
    Apply();
  }

  // The world keeps its own ref because PanelAt polls through it, after this call has returned.
  Vantor::ShopExpansionPackagePresenter& Panel(int32_t id) {
    auto made = Vantor::MakeNode<Vantor::ShopExpansionPackagePresenter>(*ui, nullptr, Vantor::UISetting{});
    made->SetUiType(UIType::Shop_ExpansionPackage);
    made->Setup(id);
    panel = Vantor::NodeRef<Vantor::ShopExpansionPackagePresenter>(made.get());
    return *made;
  }
  // Polls through null checks, as the select state need not exist right after Setup.
  bool PanelAt(int state) {
    return host.RunUntil([&] { return panel && panel->selectState() && panel->selectState()->IsState(state); });
  }

  // Skips the panel and hands the cards straight to the screen, so a test can pick any list, even
  // one that no pickup group describes.
  Vantor::ShopPickupCardPresenter& Pickups(std::vector<Vantor::PickupCard> shown) {
    auto made = Vantor::MakeNode<Vantor::ShopPickupCardPresenter>(*ui, nullptr, Vantor::UISetting{});
    made->SetUiType(UIType::Shop_PickupCards);
    made->Setup(std::move(shown));
    pickup = Vantor::NodeRef<Vantor::ShopPickupCardPresenter>(made.get());
    return *made;
  }
  bool PickupAt(int state) {
    return host.RunUntil([&] { return pickup && pickup->selectState() && pickup->selectState()->IsState(state); });
  }
  // Each description is built from the id, card 12 giving "about 12", so a text shown for the
  // wrong card is noticed. The cards come from master, so Apply() must have run.
  std::vector<Vantor::PickupCard> PickupsOf(std::vector<int32_t> ids) const {
    std::vector<Vantor::PickupCard> out;
    for (int32_t id : ids) out.push_back({master->GetCard(id), "about " + std::to_string(id)});
    return out;
  }

  Vantor::NodeRef<Vantor::ShopExpansionPackagePresenter> panel;
  Vantor::NodeRef<Vantor::ShopPickupCardPresenter> pickup;
};

// A missing list and an empty one both give an empty result, so a caller who cares must check
// has_value() itself. An entry without a card shows up as 0 instead of being dropped.
std::vector<int32_t> IdsOf(const std::optional<std::vector<Vantor::PickupCard>>& cards) {
  std::vector<int32_t> ids;
  if (cards)
    for (const auto& c : *cards) ids.push_back(c.card ? c.card->id : 0);
  return ids;
}

// The selected marker of each pooled item, in list order.
std::vector<bool> Markers(Vantor::ShopPickupCardView& view) {
  // Inactive items are not filtered out, so the result has one value per pooled item, and
  // comparing it also checks the pool's size.
  std::vector<bool> out;
  for (const auto& item : view.m_ScrollView->items()) out.push_back(item->m_SelectedMarker->activeSelf());
  return out;
}

TEST(ShopExpansionPackage, ThePickupsComeInRowOrderAndTheButtonComesBackOnlyForAPackThatHasThem) {
  // Each id gets a fresh world, so nothing from the pack with pickups can leak into the one
  // without.
  for (const int32_t id : {7, 8}) {
    SCOPED_TRACE(id);
    ContentsWorld w;
    // The label texts are in place before the panel is made, as the labels are read as soon as it
    // is idle.
    w.texts->texts = {{"CardShop_CardListButton", "list"}, {"CardShop_GachaRateButton", "rates"},
                      {"CardShop_PickupCardButton", "pickups"}};
    auto& panel = w.Panel(id);
    ASSERT_TRUE(w.PanelAt(0));
    auto& view = *panel.view();
    EXPECT_EQ(view.m_CardListButton->m_Label->text(), "list");
    EXPECT_EQ(view.m_RateButton->m_Label->text(), "rates");
    EXPECT_EQ(view.m_RecommendButton->m_Label->text(), "pickups");
    // The button's visibility is checked two frames after idle, so that it has settled by then.
    w.host.Frames(2);
    if (id == 7) {
      EXPECT_EQ(IdsOf(panel.pickupCards), (std::vector<int32_t>{12, 11, 13}));
      EXPECT_EQ(panel.pickupCards->front().description, "first");
      EXPECT_TRUE(view.m_RecommendButton->sceneObject().activeSelf());
    } else {
      // A group without rows leaves the optional unset, not set to an empty list.
      EXPECT_FALSE(panel.pickupCards.has_value());
      EXPECT_FALSE(view.m_RecommendButton->sceneObject().activeSelf());
    }
  }
}

// Any pack's panel loads from the one builder, not only the packs registered at start.
TEST(ShopExpansionPackage, APackOfAnyIdGetsItsPanel) {
  ContentsWorld w;
  auto gacha = PackGacha(42);
  // The world's constructor has already applied its rows, so the added pack needs a second
  // Apply().
  w.gachas.push_back(gacha);
  w.Apply();
  auto& panel = w.Panel(42);
  ASSERT_TRUE(w.PanelAt(0));
  ASSERT_NE(panel.view(), nullptr);
  // The registry must now know the path for pack 42, an id that the world's own rows do not
  // include.
  EXPECT_TRUE(eng::Engine::Current().Service<eng::PrefabRegistry>().Contains(Vantor::PathUtility::GetExpansionPrefab(42)));
}

// Idle -> card list -> idle -> rates -> idle -> pickups -> idle; each screen opened once per press, the press
// taken once, and the panel back to idle on any answer.
TEST(ShopExpansionPackage, EachButtonOpensItsScreenOnceAndTheAnswerBringsThePanelBack) {
  ContentsWorld w;
  w.ui->realWebView = true;
  // The rates button opens a real web view here, so its layouts must be registered before the
  // press.
  Vantor::RegisterWebViewLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  w.ui->factoryTypes.push_back(UIType::Shop_PickupCards);
  auto& panel = w.Panel(7);
  ASSERT_TRUE(w.PanelAt(0));
  auto& view = *panel.view();

  view.OnPressDisplayCards();
  ASSERT_TRUE(w.PanelAt(1));
  // The extra frames would reveal a second card list if the press were taken twice.
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Shop_CardList), 1);
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_CardList));
  ASSERT_TRUE(w.PanelAt(0));

  view.OnPressDisplayRate();
  ASSERT_TRUE(w.PanelAt(2));
  auto* web = w.ui->Last<Vantor::WebViewPresenter>(UIType::WebView);
  ASSERT_NE(web, nullptr);
  // rfind with position 0 matches at the start alone, so this is a prefix check: the page's
  // address may carry more after the pack's part.
  EXPECT_EQ(web->url().rfind(Vantor::WebViewUtility::GetGachaURL(7), 0), 0u) << web->url();
  EXPECT_EQ(web->uiPath(), Vantor::WebViewUtility::GetUIPath(Vantor::WebViewUIType::GachaRate));
  // This answer is of another kind than the bare ones given to the other two screens; the panel
  // must return to idle all the same.
  HomeUIController::Answer(*web, std::make_shared<Vantor::UIAnswer::Default>());
  ASSERT_TRUE(w.PanelAt(0));

  view.OnPressRecommend();
  ASSERT_TRUE(w.PanelAt(3));
  auto* pickups = w.ui->Last<Vantor::ShopPickupCardPresenter>(UIType::Shop_PickupCards);
  ASSERT_NE(pickups, nullptr);
  std::vector<int32_t> given;
  for (const auto& c : pickups->pickupCards) given.push_back(c.card->id);
  EXPECT_EQ(given, (std::vector<int32_t>{12, 11, 13}));
  HomeUIController::Answer(*pickups);
  ASSERT_TRUE(w.PanelAt(0));
  w.host.Frames(3);
  // The full history shows three screens in press order, with nothing opened twice or in between.
  EXPECT_EQ(w.ui->Opened(), (std::vector<UIType>{UIType::Shop_CardList, UIType::WebView, UIType::Shop_PickupCards}));
}

TEST(ShopExpansionPackage, APickupPressOnAPackWithoutPickupsOpensNothing) {
  ContentsWorld w;
  auto& panel = w.Panel(8);
  ASSERT_TRUE(w.PanelAt(0));
  // The handler is called directly, since this pack's button is hidden; the presenter itself has
  // to ignore the press.
  panel.view()->OnPressRecommend();
  w.host.Frames(5);
  EXPECT_TRUE(panel.selectState()->IsState(0));
  EXPECT_EQ(w.ui->Count(UIType::Shop_PickupCards), 0);
  // The panel still answers the next press.
  panel.view()->OnPressDisplayCards();
  ASSERT_TRUE(w.PanelAt(1));
}

TEST(ShopPickupCards, APressedItemBecomesTheBigCardAndTheOnlyMarkedOne) {
  ContentsWorld w;
  w.texts->texts = {{"CardShop_PickupCardDetailButton", "detail"}, {"CardShop_CardListCloseButton", "close"}};
  auto& screen = w.Pickups(w.PickupsOf({12, 11, 13}));
  ASSERT_TRUE(w.PickupAt(0));
  auto& view = *screen.view();
  EXPECT_EQ(view.m_DetailButton->m_Label->text(), "detail");
  EXPECT_EQ(view.m_CloseButton->m_Label->text(), "close");
  ASSERT_EQ(view.m_ScrollView->items().size(), 3u);
  // The first pickup is selected from the start, without any press.
  EXPECT_EQ(Markers(view), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(view.m_CardName->text(), "card12");
  EXPECT_EQ(view.m_Description->text(), "about 12");
  // The card face arrives some frames after the screen is ready, so it is awaited before its model
  // is read.
  ASSERT_TRUE(w.host.RunUntil([&] { return view.cardPrefab().entity() != nullptr; }));
  Vantor::CardView& big = *view.cardPrefab().entity();
  EXPECT_EQ(big.model().card->GetId(), 12);
  EXPECT_EQ(big.place(), Place::SHOP);
  EXPECT_EQ(big.model().size, Display::Type_01);
  EXPECT_EQ(big.model().num, 1);
  EXPECT_TRUE(big.model().ignoreCardBack);
  // The list's small cards.
  auto& third = *view.m_ScrollView->items()[2];
  ASSERT_TRUE(w.host.RunUntil([&] { return third.cardPrefab().entity() != nullptr; }));
  EXPECT_EQ(third.cardPrefab().entity()->model().card->GetId(), 13);
  // The small cards differ from the big one in size and in count: Type_06 with 0 here, Type_01
  // with 1 above.
  EXPECT_EQ(third.cardPrefab().entity()->model().size, Display::Type_06);
  EXPECT_EQ(third.cardPrefab().entity()->model().num, 0);

  // A tap lands on the small card's own button.
  third.cardPrefab().entity()->OnPressCard();
  // The press on the small card must reach its list item: the mark moves from index 0 to 2, and
  // name, text and model follow at once.
  EXPECT_EQ(Markers(view), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(screen.viewModel->selectIndex, 2);
  EXPECT_EQ(screen.viewModel->pickupCard.card->id, 13);
  EXPECT_EQ(view.m_CardName->text(), "card13");
  EXPECT_EQ(view.m_Description->text(), "about 13");
  // The big face may still show card 12 for some frames, so the poll waits for id 13 and not
  // merely for a card to be present.
  ASSERT_TRUE(w.host.RunUntil([&] {
    Vantor::CardView* face = view.cardPrefab().entity();
    return face && face->model().card && face->model().card->GetId() == 13;
  }));
  EXPECT_EQ(view.cardPrefab().entity()->model().size, Display::Type_01);

  // Presses the item itself this time, not the card inside it; both ways must select.
  view.m_ScrollView->items()[1]->OnPressItem();
  EXPECT_EQ(Markers(view), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(screen.viewModel->selectIndex, 1);
  EXPECT_EQ(view.m_CardName->text(), "card11");
}

TEST(ShopPickupCards, ASinglePickupStaysSelectedWhenPressedAgain) {
  ContentsWorld w;
  auto& screen = w.Pickups(w.PickupsOf({11}));
  ASSERT_TRUE(w.PickupAt(0));
  auto& view = *screen.view();
  EXPECT_EQ(Markers(view), (std::vector<bool>{true}));
  // Pressed twice, so a selection that toggled would be caught: neither press may clear the mark.
  view.m_ScrollView->items()[0]->OnPressItem();
  view.m_ScrollView->items()[0]->OnPressItem();
  EXPECT_EQ(Markers(view), (std::vector<bool>{true}));
  EXPECT_EQ(screen.viewModel->selectIndex, 0);
  EXPECT_EQ(view.m_CardName->text(), "card11");
}

// The detail opens for the shown pickup from the pickup place, once per press, and the screen waits again.
TEST(ShopPickupCards, TheDetailButtonOpensTheShownPickupsDetail) {
  ContentsWorld w;
  Vantor::RegisterDeckScreens();
  w.ui->factoryTypes.push_back(UIType::Card_Detail);
  auto& screen = w.Pickups(w.PickupsOf({12, 11}));
  ASSERT_TRUE(w.PickupAt(0));
  auto& view = *screen.view();
  // Selects index 1 first, so the detail must show card 11; a screen that took the first pickup
  // would open 12.
  view.m_ScrollView->items()[1]->OnPressItem();
  view.OnPressCardDetail();
  ASSERT_TRUE(w.PickupAt(1));
  auto* detail = w.ui->Last<Vantor::CardDetailPresenter>(UIType::Card_Detail);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->place, Place::PICKUP_CARD);
  ASSERT_TRUE(detail->model);
  EXPECT_EQ(detail->model->cardId, 11);
  EXPECT_EQ(detail->model->num, 1);
  // No list of models is passed, so this detail has nothing to page through, unlike one opened
  // from the pack's card list.
  EXPECT_TRUE(detail->models.empty());
  HomeUIController::Answer(*detail);
  ASSERT_TRUE(w.PickupAt(0));
  w.host.Frames(3);
  // The screen waits again after the answer, and the extra frames show that the old press does not
  // open a second detail.
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 1);
}

TEST(ShopPickupCards, TheSkillViewShowsWhatItIsGiven) {
  ContentsWorld w;
  auto& screen = w.Pickups(w.PickupsOf({12}));
  ASSERT_TRUE(w.PickupAt(0));
  Vantor::ShopPickupCardSkillView& skill = *screen.view()->m_SkillView;
  EXPECT_FALSE(skill.sceneObject().activeSelf());  // the screen leaves it as the layout has it
  // Setup is called on a view that is still inactive; the texts must be written even so.
  skill.Setup("Skill", "Fanfare", "Draw a card.");
  EXPECT_EQ(skill.m_TitleText->text(), "Skill");
  EXPECT_EQ(skill.m_SkillNameText->text(), "Fanfare");
  EXPECT_EQ(skill.m_DescriptionText->text(), "Draw a card.");
}

}  // namespace
