/*
 * Checks how the cells of a card list show their entries: a card's face loads over later frames
 * and then turns in, while a header shows a count and no face. Tests build a list through
 * CellWorld, which hands the entries to Setup, and wait with UntilFace or RunUntil before reading
 * what arrives late. Entries look their cards up in the master data that the world installs, so
 * the world has to be made first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>
#include <vector>

#include "cards/CardView.h"
#include "features/deck/card/CardListScrollView.h"
#include "features/deck/card/CardListWorld.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

using namespace Vantor::CardListTests;
using Vantor::CardListScrollView;
using Vantor::CardListScrollViewItem;
using Vantor::CardListScrollViewItemData;
using Vantor::CardListScrollViewItemDataComparer;
using Type = Vantor::CardListScrollViewItemDataType;
using Display = Vantor::ConstDefines::CardDisplayType;

// Upper limit of frames for a wait, so a face that never loads fails its test.
constexpr int kFrames = 300;

// Reads the current master data set, so a world must already exist when this is called.
CardListScrollViewItemData CardEntry(int32_t id, int32_t num = 1) {
  CardListScrollViewItemData e;
  e.card = MasterCard(id);
  e.num = num;
  return e;
}

CardListScrollViewItemData Header(Type type, int32_t num) {
  CardListScrollViewItemData e;
  e.type = type;
  e.num = num;
  return e;
}

// Adds the list view and short paths into a cell. Face gives a raw pointer that is null until the
// face has loaded and again once a header takes the cell, so fetch it anew after each Setup.
struct CellWorld : ListWorld {
  CardListScrollView& List(const std::vector<CardListScrollViewItemData>& entries) {
    // Make registers the layout only when the path is not yet in the registry; a later list reuses
    // the stored template.
    CardListScrollView& list = Make<CardListScrollView>(
        "test/cardlist", [](eng::PrefabNode root) { Vantor::layouts::CardListScrollViewLayout(root); });
    list.Setup(owner.get(), entries);
    return list;
  }
  static CardListScrollViewItem& Cell(CardListScrollView& list, size_t i) { return *list.items().at(i); }
  static Vantor::CardView* Face(CardListScrollViewItem& cell) { return cell.cardPrefab().entity(); }
  bool UntilFace(CardListScrollViewItem& cell) {
    return host.RunUntil([&] { return Face(cell) != nullptr; }, kFrames);
  }
  // In degrees: a card's cell starts at 180 and ends its turn at 0.
  static float Yaw(CardListScrollViewItem& cell) { return cell.transform().localEulerAngles().y; }
};

TEST(CardListCells, ACardTurnsInAndShowsItsNewMarkOnlyAfterTheTurn) {
  CellWorld w;
  CardListScrollViewItemData entry = CardEntry(kDrake, 0);
  entry.isNew = true;
  entry.cardListDisplayType = Display::Type_10;
  CardListScrollView& list = w.List({entry});
  CardListScrollViewItem& cell = CellWorld::Cell(list, 0);
  EXPECT_FLOAT_EQ(CellWorld::Yaw(cell), 180);
  ASSERT_TRUE(w.UntilFace(cell));
  Vantor::CardView& face = *CellWorld::Face(cell);
  EXPECT_EQ(face.place(), Vantor::ConstDefines::CardDetailPlace::CARD_LIST);
  EXPECT_EQ(face.model().size, Display::Type_10);
  EXPECT_TRUE(face.model().ignoreCardBack);
  EXPECT_FALSE(face.model().isGrayScale);  // no copies, yet never grey here
  EXPECT_TRUE(cell.turn().IsTurning());
  EXPECT_FALSE(cell.m_NewIcon->activeSelf());
  ASSERT_TRUE(w.host.RunUntil([&] { return !cell.turn().IsTurning(); }, kFrames));
  EXPECT_NEAR(CellWorld::Yaw(cell), 0, 0.01);
  EXPECT_TRUE(cell.m_NewIcon->activeSelf());
  // The pack result drew the mark as a box naming "NewIcon": it is a band (a plain ground) under its word, and
  // no "...Icon" image that waits for art of its own.
  EXPECT_EQ(cell.m_NewIcon->GetComponent<eng::ui::Image>(), nullptr);
  const eng::Transform* band = cell.m_NewIcon->transform().Find("NewBand");
  const eng::Transform* word = cell.m_NewIcon->transform().Find("Text");
  ASSERT_NE(band, nullptr);
  ASSERT_NE(word, nullptr);
  EXPECT_NE(band->sceneObject().GetComponent<eng::ui::Image>(), nullptr);
  ASSERT_NE(word->sceneObject().GetComponent<eng::ui::Text>(), nullptr);
  EXPECT_EQ(word->sceneObject().GetComponent<eng::ui::Text>()->text(), "NEW");
  // The later sibling is drawn on top, so the word has to follow the band or the band would cover
  // it.
  EXPECT_LT(band->GetSiblingIndex(), word->GetSiblingIndex());
  // Sleeve 0 is sleeve 1 (asset 7).
  EXPECT_EQ(cell.sleevePrefab().path(), Vantor::PathUtility::GetUIPrefabSleevePath(7));
}

// A list copies its cells from a hidden template: a face that loads while its cell is hidden still turns in,
// with no coroutine refused on the hidden object.
TEST(CardListCells, AFaceLoadedWhileItsCellIsHiddenTurnsInWithoutAnError) {
  CellWorld w;
  CardListScrollView& list = w.List({CardEntry(kDrake, 1)});
  CardListScrollViewItem& cell = CellWorld::Cell(list, 0);
  // The test runs no frame between building the list and hiding the cell, so the face arrives
  // while the cell is hidden.
  cell.sceneObject().SetActive(false);
  ASSERT_TRUE(w.UntilFace(cell));
  w.host.Frames(30);
  EXPECT_FALSE(w.host.log().Contains("Coroutine couldn't be started"));
  cell.sceneObject().SetActive(true);
  w.host.Frames(30);
  // A full circle counts as straight: 360 + 360 leaves 0 after the remainder, while a cell that
  // never turned stays at 180 and fails.
  EXPECT_NEAR(std::fmod(CellWorld::Yaw(cell) + 360.0f, 360.0f), 0.0f, 0.5f);
}

TEST(CardListCells, AHeaderShowsItsCountAndNoFaceEvenWhereACardWas) {
  CellWorld w;
  CardListScrollView& list = w.List({CardEntry(kDrake)});
  CardListScrollViewItem& cell = CellWorld::Cell(list, 0);
  ASSERT_TRUE(w.UntilFace(cell));
  // Binds the same cell again directly, with the card's face still on it, to prove that Setup
  // clears what the card left.
  cell.Setup(w.owner.get(), Header(Type::Rare, 12));
  EXPECT_EQ(cell.m_CardNumText->text(), "12 cards");
  EXPECT_EQ(CellWorld::Face(cell), nullptr);
  // The text and the removal of the face are checked at once, but the count object may need frames
  // before it shows.
  ASSERT_TRUE(w.host.RunUntil([&] { return cell.m_CardNumObject->activeSelf(); }, kFrames));
  EXPECT_EQ(cell.headerPrefab().path(), "interface/prefab/itemsleeverare");
  EXPECT_FLOAT_EQ(CellWorld::Yaw(cell), 0);  // straight, no turn
  EXPECT_EQ(cell.sleevePrefab().path(), "");
  // Back to a card: the header object goes once the card is asked for.
  cell.Setup(w.owner.get(), CardEntry(kWall));
  EXPECT_EQ(cell.headerPrefab().entity(), nullptr);
  EXPECT_FALSE(cell.m_CardNumObject->activeSelf());
}

TEST(CardListCells, ARebindMidTurnLeavesTheCellSquare) {
  CellWorld w;
  CardListScrollView& list = w.List({CardEntry(kDrake)});
  CardListScrollViewItem& cell = CellWorld::Cell(list, 0);
  ASSERT_TRUE(w.UntilFace(cell));
  w.host.Frames(3);
  // These two checks prove that the rebind really interrupts a turn: it is still running and has
  // already moved more than one degree from 180.
  ASSERT_TRUE(cell.turn().IsTurning());
  ASSERT_GT(std::abs(CellWorld::Yaw(cell) - 180), 1);  // half-turned
  cell.Setup(w.owner.get(), CardEntry(kGiant));
  EXPECT_FALSE(cell.turn().IsTurning());
  // The cell goes back to the starting angle at once, so the next card makes a whole turn and does
  // not go on from the old angle.
  EXPECT_FLOAT_EQ(CellWorld::Yaw(cell), 180);
  // A non-null face is not enough here, as it could be the old card's; the id in its model tells
  // when the new card is shown.
  ASSERT_TRUE(w.host.RunUntil([&] { return CellWorld::Face(cell) && CellWorld::Face(cell)->model().card &&
                                            CellWorld::Face(cell)->model().card->GetId() == kGiant; },
                              kFrames));
  ASSERT_TRUE(w.host.RunUntil([&] { return !cell.turn().IsTurning(); }, kFrames));
  EXPECT_NEAR(CellWorld::Yaw(cell), 0, 0.01);
}

TEST(CardListCells, AGotCardCarriesTheMarkOnItsFace) {
  CellWorld w;
  CardListScrollViewItemData entry = CardEntry(kDrake);
  entry.hasCard = true;
  // Sleeve 5 has asset 42 in the master data, which gives the path expected below.
  entry.sleeveId = 5;
  CardListScrollView& list = w.List({entry, CardEntry(kWall)});
  CardListScrollViewItem& got = CellWorld::Cell(list, 0);
  CardListScrollViewItem& plain = CellWorld::Cell(list, 1);
  ASSERT_TRUE(w.UntilFace(got));
  ASSERT_TRUE(w.UntilFace(plain));
  // The mark is a prefab of its own and may come after the face, so it gets its own wait; once
  // there, it must hang under the face's root object.
  ASSERT_TRUE(w.host.RunUntil([&] { return got.gotMarkPrefab().entity() != nullptr; }, kFrames));
  EXPECT_EQ(&got.gotMarkPrefab().entity()->transform().parent()->sceneObject(),
            &CellWorld::Face(got)->m_rootObject->sceneObject());
  EXPECT_EQ(got.sleevePrefab().path(), Vantor::PathUtility::GetUIPrefabSleevePath(42));
  // Read after the waits above, so a mark wrongly asked for by the plain cell would have had
  // frames in which to load.
  EXPECT_EQ(plain.gotMarkPrefab().entity(), nullptr);
}

TEST(CardListCells, ACardTapAsksForItsDetailAndAHeaderTapRaisesNothing) {
  CellWorld w;
  CardListScrollViewItemData entry = CardEntry(kWall, 3);
  entry.cardDetailDisplayType = Display::Type_11;
  // Cells follow the order of the entries: cell 0 is the header and cell 1 the card.
  CardListScrollView& list = w.List({Header(Type::Legend, 2), entry});
  std::vector<Vantor::CardDetailViewModel> asked;
  list.onPressCard().AddListener([&](Vantor::CardDetailViewModel& m) { asked.push_back(m); });
  CellWorld::Cell(list, 0).OnPressItem();
  EXPECT_TRUE(asked.empty());
  // No frame has been run since the list was built, so the press must be answered from the entry
  // without waiting for a face.
  CellWorld::Cell(list, 1).OnPressItem();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].cardId, kWall);
  EXPECT_EQ(asked[0].num, 3);
  EXPECT_EQ(asked[0].cardDisplayType, Display::Type_11);
  EXPECT_FALSE(asked[0].isGrayScale);
}

// The face's own button lies over the cell: a tap on it is the cell's press, with the cell's count and detail size.
TEST(CardListCells, ATapOnTheFaceIsTheCellsPress) {
  CellWorld w;
  CardListScrollViewItemData entry = CardEntry(kWall, 1);
  entry.cardDetailDisplayType = Display::Type_11;
  CardListScrollView& list = w.List({entry});
  std::vector<Vantor::CardDetailViewModel> asked;
  list.onPressCard().AddListener([&](Vantor::CardDetailViewModel& m) { asked.push_back(m); });
  CardListScrollViewItem& cell = CellWorld::Cell(list, 0);
  ASSERT_TRUE(w.UntilFace(cell));
  CellWorld::Face(cell)->OnPressCard();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].cardId, kWall);
  EXPECT_EQ(asked[0].num, 1);
  EXPECT_EQ(asked[0].cardDisplayType, Display::Type_11);
  // A face loaded again answers once, not once per load.
  cell.Setup(w.owner.get(), entry);
  ASSERT_TRUE(w.UntilFace(cell));
  w.host.Frames(2);
  CellWorld::Face(cell)->OnPressCard();
  // One request from the press before the rebind and one from the press after it; a listener added
  // a second time would make it three.
  EXPECT_EQ(asked.size(), 2u);
}

TEST(CardListCells, EntriesOfOneCardAreEqualWhateverTheirCountsAndMarks) {
  // No list is built here, but CardEntry needs the master data this world installs.
  CellWorld w;
  CardListScrollViewItemData a = CardEntry(kDrake, 1), b = CardEntry(kDrake, 3), c = CardEntry(kDrakeSp, 1);
  b.isNew = b.hasCard = true;
  CardListScrollViewItemDataComparer same;
  EXPECT_TRUE(same.Equals(a, b));
  EXPECT_EQ(same.GetHashCode(a), same.GetHashCode(b));
  EXPECT_FALSE(same.Equals(a, c));
  // The comparer is passed both as the hash and as the equality. Entries a and b share card 101
  // and collapse into one, c is card 102, so three entries leave two.
  std::unordered_set<CardListScrollViewItemData, CardListScrollViewItemDataComparer, CardListScrollViewItemDataComparer>
      cards{a, b, c};
  EXPECT_EQ(cards.size(), 2u);
  // An entry that names no display types gets different defaults for the list and for the detail.
  EXPECT_EQ(CardListScrollViewItemData{}.cardListDisplayType, Display::Type_04);
  EXPECT_EQ(CardListScrollViewItemData{}.cardDetailDisplayType, Display::Type_03);
}

}  // namespace
