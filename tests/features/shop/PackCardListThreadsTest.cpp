/*
 * Tests the pack's card list screen against a peer that serves the pack's card ids. The screen
 * fetches the ids, joins them with the master cards and the player's holdings, and shows the
 * visible ones in the order served, while hidden cards still count in the totals and in the
 * detail's paging. In these tests select state 1 means the list is ready and state 2 that a card's
 * detail is open. The peer's answer is set before the screen's Setup, as the fetch starts from
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GachaPeerWorld.h"
#include "PackWorld.h"
#include "features/deck/DeckScreens.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/shop/ShopPackContents.h"
#include "platform/engine/ui/ScrollRect.h"

namespace {

using namespace pack_test;
using home_test::HomeUIController;
using Vantor::RareType;
using Vantor::UIType;
using Display = Vantor::ConstDefines::CardDisplayType;

TEST(ShopPackCardList, HiddenCardsCountInBothNumbersAndAnotherPrintingCountsAsOwned) {
  shop_test::GachaPeerWorldOf<PackWorld> w;
  auto hidden = PackCard(2, RareType::COMMON);
  hidden->is_display = 0;
  // Card 3 shares its image with card 9, which the player owns; card 4 is owned in no printing.
  w.cards = {PackCard(1, RareType::COMMON), hidden, PackCard(3, RareType::RARE, 900), PackCard(9, RareType::RARE, 900),
             PackCard(4, RareType::COMMON)};
  // Card 9 is owned but is not in the pack; it matters only through the image it shares with card
  // 3.
  w.ownedCards = {{1, 1}, {2, 2}, {9, 1}};
  w.gachas = {PackGacha(7)};
  w.Apply();
  api_peer::GachaApiState state;
  // The pack is served as 4, 3, 2, 1, unlike the order of the master rows, so the test can tell
  // which order the list follows.
  state.cardLists[7] = {4, 3, 2, 1};
  w.api.SetGachaApiState(state);

  auto list = Vantor::MakeNode<Vantor::ShopPackCardListPresenter>(*w.ui, nullptr, Vantor::UISetting{});
  list->SetUiType(UIType::Shop_CardList);
  list->Setup(7);
  ASSERT_TRUE(w.RunUntil([&] { return list->selectState() && list->selectState()->IsState(1); }));
  Vantor::ShopPackCardListView& view = *list->view();
  EXPECT_TRUE(view.m_OwnedCount->activeSelf());
  // Owned are 1, hidden 2, and 3 through card 9, which makes 3 of the pack's 4 cards; card 4 is
  // the one missing.
  EXPECT_EQ(view.m_CurrentText->text(), "3");
  EXPECT_EQ(view.m_MaxText->text(), "4");
  std::vector<int32_t> shown;
  std::vector<bool> owned;
  for (const auto& card : view.shown()) {
    shown.push_back(card.mCard->id);
    owned.push_back(card.hasCard);
  }
  // Hidden card 2 drops out of the cells while the others keep the served order.
  EXPECT_EQ(shown, (std::vector<int32_t>{4, 3, 1}));
  EXPECT_EQ(owned, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(list->cards.size(), 4u);  // the detail moves through the hidden card too
}

// Thirty cards (card 115 hidden), answered by the server in an order of its own; the player owns cards 120 and 101.
struct ListWorld : shop_test::GachaPeerWorldOf<PackWorld> {
  ListWorld() {
    for (int32_t id = 101; id <= 130; ++id) cards.push_back(PackCard(id, RareType::COMMON));
    // Ids start at 101, so index 14 is card 115.
    cards[14]->is_display = 0;
    ownedCards = {{120, 1}, {101, 2}};
    auto gacha = PackGacha(7);
    // This sleeve id has to reach every entry of the list.
    gacha->normal_sleeve_id = 5;
    gachas = {gacha};
    Apply();
    // Served from 130 down to 101, the reverse of the master rows.
    for (int32_t id = 130; id >= 101; --id) serverOrder.push_back(id);
    api_peer::GachaApiState state;
    state.cardLists[7] = serverOrder;
    api.SetGachaApiState(state);
  }
  Vantor::ShopPackCardListPresenter& Open() {
    auto made = Vantor::MakeNode<Vantor::ShopPackCardListPresenter>(*ui, nullptr, Vantor::UISetting{});
    made->SetUiType(UIType::Shop_CardList);
    list = Vantor::NodeRef<Vantor::ShopPackCardListPresenter>(made.get());
    // Listening starts before Setup, so a close that comes early is counted too. The count shows a
    // double close, and the last answer is kept for inspection.
    made->onClose().AddListener([this](const Vantor::UIAnswerPtr& answer) {
      ++closes;
      closeAnswer = answer;
    });
    made->Setup(7);
    return *made;
  }
  // The ref is checked first because it can be empty, before Open or once the screen has gone.
  bool ListAt(int state) {
    return RunUntil([&] { return list && list->selectState() && list->selectState()->IsState(state); });
  }

  std::vector<int32_t> serverOrder;
  Vantor::NodeRef<Vantor::ShopPackCardListPresenter> list;
  int closes = 0;
  Vantor::UIAnswerPtr closeAnswer;
};

TEST(ShopPackCardList, TheListShowsThePacksCardsInServerOrderAndAPressedCardsDetailComesBackToTheSameScroll) {
  ListWorld w;
  // The detail needs both its layouts registered and its type listed with the ui, so that a real
  // presenter opens and its models can be read.
  Vantor::RegisterDeckScreens();
  w.ui->factoryTypes.push_back(UIType::Card_Detail);
  auto& list = w.Open();
  ASSERT_TRUE(w.ListAt(1));
  Vantor::CardListScrollView& cells = *list.view()->m_CardListScrollView;
  ASSERT_TRUE(cells.dataList());
  std::vector<int32_t> shown;
  std::vector<int32_t> owned;
  for (const auto& entry : *cells.dataList()) {
    shown.push_back(entry.card->id);
    if (entry.hasCard) owned.push_back(entry.card->id);
    // Expected to be 1 for card 101 as well, although the player holds two of it: the entry does
    // not carry the owned count.
    EXPECT_EQ(entry.num, 1);
    EXPECT_EQ(entry.sleeveId, 5);
    EXPECT_EQ(entry.cardListDisplayType, Display::Type_10);
    EXPECT_EQ(entry.cardDetailDisplayType, Display::Type_11);
  }
  std::vector<int32_t> expected = w.serverOrder;
  std::erase(expected, 115);
  EXPECT_EQ(shown, expected);
  // Owned cards also come in served order, so 120 stands before 101.
  EXPECT_EQ(owned, (std::vector<int32_t>{120, 101}));
  EXPECT_EQ(list.view()->m_CurrentText->text(), "2");
  // The total is 30 with hidden card 115 included, although the list has 29 entries.
  EXPECT_EQ(list.view()->m_MaxText->text(), "30");

  // Scrolled half-way, a card on screen pressed.
  auto* scroll = cells.sceneObject().GetComponent<eng::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  scroll->SetVerticalNormalizedPosition(0.5f);
  w.host.Frames(3);
  // The offset is taken before the press, to compare with once the detail has closed.
  const eng::Vector2 at = scroll->content->anchoredPosition();
  ASSERT_GT(at.y, 1.0f) << "the fixture's list must scroll";
  Vantor::CardListScrollViewItem* pressed = nullptr;
  // The loop does not stop at the first match, so the last active one is pressed. Ids below 118
  // come after the first thirteen cards (130 to 118), which keeps the choice away from the top of
  // the list.
  for (const auto& item : cells.items())
    if (item->sceneObject().activeSelf() && item->data().card && item->data().card->id < 118) pressed = item.get();
  ASSERT_NE(pressed, nullptr);
  // The id is copied before the press, since the cell is pooled and its data need not stay the
  // same.
  const int32_t pressedId = pressed->data().card->id;
  pressed->OnPressItem();
  ASSERT_TRUE(w.ListAt(2));
  auto* detail = w.ui->Last<Vantor::CardDetailPresenter>(UIType::Card_Detail);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->place, Vantor::ConstDefines::CardDetailPlace::PACK_CARDS);
  ASSERT_TRUE(detail->model);
  EXPECT_EQ(detail->model->cardId, pressedId);
  EXPECT_EQ(detail->model->num, 1);
  EXPECT_EQ(detail->model->cardDisplayType, Display::Type_11);
  // The detail pages through every card of the pack, the hidden one too, in the server's order.
  std::vector<int32_t> paged;
  for (const auto& model : detail->models) {
    paged.push_back(model->cardId);
    EXPECT_EQ(model->num, 1);
    EXPECT_EQ(model->cardDisplayType, Display::Type_11);
    EXPECT_FALSE(model->isGrayScale);
  }
  EXPECT_EQ(paged, w.serverOrder);

  HomeUIController::Answer(*detail);
  ASSERT_TRUE(w.ListAt(1));
  w.host.Frames(3);
  // Half a unit of tolerance absorbs rounding in the restored position.
  EXPECT_NEAR(scroll->content->anchoredPosition().y, at.y, 0.5f);
  EXPECT_EQ(shown.size(), cells.dataList()->size());
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 1);
  EXPECT_EQ(w.closes, 0);
}

// A list whose cards are no list fails the request: its dialog, then the list closes with no answer, shows nothing
// and opens no detail.
TEST(ShopPackCardList, AFailedListClosesTheScreenWithoutAnAnswer) {
  ListWorld w;
  // A string stands where the list of ids belongs, so the answer arrives but cannot be read as a
  // list.
  w.api.SetResult("gacha/product", {{"card_ids", "seven"}});
  w.Open();
  // Waits for the dialog or a close, so a screen that closes without a dialog fails at the next
  // check instead of using up the wait.
  ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr || w.closes > 0; }));
  ASSERT_NE(w.Dialog(), nullptr);
  ASSERT_TRUE(w.Dialog()->model);
  EXPECT_EQ(w.Dialog()->model->messageLabel, "リスト失敗");
  EXPECT_EQ(w.closes, 0);
  HomeUIController::Answer(*w.Dialog());
  ASSERT_TRUE(w.RunUntil([&] { return w.closes > 0; }));
  EXPECT_EQ(w.closes, 1);
  // No answer of its own: the screen's plain close.
  EXPECT_NE(dynamic_cast<const Vantor::UIAnswer::CloseOneSelf*>(w.closeAnswer.get()), nullptr);
  // The screen may already be gone after closing; if it still exists, it must hold neither fetched
  // data nor cards.
  if (w.list) {
    EXPECT_FALSE(w.list->fetchGachaProductData);
    EXPECT_TRUE(w.list->cards.empty());
  }
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 0);
}

}  // namespace
