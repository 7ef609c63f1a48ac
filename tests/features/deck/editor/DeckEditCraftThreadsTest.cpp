/*
 * Drives the deck editor's card detail panel and its craft and disassembly parts inside the shared
 * FlowWorld. Each test opens an editor on a deck with the id kOwnDeck, presses cards through the
 * view's events and compares models, presenters and counts before and after. No craft request is
 * sent from here: the tests invoke onGenerateCard and onDisassemblyCard themselves. Where the
 * owned count is to change, SetOwned must run before that event, since the editor's new counts are
 * read from the player data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/editor/DeckEditFlowWorld.h"

namespace {

using namespace Vantor::EditorFlowTests;
using Vantor::CardDetailViewModel;
using Vantor::DeckEditPresenter;
using Vantor::DeckOrgData;
using Vantor::Org;
using Item = DeckEditPresenter::Item;

const DeckOrgData kZuzadaOnly{Org::ZUZADA, Org::NONE, Org::NONE};
// A ZUZADA card of which the player owns no copy here.
constexpr int32_t kUnowned = kZuzada + 14;

// The player's copies of `cardId` become `num`, as a craft or disassembly reply leaves them.
void SetOwned(int32_t cardId, int32_t num) {
  // Only rows already in t_card_list are rewritten. A card without a row stays without one, as
  // nothing is added here.
  auto set = Vantor::PlayerDataManager::GetPlayerDataSet();
  for (auto& row : *set->t_card_list)
    if (row->m_card_id == cardId) row->num = num;
  // Setup runs again after the rows change, just as it does when FlowWorld first fills the set.
  set->Setup();
}

struct CraftWorld : FlowWorld {
  DeckEditPresenter& OpenOn(const Rows& rows) {
    // This comes before Open, so the card list is built without kUnowned (1015) even though
    // FlowWorld starts with three copies of it.
    SetOwned(kUnowned, 0);
    DeckEditPresenter& e = Open(Mode::EDIT, Deck(kZuzadaOnly, rows, kOwnDeck, 7, "Old"));
    EXPECT_TRUE(UntilWaiting());
    // PressCard invokes events on the card list presenter, so waiting for the editor alone is not
    // enough: the list must also have its view.
    EXPECT_TRUE(Run([&] { return e.deckEditCardListPresenter && e.deckEditCardListPresenter->view(); }));
    return e;
  }
  // Presses the item of `cardId` on its side and waits for the editor to take it.
  void PressCard(DeckEditPresenter& e, int32_t cardId, bool deckSide) {
    // The same card has one item on the deck side and another on the list side. A failed ASSERT in
    // this helper leaves only the helper; the calling test goes on.
    Item item = deckSide ? e.deckEditViewModel()->GetDeckCard(cardId) : e.deckEditViewModel()->GetListCard(cardId);
    ASSERT_TRUE(item) << cardId;
    if (deckSide)
      e.view()->onPressDeckItemEvent.Invoke(item);
    else
      e.deckEditCardListPresenter->onPressDeckItemEvent.Invoke(item);
    // Both conditions are needed: the state may still be WaitSelect while the flag shows that the
    // press has not been taken yet.
    ASSERT_TRUE(Run([&] { return !e.flag.HasFlag(DeckEditPresenter::Flag::OnPressSimpleCardDetail) && InState(EditState::WaitSelect); }));
  }
  static eng::SceneObject& Panel(DeckEditPresenter& e) { return e.view()->m_DeckEditCardDetaillViewItem->sceneObject(); }
};

TEST(DeckEditCardDetail, TheSameCardTwiceHidesThePanelAThirdPressShowsItUnrebuiltAndTheOtherSideRebuildsIt) {
  CraftWorld w;
  DeckEditPresenter& e = w.OpenOn(Cards(kZuzada, 2, 2));
  EXPECT_FALSE(CraftWorld::Panel(e).activeSelf());
  w.PressCard(e, kZuzada, false);
  EXPECT_TRUE(CraftWorld::Panel(e).activeSelf());
  // Kept to tell reuse from a rebuild: later comparisons ask whether the editor still holds this
  // same model.
  const auto built = e.deckEditCardDetailModel;
  ASSERT_TRUE(built);
  EXPECT_EQ(built->place, Vantor::ConstDefines::CardDetailPlace::DECK_EDIT_CARDLIST);
  ASSERT_TRUE(e.cardGeneratePresenter);
  ASSERT_TRUE(e.cardDisassemblyPresenter);
  const auto* craft = e.cardGeneratePresenter.get();

  // Second press of the same card on the same side: the panel hides. The third press shows it
  // again with the model first built.
  w.PressCard(e, kZuzada, false);
  EXPECT_FALSE(CraftWorld::Panel(e).activeSelf());
  w.PressCard(e, kZuzada, false);
  EXPECT_TRUE(CraftWorld::Panel(e).activeSelf());
  EXPECT_EQ(e.deckEditCardDetailModel, built);

  // Same card, other side: the model is rebuilt, because its place changes from DECK_EDIT_CARDLIST
  // to DECK_EDIT_INDECK.
  w.PressCard(e, kZuzada, true);
  EXPECT_NE(e.deckEditCardDetailModel, built);
  EXPECT_EQ(e.deckEditCardDetailModel->place, Vantor::ConstDefines::CardDetailPlace::DECK_EDIT_INDECK);
  // The parts are made once and reloaded with the card pressed.
  w.PressCard(e, kZuzada + 1, false);
  EXPECT_EQ(e.cardGeneratePresenter.get(), craft);
  ASSERT_TRUE(e.cardGeneratePresenter->model);
  EXPECT_EQ(e.cardGeneratePresenter->model->cardId, kZuzada + 1);
}

TEST(DeckEditCardDetail, AFirstCraftedCopyBringsTheCardIntoTheOwnedListAndACountOfZeroChangesNothing) {
  CraftWorld w;
  // The deck may hold a card of which no copy is owned, so kUnowned is found on the deck side but
  // not in the card list.
  DeckEditPresenter& e = w.OpenOn(Join({Cards(kZuzada, 2, 2), Cards(kUnowned, 1, 1)}));
  ASSERT_FALSE(e.deckEditViewModel()->GetListCard(kUnowned));
  w.PressCard(e, kUnowned, true);
  ASSERT_TRUE(e.cardGeneratePresenter);
  // The address serves only for comparison: a different one later means that the card list was
  // made anew.
  const auto* page = e.deckEditCardListPresenter.get();
  const auto model = e.deckEditViewModel();
  const int32_t num = e.selectCellData()->num;

  // With a count of 0 neither the view model, the card list presenter nor the selected count is
  // replaced.
  e.cardGeneratePresenter->onGenerateCard.Invoke(kUnowned, 0);
  EXPECT_EQ(e.deckEditViewModel(), model);
  EXPECT_EQ(e.deckEditCardListPresenter.get(), page);
  EXPECT_EQ(e.selectCellData()->num, num);

  std::vector<int32_t> announced;
  // Subscribed after the zero-count call, so the list holds the announcements of the real craft
  // alone.
  auto notices = w.vm->subscription->OnChangeCardDetailAsObservable().Subscribe(
      [&](const Vantor::SubscriptionManager::CardDetail& m) { announced.push_back(m->cardId); });
  SetOwned(kUnowned, 1);
  e.cardGeneratePresenter->onGenerateCard.Invoke(kUnowned, 1);
  EXPECT_EQ(e.selectCellData()->num, num + 1);
  EXPECT_EQ(e.deckEditCardDetailModel->num, num + 1);
  ASSERT_TRUE(e.deckEditViewModel()->GetListCard(kUnowned));
  EXPECT_EQ(e.deckEditViewModel()->GetListCard(kUnowned)->num, 1);
  // The card was not listed before, so the list gains an item and its presenter is replaced
  // instead of refreshed.
  EXPECT_NE(e.deckEditCardListPresenter.get(), page);
  EXPECT_EQ(announced, std::vector<int32_t>{kUnowned});
  // The callback refers to the local vector, so it is detached before that vector goes away.
  notices.Dispose();
}

TEST(DeckEditCardDetail, DisassemblingTheDecksTwoCopiesTakesBothOutThoughOneIsStillOwned) {
  CraftWorld w;
  DeckEditPresenter& e = w.OpenOn(Cards(kZuzada, 2, 2));
  w.PressCard(e, kZuzada, false);
  ASSERT_TRUE(e.cardDisassemblyPresenter);
  const auto* page = e.deckEditCardListPresenter.get();
  SetOwned(kZuzada, 1);
  // Three copies were owned and two are taken apart, which leaves one. The deck loses the
  // disassembled number, 2 - 2 = 0; it is not merely cut down to the one copy still owned.
  e.cardDisassemblyPresenter->onDisassemblyCard.Invoke(kZuzada, 2);
  EXPECT_FALSE(e.deckEditViewModel()->GetDeckCard(kZuzada));
  for (const auto& row : e.selectDeckDetailViewModel->deckCards) EXPECT_NE(row->m_card_id, kZuzada);
  ASSERT_TRUE(e.deckEditViewModel()->GetListCard(kZuzada));
  EXPECT_EQ(e.deckEditViewModel()->GetListCard(kZuzada)->num, 1);
  // Still listed: the page is refreshed in place.
  EXPECT_EQ(e.deckEditCardListPresenter.get(), page);
  EXPECT_EQ(e.deckEditCardDetailModel->num, 1);
}

TEST(DeckEditCardDetail, TheDetailOpensOnTheSidesListAndAFlickMovesTheListToTheCardsPageOnlyWhenListed) {
  CraftWorld w;
  // The card list holds the 14 owned ZUZADA and 5 NEUTRAL cards, three pages; the deck one copy of all 15 ZUZADA.
  DeckEditPresenter& e = w.OpenOn(Join({Cards(kZuzada, 14, 1), Cards(kUnowned, 1, 1)}));
  w.PressCard(e, kZuzada, true);
  CardDetailViewModel pressed;
  // A default model is enough: the detail still opens on kZuzada, the card pressed before.
  e.view()->m_DeckEditCardDetaillViewItem->onPressCard.Invoke(pressed);
  auto* detail = w.UntilFront<Vantor::CardDetailPresenter>();
  ASSERT_TRUE(detail);
  // 14 + 1 = 15 cards, the deck's own list and not the 19 of the card list.
  ASSERT_EQ(detail->models.size(), 15u);
  EXPECT_EQ(detail->model->cardId, kZuzada);
  EXPECT_EQ(detail->place, Vantor::ConstDefines::CardDetailPlace::DECK_EDIT_INDECK);

  // A card missing from the list keeps the page.
  const int32_t page = e.deckEditViewModel()->currentPage;
  std::shared_ptr<CardDetailViewModel> missing;
  for (const auto& m : detail->models)
    if (m->cardId == kUnowned) missing = m;
  ASSERT_TRUE(missing);
  detail->onChangeCard.Invoke(missing);
  EXPECT_EQ(e.selectCellData()->card->GetId(), kUnowned);
  EXPECT_EQ(e.deckEditViewModel()->currentPage, page);

  // A listed card on another page brings its page.
  int32_t far = 0;
  // Looks for a card that is in the deck and sits at index 8 or later, so not on the first page of
  // eight. Without a break, the last match wins.
  for (const auto& item : e.deckEditViewModel()->cardListItems)
    if (e.deckEditViewModel()->GetDataIndex(item->card->GetId()) >= 8 && e.deckEditViewModel()->GetDeckCard(item->card->GetId()))
      far = item->card->GetId();
  ASSERT_NE(far, 0);
  detail->onChangeCard.Invoke(std::make_shared<CardDetailViewModel>(
      CardDetailViewModel::Build(far, 1, Vantor::ConstDefines::CardDisplayType::Type_03, false)));
  // Pages count from 1 with eight items each: index 7 gives 15 / 8 = 1, index 8 gives 16 / 8 = 2.
  const int32_t expected = (e.deckEditViewModel()->GetDataIndex(far) + 8) / 8;
  EXPECT_GT(expected, 1);
  EXPECT_EQ(e.deckEditViewModel()->currentPage, expected);
  EXPECT_EQ(e.selectCellData()->card->GetId(), far);
}

}  // namespace
