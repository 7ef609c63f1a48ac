#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GachaPeerWorld.h"
#include "PackWorld.h"
#include "features/shop/ShopPackContents.h"

namespace {

using namespace pack_test;
using Vantor::RareType;
using Vantor::UIType;

TEST(ShopPackCardList, HiddenCardsCountInBothNumbersAndAnotherPrintingCountsAsOwned) {
  shop_test::GachaPeerWorldOf<PackWorld> w;
  auto hidden = PackCard(2, RareType::COMMON);
  hidden->is_display = 0;
  // Card 3 shares its image with card 9, which the player owns; card 4 is owned in no printing.
  w.cards = {PackCard(1, RareType::COMMON), hidden, PackCard(3, RareType::RARE, 900), PackCard(9, RareType::RARE, 900),
             PackCard(4, RareType::COMMON)};
  w.ownedCards = {{1, 1}, {2, 2}, {9, 1}};
  w.gachas = {PackGacha(7)};
  w.Apply();
  api_peer::GachaApiState state;
  state.cardLists[7] = {4, 3, 2, 1};
  w.api.SetGachaApiState(state);

  auto list = Vantor::MakeNode<Vantor::ShopPackCardListPresenter>(*w.ui, nullptr, Vantor::UISetting{});
  list->SetUiType(UIType::Shop_CardList);
  list->Setup(7);
  ASSERT_TRUE(w.RunUntil([&] { return list->selectState() && list->selectState()->IsState(1); }));
  Vantor::ShopPackCardListView& view = *list->view();
  EXPECT_TRUE(view.m_OwnedCount->activeSelf());
  EXPECT_EQ(view.m_CurrentText->text(), "3");
  EXPECT_EQ(view.m_MaxText->text(), "4");
  std::vector<int32_t> shown;
  std::vector<bool> owned;
  for (const auto& card : view.shown()) {
    shown.push_back(card.mCard->id);
    owned.push_back(card.hasCard);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{4, 3, 1}));
  EXPECT_EQ(owned, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(list->cards.size(), 4u);  // the detail moves through the hidden card too
}

}  // namespace
