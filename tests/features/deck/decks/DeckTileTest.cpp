/*
 * Checks single deck tiles in the deck list: the caution, the cover with avatar and sleeve, the
 * redraw after a deck notice and the glide to another slot. Each test sets the player's decks,
 * opens the list and reaches the tiles through the list's presenters. Master data and templates
 * are put in place before the list opens. What a tile loads or animates takes frames, so those
 * checks run the host until the result is there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "features/deck/decks/DeckListWorld.h"

namespace {

using namespace Vantor::DeckListTests;
using Vantor::DeckItemPresenter;
using Vantor::DeckItemView;
using Vantor::DeckListPresenter;

constexpr int32_t kFull = Vantor::CardListTests::kDeckMax;

// The shown deck tile of `id`.
DeckItemView* TileOf(DecksWorld& w, DeckListPresenter& list, int64_t id) {
  w.TileNames(list);
  // A tile may have no deck, so deck() is tested before its id. With no match the result is null,
  // which lets callers poll until the tile exists.
  for (DeckItemPresenter* tile : DecksWorld::Tiles(list))
    if (tile->deck() && tile->deck()->id == id) return tile->view();
  return nullptr;
}

// A hidden caution counts as none, whatever text its label still holds.
std::string TileCaution(DeckItemView& v) { return ShownIn(v.m_ErrorWordObject.get()) ? v.m_Caution->text() : ""; }

// The count is judged before the ban. With kFull - 1 cards, all of them banned, the tile says
// "count"; with exactly kFull cards and one banned it says "banned". Two rows of one card are
// added up, so kFull and 1 make a deck that is over.
TEST(DeckTile, TheCautionWarnsOfTheCountAndOnlyAFullDeckOfTheRightCountOfABannedCard) {
  struct Row {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> cards;
    const char* caution;
  };
  const Row rows[] = {
      {"full", {{kCard, kFull}}, ""},
      {"full with a banned card", {{kCard, kFull - 1}, {kOtherCard, 1}}, "banned"},
      {"short with a banned card", {{kOtherCard, kFull - 1}}, "count"},
      {"short", {{kCard, kFull - 1}}, "count"},
      {"over", {{kCard, kFull}, {kCard, 1}}, "count"},
      {"without rows", {}, "count"},
  };
  DecksWorld w;
  std::vector<DeckRow> decks;
  // The ids run from 1 in row order, so decks[i] and rows[i] describe the same deck in the loop
  // below.
  for (const Row& row : rows) decks.push_back({static_cast<int64_t>(decks.size() + 1), row.what, 1, 1, row.cards});
  DecksWorld::SetDecks(decks);
  DeckListPresenter& list = w.OpenList(ListPlace::RANK, std::vector<int32_t>{kOtherCard});
  for (size_t i = 0; i < decks.size(); ++i) {
    SCOPED_TRACE(rows[i].what);
    DeckItemView* v = TileOf(w, list, decks[i].id);
    ASSERT_TRUE(v);
    EXPECT_EQ(TileCaution(*v), rows[i].caution);
    // The badge goes with the caution: it is expected exactly where the row's text is not empty.
    EXPECT_EQ(ShownIn(v->m_CautionBadge.get()), *rows[i].caution != '\0');
  }
}

TEST(DeckTile, TheCoverFollowsTheMainFactionAndAvatarOrSleeveZeroHideTheirAnchors) {
  DecksWorld w;
  // Replaces the whole avatar list, so 3 is the one avatar known and the 99 of the third deck
  // finds nothing. Avatar 3 has asset 77, whose stand path gets the template "Stand" below.
  DecksWorld::ChangeMaster([](MasterData::MasterDataSet& set) {
    auto avatar = std::make_shared<MasterData::MAvatar>();
    avatar->id = 3;
    avatar->asset_id = 77;
    set.m_avatar_list = std::vector<std::shared_ptr<MasterData::MAvatar>>{avatar};
  });
  DecksWorld::AddTemplate(Vantor::PathUtility::GetCharaStandPrefabPath(77), "Stand");
  // The first deck has no avatar or sleeve, the second has avatar 3 and sleeve 5, and the third
  // has ids that lead to nothing. Its anchors must be hidden like those of the first, while its
  // cover still follows its faction.
  DecksWorld::SetDecks({{1, "Plain", 1, 0}, {2, "Dressed", 2, 2, {{kCard, kFull}}, 3, 5}, {3, "Unknown", 3, 3, {}, 99, 99}});
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  struct Row {
    int64_t id;
    Vantor::Org cover;
    const char* avatar;  // the anchor's first child, null when hidden
    const char* sleeve;
  };
  const Row rows[] = {{1, Vantor::Org::NEUTRAL, nullptr, nullptr},
                      {2, Vantor::Org::REZA_ZUVAV, "Stand", "Sleeve"},
                      {3, Vantor::Org::RAZEVUR, nullptr, nullptr}};
  // The second deck is the one with both objects to load, so it is the one to wait for. The tile
  // is looked up anew on each try and may still be null.
  ASSERT_TRUE(w.host.RunUntil([&] {
    DeckItemView* v = TileOf(w, list, 2);
    return v && v->m_AvatarAnchor->childCount() > 0 && v->m_DeckSleeveAnchor->childCount() > 0;
  }, 60));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    DeckItemView* v = TileOf(w, list, row.id);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Cover().path(), Vantor::PathUtility::GetDeckItemCoverPrefabPath(row.cover));
    EXPECT_EQ(ShownIn(v->m_AvatarAnchor.get()), row.avatar != nullptr);
    EXPECT_EQ(ShownIn(v->m_DeckSleeveAnchor.get()), row.sleeve != nullptr);
    if (row.avatar) EXPECT_EQ(DecksWorld::FirstChild(v->m_AvatarAnchor.get()), row.avatar);
    if (row.sleeve) EXPECT_EQ(v->Sleeve().path(), Vantor::PathUtility::GetUIPrefabSleevePath(42));
  }
}

TEST(DeckTile, AnUpdateOfItsDeckRedrawsTheTileUnmarkedWithTheNewRows) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(2));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  w.TileNames(list);
  DeckItemPresenter* tile = DecksWorld::Tiles(list)[0];
  // The mark is set on a copy and handed in through Reload, so the tile's present model is not
  // changed behind its back.
  auto marked = std::make_shared<Vantor::DeckItemViewModel>(*tile->model());
  marked->selectState = Vantor::DeckItemViewModel::State::SelectOn;
  tile->Reload(marked);
  ASSERT_TRUE(ShownIn(tile->view()->m_CheckDeleteObject.get()));

  // The single-deck notice alone, as the tile hears it.
  auto update = std::make_shared<Subscription::Deck>();
  // A copy as well: renaming the tile's own deck would make the name check pass without any
  // notice.
  update->deck = std::make_shared<PlayerData::TDeck>(*tile->deck());
  update->deck->name = "Short now";
  auto row = std::make_shared<PlayerData::TDeckCard>();
  row->t_deck_id = 1;
  row->m_card_id = kCard;
  // Four cards do not make a full deck, so the redraw must also bring up the "count" caution.
  row->num = 4;
  update->cards = {row};
  w.vm->subscription->Notify(update);
  EXPECT_FALSE(ShownIn(tile->view()->m_CheckDeleteObject.get()));
  EXPECT_EQ(tile->view()->m_DeckName->text(), "Short now");
  EXPECT_EQ(TileCaution(*tile->view()), "count");
  EXPECT_EQ(tile->model()->selectState, Vantor::DeckItemViewModel::State::SelectOff);
  // The notice concerns deck 1, and the neighbouring tile has to keep its own name.
  EXPECT_EQ(DecksWorld::Tiles(list)[1]->view()->m_DeckName->text(), "Deck2");
}

TEST(DeckTile, AGlideMovesTheTileToItsSlotMarkerAndHidesTheSwapAreaUntilItArrives) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(3));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  w.TileNames(list);
  DeckItemPresenter* tile = DecksWorld::Tiles(list)[0];
  // A tile of the reorder mode: swap area on.
  Vantor::DeckItemView& v = *tile->view();
  tile->view()->m_SwapArea->SetActive(true);
  const eng::Vector3 target = tile->GetTargetPositonFromIndex(2);
  // Without a real distance to cover, the checks during the glide would mean nothing.
  ASSERT_NE(target, v.transform().localPosition());
  tile->SetAutoLayoutState(2);
  EXPECT_EQ(tile->GetTargetIndex(), 2);
  // After two frames the tile must still be on its way, with the swap area hidden.
  w.host.Frames(2);
  EXPECT_FALSE(ShownIn(v.m_SwapArea.get()));
  EXPECT_NE(v.transform().localPosition(), target);
  // The swap area coming back is the sign of arrival; at that moment the position must equal the
  // target exactly and the tile must be waiting for input.
  ASSERT_TRUE(w.host.RunUntil([&] { return ShownIn(v.m_SwapArea.get()); }, 60));
  EXPECT_EQ(v.transform().localPosition(), target);
  EXPECT_TRUE(tile->selectState()->IsState(static_cast<int>(DeckItemPresenter::State::SelectWait)));
}

}  // namespace
