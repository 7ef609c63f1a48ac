/*
 * Checks the recipe data behind the screens: how view models are built from shared, own and not
 * yet shared decks, how card variants merge, and how search criteria and display names behave.
 * Most tests feed a small entry or a few rows to a Build or merge function and compare the fields
 * that come out. Those that depend on the player, the cards or the texts keep a RecipeWorld alive
 * for their whole body. The search tests need no world, as they work on the criteria object alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "features/deck/recipe/RecipeWorld.h"

namespace {

using namespace Vantor::RecipeTests;
using Vantor::ArchTypeExtension;
using Vantor::DeckMySharedList;
using Vantor::DeckRecipeContentViewItem;
using Vantor::DeckRecipeContentViewItemModel;
using Vantor::DeckRecipeSearchData;
using Vantor::DeckSortType;
using Vantor::DeckSortTypeExtension;
using PlayerData::TDeckCard;

// Adds up the copies over all costs, so tests can check how many cards a curve counted without
// fixing their costs.
int32_t CurveTotal(const std::map<int32_t, int32_t>& curve) {
  int32_t total = 0;
  for (const auto& [cost, n] : curve) total += n;
  return total;
}

// The deck id is fixed at 7 so that the merge test can check it is carried over.
std::shared_ptr<TDeckCard> CardRow(int64_t id, int32_t card, int32_t num) {
  auto row = std::make_shared<TDeckCard>();
  row->id = id;
  row->t_deck_id = 7;
  row->m_card_id = card;
  row->num = num;
  return row;
}

TEST(DeckRecipeModel, AnEntryOfUnknownCardsKeepsItsRecordButCountsNothing) {
  RecipeWorld w;
  auto m = Model({.id = 7, .name = "Ghosts", .cards = {{999, 3}, {998, 1}}, .likes = 5, .copies = 2, .shareTime = 77,
                  .keyCards = {kDrake, 999}, .archType = 3, .code = "GH0ST"});
  EXPECT_EQ(m->deckName, "Ghosts");
  EXPECT_EQ(m->tdeckId, 7);
  EXPECT_EQ(m->playerId, kOther);
  EXPECT_EQ(m->playerName, OwnerName(kOther));
  EXPECT_EQ(m->likeNum, 5);
  EXPECT_EQ(m->copyNum, 2);
  EXPECT_EQ(m->keyCardIdList, (std::vector<int32_t>{kDrake, 999}));
  EXPECT_EQ(m->archType, 3);
  EXPECT_EQ(m->shareTime, 77);
  EXPECT_EQ(m->deckCode, "GH0ST");
  // The recorded size is 3 + 1 = 4 even though both rows are dropped as unknown. Key card ids are
  // not filtered either, so 999 stays in that list.
  EXPECT_EQ(m->deckRecipeNum, 4);
  EXPECT_FALSE(m->isMine);
  EXPECT_TRUE(m->deckCards.empty());
  EXPECT_EQ(CurveTotal(m->costGraf.allCostGraf), 0);

  // Known rows stay and count; the unknown one goes before the curve is made.
  auto mixed = Model({.id = 8, .cards = {{kDrake, 2}, {999, 3}, {kWall, 1}}});
  ASSERT_EQ(mixed->deckCards.size(), 2u);
  EXPECT_EQ(CurveTotal(mixed->costGraf.allCostGraf), 3);

  // Both optional parts are taken away. The model must still build, with no key cards and a deck
  // id of 0 although the entry was made with id 9.
  auto bare = Entry({.id = 9});
  bare.key_card_ids.reset();
  bare.deck.reset();
  auto noKeys = DeckRecipeContentViewItemModel::Build(bare);
  EXPECT_TRUE(noKeys->keyCardIdList.empty());
  EXPECT_EQ(noKeys->tdeckId, 0);
}

TEST(DeckRecipeModel, CopyCountsFromTheServerNeitherFillMemoryNorOverflow) {
  RecipeWorld w;
  // Fits in int32_t once, but two of them make 4000000000, above the limit of 2147483647.
  constexpr int32_t kHuge = 2000000000;
  auto m = Model({.id = 9, .cards = {{kDrake, kHuge}, {kWall, kHuge}}});
  // The curve stops at 1000 in total, so a huge count cannot make it grow without bound.
  EXPECT_EQ(CurveTotal(m->costGraf.allCostGraf), 1000);
  const auto merged = DeckRecipeContentViewItemModel::GetNormalDeckCards({CardRow(1, kDrake, kHuge), CardRow(2, kDrakeSp, kHuge)});
  ASSERT_EQ(merged.size(), 1u);
  // Both rows belong to the same basic card, so their sum is held at the largest int32_t instead
  // of wrapping to a negative number.
  EXPECT_EQ(merged[0]->num, std::numeric_limits<int32_t>::max());
  DeckRecipeContentViewItem& cell = w.Cell(0);
  cell.Setup(w.owner.get(), m);
  // The labels show the counts as sent; the limit of 1000 applies to the curve alone.
  EXPECT_EQ(cell.m_MinionNum->text(), "2000000000");
  EXPECT_EQ(cell.m_SpellNum->text(), "2000000000");
}

TEST(DeckRecipeModel, OwnershipFollowsThePlayerIdAndTheOwnListTakesThePlayer) {
  RecipeWorld w;
  EXPECT_TRUE(Model({.id = 1, .owner = kMe})->isMine);
  EXPECT_FALSE(Model({.id = 2, .owner = kFriend})->isMine);

  DeckMySharedList::SharedDeckData own;
  // The cast assigns just the shared base fields; is_liked lies outside them and is set
  // separately.
  static_cast<Vantor::ConnectionDatas::SharedDeckFields&>(own) = Entry({.id = 3, .likes = 4, .code = "MINE"});
  own.is_liked = true;
  auto m = DeckRecipeContentViewItemModel::Build(own);
  // The player's id and name are filled in from the current player, as nothing set on the entry
  // here names an owner.
  EXPECT_EQ(m->playerId, kMe);
  EXPECT_EQ(m->playerName, "Me");
  EXPECT_TRUE(m->isMine);
  EXPECT_TRUE(m->isLiked);
  EXPECT_EQ(m->likeNum, 4);
  EXPECT_EQ(m->deckCode, "MINE");
  EXPECT_EQ(m->deckRecipeNum, 0);
}

TEST(DeckRecipeModel, AnOwnDeckBeforeSharingIsBeatDownSharedNowByTheServerClock) {
  RecipeWorld w;
  auto deck = std::make_shared<PlayerData::TDeck>();
  deck->id = 12;
  deck->name = "Mine";
  deck->org1 = 1;
  auto m = DeckRecipeContentViewItemModel::Build(deck, {CardRow(1, kDrake, 2), CardRow(2, kGiant, 1)});
  EXPECT_EQ(m->archType, static_cast<int32_t>(Vantor::ArchType::BEAT_DOWN));
  EXPECT_TRUE(m->isMine);
  EXPECT_EQ(m->playerId, kMe);
  EXPECT_EQ(m->deckCode, "");
  // Two seconds of slack allow for the clock moving on between Build and this check.
  EXPECT_LE(std::llabs(m->shareTime - Vantor::TimeData::NowTimestamp()), 2);
  EXPECT_EQ(CurveTotal(m->costGraf.allCostGraf), 3);
  // The main faction's curve holds the faction's cards and NEUTRAL ones.
  EXPECT_EQ(CurveTotal(m->costGraf.mainCostGraf), 3);
}

TEST(DeckRecipeModel, VariantsMergeUnderTheirBasicCardKeyedByTheFirstRow) {
  RecipeWorld w;
  // Covers the merge cases in one list: the special Drake and the plain one add up to 1 + 2 = 3
  // under row id 11, the first seen. The Wall row with 0 copies leaves its total at 2, and the
  // null row and unknown card 999 are skipped.
  const std::vector<std::shared_ptr<TDeckCard>> rows = {CardRow(11, kDrakeSp, 1), CardRow(12, kWall, 2), nullptr,
                                                        CardRow(13, kDrake, 2),   CardRow(14, 999, 1),  CardRow(15, kWall, 0)};
  const auto merged = DeckRecipeContentViewItemModel::GetNormalDeckCards(rows);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0]->id, 11);
  EXPECT_EQ(merged[0]->m_card_id, kDrake);
  EXPECT_EQ(merged[0]->num, 3);
  EXPECT_EQ(merged[0]->t_deck_id, 7);
  EXPECT_EQ(merged[1]->m_card_id, kWall);
  EXPECT_EQ(merged[1]->num, 2);
  // The rows given are left as they were.
  EXPECT_EQ(rows[0]->m_card_id, kDrakeSp);
  EXPECT_EQ(rows[0]->num, 1);
}

TEST(DeckRecipeSearch, TheKeywordCardAndPlayerCriteriaExcludeEachOther) {
  using Set = std::function<void(DeckRecipeSearchData&)>;
  // `before` sets one criterion and `change` sets another; the last three fields are what must
  // remain.
  struct Case {
    const char* name;
    Set before;
    Set change;
    std::string keyword;
    int32_t card;
    int64_t user;
  };
  const Case cases[] = {
      {"card clears keyword", [](auto& s) { s.SetKeyword("fire"); }, [](auto& s) { s.SetSearchCardId(kDrake); }, "", kDrake, 0},
      {"player clears card", [](auto& s) { s.SetSearchCardId(kDrake); }, [](auto& s) { s.SetSearchUserId(kOther); }, "", 0, kOther},
      {"keyword clears player", [](auto& s) { s.SetSearchUserId(kOther); }, [](auto& s) { s.SetKeyword("ice"); }, "ice", 0, 0},
      {"empty keyword clears card", [](auto& s) { s.SetSearchCardId(kWall); }, [](auto& s) { s.SetKeyword(""); }, "", 0, 0},
  };
  for (const Case& c : cases) {
    auto search = DeckRecipeSearchData::Build(DeckSortType::SHARE);
    c.before(*search);
    c.change(*search);
    EXPECT_EQ(search->keyword(), c.keyword) << c.name;
    EXPECT_EQ(search->searchCardId(), c.card) << c.name;
    EXPECT_EQ(search->searchUserId(), c.user) << c.name;
    // SHARE is stored as 3, and changing the criteria must leave the sort order alone.
    EXPECT_EQ(search->sortType, 3) << c.name;
  }
}

TEST(DeckRecipeSearch, TheChecksumSeesEveryCriterionAndTheOrderOfAList) {
  auto search = DeckRecipeSearchData::Build(DeckSortType::NEWEST);
  search->orgs = {1, 2};
  const uint32_t base = ::Korvet::CalcCRC(*search);
  DeckRecipeSearchData copy = *search;
  // An equal copy must give the same checksum, or the differences below would prove nothing.
  EXPECT_EQ(::Korvet::CalcCRC(copy), base);
  copy.orgs = {2, 1};
  EXPECT_NE(::Korvet::CalcCRC(copy), base);
  // Copied afresh before each change, so that a single difference accounts for the new checksum.
  copy = *search;
  copy.SetKeyword("x");
  EXPECT_NE(::Korvet::CalcCRC(copy), base);
  copy = *search;
  copy.isFavorite = true;
  EXPECT_NE(::Korvet::CalcCRC(copy), base);
}

TEST(DeckRecipeNames, ArchTypesAndSortOrdersHaveTheirTextsAndUnknownValuesTheirNumber) {
  RecipeWorld w;
  EXPECT_EQ(ArchTypeExtension::GetName(0), "None");
  EXPECT_EQ(ArchTypeExtension::GetName(3), "Control");
  // A value without a text falls back to its number, so 7 reads "7"; the icon lookup does the same
  // with 9 below.
  EXPECT_EQ(ArchTypeExtension::GetName(7), "7");
  EXPECT_EQ(DeckSortTypeExtension::GetText(DeckSortType::ASSESS), "Most liked");
  EXPECT_EQ(DeckSortTypeExtension::GetIcon(DeckSortType::TREND), "ui_common_btn_roundicon_up");
  EXPECT_EQ(DeckSortTypeExtension::GetIcon(static_cast<DeckSortType>(9)), "9");
}

}  // namespace
