/*
 * Exercises the two special modes of the deck list, marking several decks for deletion and
 * changing their order, each both decided and cancelled. The tests press the view's buttons, wait
 * until the list is in the wanted mode with its tiles drawn, then work the tiles through their
 * press and drag events. The lookup helpers see only the tiles of the current page, so a deck on
 * another page needs a page change first. Where a mode is decided, the test ends at the connection
 * state and reads the ids it would send.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/decks/DeckConnectionStates.h"
#include "features/deck/decks/DeckListWorld.h"
#include "platform/engine/ui/Layout.h"

namespace {

using namespace Vantor::DeckListTests;
using Vantor::DeckItemPresenter;
using Vantor::DeckListPresenter;
using ListMode = DeckListPresenter::Mode;

// The list in `mode` with its tiles drawn.
bool UntilMode(DecksWorld& w, DeckListPresenter& list, ListMode mode) {
  return w.host.RunUntil(
      [&] {
        if (!list.model || list.model->mode != mode) return false;
        for (DeckItemPresenter* t : DecksWorld::Tiles(list))
          if (!t->view()) return false;
        // With no tiles the loop above finds nothing missing, so an empty page has to be ruled out
        // here.
        return !DecksWorld::Tiles(list).empty();
      },
      120);
}

DeckItemPresenter* TileOf(DeckListPresenter& list, int64_t id) {
  for (DeckItemPresenter* t : DecksWorld::Tiles(list))
    if (t->deck() && t->deck()->id == id) return t;
  return nullptr;
}

// The decks of the page's tiles shown with their check mark.
std::vector<int64_t> MarkedTiles(DecksWorld& w, DeckListPresenter& list) {
  w.TileNames(list);
  std::vector<int64_t> ids;
  for (DeckItemPresenter* t : DecksWorld::Tiles(list))
    if (t->view() && ShownIn(t->view()->m_CheckDeleteObject.get())) ids.push_back(t->deck()->id);
  return ids;
}

void Press(DeckListPresenter& list, int64_t id) {
  DeckItemPresenter* tile = TileOf(list, id);
  // Ends only this helper; the calling test goes on with the failure recorded.
  ASSERT_TRUE(tile && tile->view()) << id;
  tile->view()->OnPressItem();
}

std::vector<int64_t> DeckIds(const DeckListPresenter::Decks& decks) {
  std::vector<int64_t> ids;
  for (const auto& d : decks) ids.push_back(d->id);
  return ids;
}

// Fifteen decks fill more than one page, with deck 12 on the second. Marks are held as deck ids,
// not as tiles, which is how they outlive a page change and a redraw.
TEST(DeckListModes, MarksAreKeptByDeckAcrossPagesAndUpdatesAndTheDeleteSendsEachOnceInMarkingOrder) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(15));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  list.view()->OnPressDeleteDeck();
  ASSERT_TRUE(UntilMode(w, list, ListMode::DeleteMultipleDeck));
  auto* decide = list.view()->m_deckDecisionMultipleDeleteButton.get();
  // Deciding is greyed while nothing is marked; the presses below toggle deck 3 on, off and on
  // again to see it follow.
  EXPECT_TRUE(ShownIn(decide->DisableObject()));

  Press(list, 3);
  EXPECT_FALSE(ShownIn(decide->DisableObject()));
  Press(list, 3);
  EXPECT_TRUE(ShownIn(decide->DisableObject()));
  Press(list, 3);
  Press(list, 1);
  // Marked as 3 then 1, but read back in tile order. The marking order shows only in
  // selectDeleteDeckIds.
  EXPECT_EQ(MarkedTiles(w, list), (std::vector<int64_t>{1, 3}));

  list.view()->OnPressNext();
  EXPECT_TRUE(MarkedTiles(w, list).empty());
  Press(list, 12);
  list.view()->OnPressPrev();
  EXPECT_EQ(MarkedTiles(w, list), (std::vector<int64_t>{1, 3}));

  // A deck update redraws the tiles from the marks; a press on a redrawn mark removes it rather than adding it again.
  w.UpdateDecks(Decks(15));
  ASSERT_TRUE(UntilMode(w, list, ListMode::DeleteMultipleDeck));
  EXPECT_EQ(MarkedTiles(w, list), (std::vector<int64_t>{1, 3}));
  Press(list, 3);
  Press(list, 5);
  // The marks go 3, 1, 12; pressing 3 takes it out and leaves 1, 12; pressing 5 appends it. Deck
  // 12 stays marked although its page isn't shown.
  EXPECT_EQ(list.selectDeleteDeckIds, (std::vector<int64_t>{1, 12, 5}));

  list.view()->OnPressDecisionDeleteDeck();
  ASSERT_TRUE(w.host.RunUntil([&] { return list.deckConnection.get() != nullptr; }, 30));
  auto* call = dynamic_cast<Vantor::DeckDeleteState*>(list.deckConnection.get());
  ASSERT_TRUE(call);
  EXPECT_EQ(call->deckIds, (std::vector<int64_t>{1, 12, 5}));
}

TEST(DeckListModes, CancellingMultiDeleteShowsUnmarkedTilesAndTheNextModeStartsWithoutMarks) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(4));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  list.view()->OnPressDeleteDeck();
  ASSERT_TRUE(UntilMode(w, list, ListMode::DeleteMultipleDeck));
  Press(list, 2);
  list.view()->OnPressCancelDeleteDeck();
  ASSERT_TRUE(UntilMode(w, list, ListMode::Normal));
  EXPECT_TRUE(MarkedTiles(w, list).empty());
  list.view()->OnPressDeleteDeck();
  ASSERT_TRUE(UntilMode(w, list, ListMode::DeleteMultipleDeck));
  EXPECT_TRUE(list.selectDeleteDeckIds.empty());
  EXPECT_TRUE(MarkedTiles(w, list).empty());
}

// Drags the tile of `from` over the tile of `over`.
void DragOver(DeckListPresenter& list, int64_t from, int64_t over) {
  DeckItemPresenter* dragged = TileOf(list, from);
  DeckItemPresenter* target = TileOf(list, over);
  ASSERT_TRUE(dragged && target && target->view());
  // Feeds the event directly, with the target's swap area as the only hit; no pointer is moved.
  // The caller has to send the begin and end of the drag itself.
  dragged->onDrag.Invoke(DeckItemPresenter::Hits{eng::Ref<eng::SceneObject>(target->view()->m_SwapArea.get())});
}

TEST(DeckListModes, TheFirstDeckDraggedOntoTheThirdLandsThirdTheOthersGlideAndTheDropSnapsTheGrid) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(12));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  list.view()->OnPressChangePlacement();
  ASSERT_TRUE(UntilMode(w, list, ListMode::ChangePlacement));
  eng::SceneObject& grid = list.view()->m_DeckAnchor->sceneObject();
  DeckItemPresenter* first = TileOf(list, 1);
  DeckItemPresenter* second = TileOf(list, 2);
  DeckItemPresenter* third = TileOf(list, 3);
  ASSERT_TRUE(first && second && third);

  first->onBeginDrag.Invoke();
  // The grid's own layout is off during a drag, so that the tiles can glide to their new places
  // without being put there at once.
  EXPECT_FALSE(grid.GetComponent<eng::ui::GridLayoutGroup>()->enabled());
  EXPECT_FALSE(grid.GetComponent<eng::ui::ContentSizeFitter>()->enabled());
  DragOver(list, 1, 3);
  // A move, not a swap: deck 1 is taken out and put in at the third place, so 2 and 3 each step
  // forward. A swap would give 3, 2, 1.
  EXPECT_EQ(DeckIds(list.decks), (std::vector<int64_t>{2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  ASSERT_GE(list.deckItemPresenters.size(), 3u);
  // The presenters are reordered along with the decks and stay the same objects; both lists have
  // to keep the same order.
  EXPECT_EQ(list.deckItemPresenters[0].get(), second);
  EXPECT_EQ(list.deckItemPresenters[1].get(), third);
  EXPECT_EQ(list.deckItemPresenters[2].get(), first);
  EXPECT_EQ(second->GetTargetIndex(), 0);
  EXPECT_EQ(third->GetTargetIndex(), 1);
  w.host.Frame();
  EXPECT_TRUE(second->selectState()->IsState(static_cast<int>(DeckItemPresenter::State::AutoLayout)));
  // The dragged tile is left out of the glide.
  EXPECT_FALSE(first->selectState()->IsState(static_cast<int>(DeckItemPresenter::State::AutoLayout)));

  // Still over the same tile: the memory is cleared and nothing moves.
  DragOver(list, 1, 3);
  // Deck 3 now stands second, so acting on this repeated hit would move deck 1 back there and give
  // 2, 1, 3.
  EXPECT_EQ(DeckIds(list.decks), (std::vector<int64_t>{2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

  first->onEndDrag.Invoke({});
  // After the drop the order of the scene children matches that of the presenters, and the layout
  // components are on again.
  EXPECT_EQ(second->view()->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(third->view()->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(first->view()->transform().GetSiblingIndex(), 2);
  EXPECT_TRUE(grid.GetComponent<eng::ui::GridLayoutGroup>()->enabled());
  EXPECT_TRUE(grid.GetComponent<eng::ui::ContentSizeFitter>()->enabled());
}

TEST(DeckListModes, DecidingSendsEveryDeckInTheNewOrderAndCancellingRestoresTheOldAcrossPages) {
  for (bool decide : {true, false}) {
    SCOPED_TRACE(decide);
    DecksWorld w;
    DecksWorld::SetDecks(Decks(12));
    DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
    list.view()->OnPressChangePlacement();
    ASSERT_TRUE(UntilMode(w, list, ListMode::ChangePlacement));
    TileOf(list, 1)->onBeginDrag.Invoke();
    DragOver(list, 1, 3);
    TileOf(list, 1)->onEndDrag.Invoke({});
    list.view()->OnPressNext();
    // The tiles of the new page must be there first, since the results of TileOf are used below
    // without a null check.
    ASSERT_TRUE(UntilMode(w, list, ListMode::ChangePlacement));
    TileOf(list, 12)->onBeginDrag.Invoke();
    DragOver(list, 12, 11);
    TileOf(list, 12)->onEndDrag.Invoke({});
    // Deck 1 dropped on the third place gives 2, 3, 1; on the second page 12 dropped on 11 gives
    // 12, 11. The first drag has to survive the page change.
    const std::vector<int64_t> dragged = {2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 12, 11};
    EXPECT_EQ(DeckIds(list.decks), dragged);
    if (decide) {
      list.view()->OnPressDecisionPlacement();
      ASSERT_TRUE(w.host.RunUntil([&] { return list.deckConnection.get() != nullptr; }, 30));
      auto* call = dynamic_cast<Vantor::DeckPlacementState*>(list.deckConnection.get());
      ASSERT_TRUE(call);
      // The call carries all twelve ids, not just those that moved.
      EXPECT_EQ(call->deckIds, dragged);
      continue;
    }
    list.view()->OnPressCancelPlacement();
    ASSERT_TRUE(UntilMode(w, list, ListMode::Normal));
    EXPECT_EQ(DeckIds(list.decks), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The backup is used up by the restore, so no old order is left behind for the next time the
    // mode is entered.
    EXPECT_TRUE(list.backUpDecks.empty());
    // The list is still on its second page after cancelling, and its tiles are back in the old
    // order too.
    EXPECT_EQ(w.TileNames(list), (std::vector<std::string>{"Deck11", "Deck12", "+"}));
  }
}

}  // namespace
