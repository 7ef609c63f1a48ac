/*
 * Checks the sleeve and skin pickers opened from the deck detail: first the data their cells come
 * from, then the pickers themselves. Build turns the deck, the master rows, the owned rows and the
 * equipped id into cells and flags the equipped one. A press on a cell moves the pick, and apply
 * either closes the picker, when the pick is what the deck already uses, or starts a request held
 * in changeState. Equipped and picked are separate states of a cell, and the tests tell them
 * apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/decks/DeckDetailWorld.h"

namespace {

using namespace Vantor::DeckDetailTests;
using Vantor::DeckChangeAvatarData;
using Vantor::DeckChangePickCell;
using Vantor::DeckChangeSleeveData;
using Vantor::UIType;

// Keeps the order of the cells, so comparing the result checks the sorting as well as the
// selection.
std::vector<int32_t> CellIds(const std::vector<DeckChangePickCell>& cells) {
  std::vector<int32_t> ids;
  for (const auto& cell : cells) ids.push_back(cell->model->id);
  return ids;
}

TEST(DeckPickers, BuildListsTheOwnedRowsBySortAndFindsTheEquippedRowOnlyAmongThem) {
  DetailWorld w;
  DetailWorld::SetDecks({LookDeck(1, kRedSleeve, kRedSkin)});
  const auto master = Vantor::MasterDataManager::MasterDataSet();
  const auto player = Vantor::PlayerDataManager::GetPlayerDataSet();
  // An owned row the master data lacks is not listed either.
  auto stray = std::make_shared<PlayerData::TSleeve>();
  // The id 99 has to stay out of the master list. `owned` is a copy, so the player data itself
  // does not gain the stray row.
  stray->m_sleeve_id = 99;
  auto owned = *player->t_sleeve_list;
  owned.push_back(stray);
  const auto deck = player->GetDeck(1);

  struct Row {
    int32_t equip;
    std::vector<bool> equipped;
    std::string name;
    int32_t skinAsset;
  };
  // Cells come out as Blue, Red, so an equipped red sleeve gives the flags {false, true}. The gold
  // one is not among the cells: nothing is flagged and the name stays empty, just as for id 0, a
  // deck without a sleeve.
  const Row rows[] = {
      {kRedSleeve, {false, true}, "Red", 77},
      {kBlueSleeve, {true, false}, "Blue", 78},
      {kGoldSleeve, {false, false}, "", 0},
      {0, {false, false}, "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.equip);
    const auto sleeves = DeckChangeSleeveData::Build(deck, *master->m_sleeve_list, owned, row.equip);
    EXPECT_EQ(CellIds(sleeves->cells), (std::vector<int32_t>{kBlueSleeve, kRedSleeve}));
    EXPECT_EQ(sleeves->id, row.equip);
    EXPECT_EQ(sleeves->name, row.name);
    // Sleeves report asset 0 in all rows, whereas skins report the asset of the equipped one, 77
    // for red and 78 for blue.
    EXPECT_EQ(sleeves->assetId, 0);
    // The sleeve id of the row is passed as the skin id too. This works only while the red and
    // blue skins have the same ids as the red and blue sleeves.
    const auto skins = DeckChangeAvatarData::Build(deck, *master->m_avatar_list, *player->t_avatar_list, row.equip);
    EXPECT_EQ(CellIds(skins->cells), (std::vector<int32_t>{kBlueSkin, kRedSkin}));
    EXPECT_EQ(skins->assetId, row.skinAsset);
    EXPECT_EQ(skins->name, row.name.empty() ? "" : row.name + " skin");
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(sleeves->cells[i]->model->isEquip, row.equipped[i]);
      EXPECT_EQ(skins->cells[i]->model->isEquip, row.equipped[i]);
      // Build marks what is equipped but picks nothing; the pick is made later, by the picker.
      EXPECT_FALSE(sleeves->cells[i]->model->isSelect);
    }
  }
}

// The picker of the deck in the detail, open and interactive.
template <class Picker>
Picker* OpenPicker(DetailWorld& w, bool skin) {
  // Picker and `skin` have to name the same picker, as one gives the type expected and the other
  // the screen opened. The caller must check for null, since the expectation here does not stop
  // the test.
  if (skin)
    w.View().OnPressDeckChangeSkin();
  else
    w.View().OnPressDeckChangeSleeve();
  Picker* picker = w.UntilFront<Picker>(skin ? UIType::Deck_ChangeAvatar : UIType::Deck_ChangeSleeve);
  EXPECT_TRUE(picker);
  return picker;
}

// The picker opens with the equipped cell already picked, so apply without a press is a choice
// that changes nothing. It must close the picker and leave changeState empty.
TEST(DeckPickers, ApplyingWhatTheDeckAlreadyUsesClosesWithoutARequest) {
  for (bool skin : {true, false}) {
    SCOPED_TRACE(skin);
    DetailWorld w;
    DetailWorld::SetDecks({LookDeck(1, kRedSleeve, kRedSkin), LookDeck(2, 0, 0)});
    w.OpenDetail(DetailPlace::DECK_LIST, 1);
    // Held as a node reference because it turns empty once the picker is destroyed, which the wait
    // at the end of the loop relies on. A raw pointer could not tell.
    Vantor::NodeRef<Vantor::UIPresenterBase> picker;
    if (skin) {
      auto* made = OpenPicker<Vantor::DeckChangeAvatarPresenter>(w, true);
      ASSERT_TRUE(made);
      ASSERT_TRUE(made->view()->selectCellData);
      EXPECT_EQ(made->view()->selectCellData->model->id, kRedSkin);
      picker = made;
      made->view()->OnPressApply();
      EXPECT_FALSE(made->changeState);
    } else {
      auto* made = OpenPicker<Vantor::DeckChangeSleevePresenter>(w, false);
      ASSERT_TRUE(made);
      ASSERT_TRUE(made->view()->selectCellData);
      EXPECT_EQ(made->view()->selectCellData->model->id, kRedSleeve);
      picker = made;
      made->view()->OnPressApply();
      EXPECT_FALSE(made->changeState);
    }
    EXPECT_TRUE(w.host.RunUntil([&] { return !picker; }, 120));
    EXPECT_TRUE(w.UntilDetail(DetailState::WaitSelect));
  }
}

// The deck uses red. Red is pressed and then blue, so blue is picked and sent while red stays the
// sleeve in use.
TEST(DeckPickers, TheLastCellPressedIsSentWhileTheBadgeStaysOnTheDecksSleeve) {
  DetailWorld w;
  DetailWorld::SetDecks({LookDeck(1, kRedSleeve, kRedSkin), LookDeck(2, 0, 0)});
  w.OpenDetail(DetailPlace::DECK_LIST, 1);
  auto* picker = OpenPicker<Vantor::DeckChangeSleevePresenter>(w, false);
  ASSERT_TRUE(picker);
  Vantor::DeckChangeSleeveFullScreenView& v = *picker->view();
  EXPECT_TRUE(ShownIn(v.m_Anchor.get()));
  EXPECT_EQ(v.m_Name->text(), "Red");
  // A copy of the cell list that shares the models, so the changes to isSelect made by a press can
  // be read through it.
  const auto cells = picker->data->cells;  // Blue, Red
  v.OnPressCell(cells[1]);
  v.OnPressCell(cells[0]);
  EXPECT_EQ(v.m_Name->text(), "Blue");
  EXPECT_TRUE(cells[0]->model->isSelect);
  EXPECT_FALSE(cells[1]->model->isSelect);

  // The drawn cells: the frame on the picked one, the badge on the deck's own.
  const auto& items = v.m_ScrollView->items();
  ASSERT_EQ(items.size(), 2u);
  for (const auto& item : items) {
    // With two cells, one blue and one red, the frame is expected where `blue` is true and the
    // badge where it is false.
    const bool blue = item->data()->model->id == kBlueSleeve;
    EXPECT_EQ(ShownIn(item->m_selectFrameImage.get()), blue);
    EXPECT_EQ(ShownIn(item->m_selectBadgeIcon.get()), !blue);
    EXPECT_EQ(item->m_selectBadgeText->text(), "in use");
  }

  v.OnPressApply();
  ASSERT_TRUE(w.host.RunUntil([&] { return picker->changeState.get() != nullptr; }, 30));
  EXPECT_EQ(picker->changeState->deckId, 1);
  EXPECT_EQ(picker->changeState->sleeveId, kBlueSleeve);
  // While the request runs a second apply starts nothing.
  v.OnPressApply();
  // The press is dropped at once rather than stored, so it cannot fire after the running request
  // ends.
  EXPECT_FALSE(picker->flag.HasFlag(Vantor::DeckChangeSleevePresenter::Flag::OnPressChange));
}

TEST(DeckPickers, ADeckWithoutASleeveOpensWithoutPreviewOrPickAndApplyWaitsForAPress) {
  DetailWorld w;
  DetailWorld::SetDecks({LookDeck(1, kRedSleeve, kRedSkin), LookDeck(2, 0, 0)});
  // Deck 2 was made with sleeve 0 and skin 0, so there is no equipped cell to start from.
  w.OpenDetail(DetailPlace::DECK_LIST, 2);
  auto* picker = OpenPicker<Vantor::DeckChangeSleevePresenter>(w, false);
  ASSERT_TRUE(picker);
  Vantor::DeckChangeSleeveFullScreenView& v = *picker->view();
  EXPECT_FALSE(ShownIn(v.m_Anchor.get()));
  EXPECT_FALSE(v.selectCellData);
  EXPECT_EQ(v.m_Name->text(), "");
  v.OnPressApply();
  // Gives a wrong close or request a few frames to appear before its absence is checked.
  w.host.Frames(5);
  EXPECT_FALSE(picker->IsClosing());
  EXPECT_FALSE(picker->changeState);

  // The first press on a cell brings up the preview and makes apply work; cells[1] is red.
  v.OnPressCell(picker->data->cells[1]);
  EXPECT_TRUE(ShownIn(v.m_Anchor.get()));
  v.OnPressApply();
  ASSERT_TRUE(w.host.RunUntil([&] { return picker->changeState.get() != nullptr; }, 30));
  EXPECT_EQ(picker->changeState->sleeveId, kRedSleeve);
}

TEST(DeckPickers, TheSkinPickerPreviewsTheEquippedSkinAndACellPressMovesThePreview) {
  DetailWorld w;
  // The red sleeve is paired with the blue skin on purpose: a picker that read the sleeve id would
  // open on "Red skin".
  DetailWorld::SetDecks({LookDeck(1, kRedSleeve, kBlueSkin), LookDeck(2, 0, 0)});
  w.OpenDetail(DetailPlace::DECK_LIST, 1);
  auto* picker = OpenPicker<Vantor::DeckChangeAvatarPresenter>(w, true);
  ASSERT_TRUE(picker);
  Vantor::DeckChangeAvatarFullScreenView& v = *picker->view();
  EXPECT_TRUE(ShownIn(v.m_Anchor.get()));
  EXPECT_EQ(v.m_Name->text(), "Blue skin");
  // The preview object is loaded over some frames, so the anchor is shown before it has a child.
  ASSERT_TRUE(w.host.RunUntil([&] { return v.m_Anchor->childCount() > 0; }, 60));
  v.OnPressCell(picker->data->cells[1]);
  EXPECT_EQ(v.m_Name->text(), "Red skin");
  v.OnPressApply();
  ASSERT_TRUE(w.host.RunUntil([&] { return picker->changeState.get() != nullptr; }, 30));
  EXPECT_EQ(picker->changeState->avatarId, kRedSkin);
}

}  // namespace
