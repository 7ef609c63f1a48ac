/*
 * Checks which cards a deck filter model keeps, and in what order, along with its reset, its
 * checksum and the test for whether a filter is on. The fixture installs the master data and the
 * player's cards first, because filtering depends on both and they are reached through static
 * managers. Filter then builds fresh entries, runs the model over them and returns the ids that
 * are left. A card must pass each list that has values, the main filter and the search words; an
 * empty list restricts nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "features/deck/card/CardListMaster.h"
#include "features/deck/card/DeckCardFilterViewModel.h"
#include "platform/testing/Host.h"
#include "support/PlayerCards.h"

namespace {

using namespace Vantor::CardListTests;
using Vantor::CardFilterType;
using Vantor::DeckCardFilterViewModel;
using Vantor::MainFilterType;
using Vantor::MasterDataManager;
using Vantor::PlayerDataManager;
using Ids_ = std::vector<int32_t>;

class DeckCardFilterTest : public ::testing::Test {
 protected:
  // As a member, the host exists before the constructor body creates the managers and is still
  // there when the destructor body clears their data.
  eng::testing::Host host;

  DeckCardFilterTest() {
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(BuildListMaster());
    PlayerDataManager::Create();
    // The premium drake and the key are left unowned, which the owned-card and locked-card checks
    // rely on.
    Own({{kDrake, 2}, {kWall, 1}});
  }
  ~DeckCardFilterTest() override {
    PlayerDataManager::SetPlayerDataSet(nullptr);
    MasterDataManager::SetMasterDataSet(nullptr);
  }
  // Replaces the whole player set, so cards owned before are lost unless listed again.
  static void Own(const std::vector<std::pair<int32_t, int32_t>>& cards) {
    auto set = Vantor::Testing::PlayerSetWithCards(cards, 0);
    set->Setup();
    PlayerDataManager::SetPlayerDataSet(set);
  }
  static Ids_ Filter(const DeckCardFilterViewModel& f, MainFilterType main = MainFilterType::AllCard,
                     const std::string& search = "", int32_t addManaCost = 0) {
    // The extra cost goes into the entries as they are built; the model only sees the result.
    return Ids(f.FilterCardList(Entries(*MasterDataManager::MasterDataSet(), addManaCost), main, search));
  }
};

TEST_F(DeckCardFilterTest, ANewModelShowsEveryCategoryAndListsExpansionsBySort) {
  DeckCardFilterViewModel f;
  ASSERT_EQ(f.expansionList.size(), 2u);
  // Expansion 2 has sort 1 and expansion 1 has sort 2, so the order is the reverse of the ids.
  EXPECT_EQ(f.expansionList[0]->id, 2);
  EXPECT_EQ(f.expansionList[1]->id, 1);
  for (CardFilterType type : DeckCardFilterViewModel::kCategories) EXPECT_TRUE(f.filterDispType.at(type));
  EXPECT_FALSE(f.IsEnable(true));
}

TEST_F(DeckCardFilterTest, ANewModelKeepsEveryDisplayableListableCardInInputOrder) {
  DeckCardFilterViewModel f;
  // Neither the card not for display nor the one locked behind an unowned key.
  EXPECT_EQ(Filter(f), (Ids_{kDrake, kDrakeSp, kWall, kGiant, kKey, kImp}));
  // Owning the drake does not count as owning its premium, which has its own id.
  EXPECT_EQ(Filter(f, MainFilterType::HasCard), (Ids_{kDrake, kWall}));
  // With the key owned, the locked card appears at its place in the master table, ahead of the
  // key.
  Own({{kKey, 1}});
  EXPECT_EQ(Filter(f), (Ids_{kDrake, kDrakeSp, kWall, kGiant, kLocked, kKey, kImp}));
}

TEST_F(DeckCardFilterTest, TheLastManaCostStepTakesSevenAndAbove) {
  DeckCardFilterViewModel f;
  f.manaCostFilterList = {7};
  // The wall costs 7 and the giant 12, so one step takes both; the lower steps below match the
  // exact cost.
  EXPECT_EQ(Filter(f), (Ids_{kWall, kGiant}));
  f.manaCostFilterList = {2, 3};
  EXPECT_EQ(Filter(f), (Ids_{kDrake, kDrakeSp, kImp}));
}

TEST_F(DeckCardFilterTest, ThePrintedCostCountsOnlyWhenTheEditorOffersItsToggleAndItIsOn) {
  struct Case {
    bool offered, origin;
    int32_t step;
    Ids_ ids;
  };
  // Every card costs 2 more in this deck: the drakes 5, the key 3.
  const Case cases[] = {{true, true, 3, {kDrake, kDrakeSp}},
                        {true, false, 3, {kKey}},
                        {true, false, 5, {kDrake, kDrakeSp}},
                        {false, true, 5, {kDrake, kDrakeSp}},
                        {false, true, 3, {kKey}}};
  for (const Case& c : cases) {
    DeckCardFilterViewModel f;
    f.isDispOriginCostToggle = c.offered;
    f.isOriginCost = c.origin;
    f.manaCostFilterList = {c.step};
    // Faction 1 leaves the drakes and the key. At step 3 the printed cost finds the drakes, while
    // the deck's cost finds the key, 1 + 2.
    f.influenceFilterList = {1};
    EXPECT_EQ(Filter(f, MainFilterType::AllCard, "", 2), c.ids) << c.offered << c.origin << c.step;
  }
}

TEST_F(DeckCardFilterTest, EveryListMustMatch) {
  DeckCardFilterViewModel f;
  f.cardPackFilterList = {1};
  f.cardTypeFilterList = {1};
  // The key is in pack 1 too, but its type is 2.
  EXPECT_EQ(Filter(f), (Ids_{kDrake, kDrakeSp, kImp}));
  f.rarityFilterList = {3};
  EXPECT_EQ(Filter(f), (Ids_{kImp}));
  f.rarityFilterList.clear();
  f.influenceFilterList = {1};
  f.signTypeFilterList = {2};
  // Pack and type are still set. Of their three cards the imp fails on faction 3 and the plain
  // drake on its signed value 1.
  EXPECT_EQ(Filter(f), (Ids_{kDrakeSp}));
}

TEST_F(DeckCardFilterTest, SearchWordsSplitAtBothSpacesMustAllBeFoundEachInAnyField) {
  DeckCardFilterViewModel f;
  struct Case {
    std::string search;
    Ids_ ids;
  };
  // Words may match different fields but must all match the same card, so "Fire Ice" finds none. A
  // search made only of spaces has no words and restricts nothing.
  const Case cases[] = {
      {"Fire\xE3\x80\x80scorch", {kDrake, kDrakeSp}},  // the name and a skill description
      {"Fire", {kDrake, kDrakeSp, kImp}},
      {"  Dragon  ", {kDrake, kDrakeSp}},  // a tribe
      {"Burn Sato", {kDrake, kDrakeSp}},   // a skill name and the illustrator's English name
      {"Mori", {kDrake, kDrakeSp}},        // the voice actor
      {"fire", {}},                        // case-sensitive
      {"Fire Ice", {}},
      {" \xE3\x80\x80 ", {kDrake, kDrakeSp, kWall, kGiant, kKey, kImp}},
  };
  for (const Case& c : cases) EXPECT_EQ(Filter(f, MainFilterType::AllCard, c.search), c.ids) << c.search;
}

TEST_F(DeckCardFilterTest, AHiddenSkillNeverMatches) {
  DeckCardFilterViewModel f;
  EXPECT_EQ(Filter(f, MainFilterType::AllCard, "frozen"), Ids_{});
  EXPECT_EQ(Filter(f, MainFilterType::AllCard, "Secret"), Ids_{});
  // The wall is still found by its own name, so the two empty results come from the skill being
  // hidden.
  EXPECT_EQ(Filter(f, MainFilterType::AllCard, "Ice"), Ids_{kWall});
}

TEST_F(DeckCardFilterTest, AHiddenPreselectedSignTypeDoesNotLightTheMarkButStillFilters) {
  DeckCardFilterViewModel f;
  f.signTypeFilterList = {1};
  f.filterDispType[CardFilterType::Sign] = false;
  // The argument decides whether hidden categories count, and the only selection here sits in a
  // hidden one.
  EXPECT_FALSE(f.IsEnable(false));
  EXPECT_TRUE(f.IsEnable(true));
  EXPECT_EQ(Filter(f), (Ids_{kDrake, kWall, kGiant, kKey, kImp}));
  // Reset leaves a hidden category unless forced.
  f.Reset(false);
  EXPECT_EQ(f.signTypeFilterList, Ids_{1});
  f.Reset(true);
  EXPECT_TRUE(f.signTypeFilterList.empty());
}

TEST_F(DeckCardFilterTest, ResettingManaCostsDropsThePrintedCostChoice) {
  DeckCardFilterViewModel f;
  f.isOriginCost = true;
  f.manaCostFilterList = {1};
  f.rarityFilterList = {2};
  f.filterDispType[CardFilterType::ManaCost] = false;
  // Rarity is visible and gets cleared; mana cost is hidden, so its list and the printed cost
  // choice stay until the forced reset.
  f.Reset(false);
  EXPECT_TRUE(f.rarityFilterList.empty());
  EXPECT_TRUE(f.isOriginCost);
  f.Reset(true);
  EXPECT_TRUE(f.manaCostFilterList.empty());
  EXPECT_FALSE(f.isOriginCost);
}

TEST_F(DeckCardFilterTest, TheChecksumFollowsTheSelectionOnly) {
  DeckCardFilterViewModel a, b;
  a.influenceFilterList = {1, 2};
  b.influenceFilterList = {1, 2};
  // Visibility and the offered toggle only affect what the editor shows, so they must not change
  // the checksum.
  b.filterDispType[CardFilterType::Sign] = false;
  b.isDispOriginCostToggle = true;
  EXPECT_EQ(a.CalcCRC(), b.CalcCRC());
  b.isOriginCost = true;
  EXPECT_NE(a.CalcCRC(), b.CalcCRC());
  // Put back so that only the moved values can make the checksums differ below.
  b.isOriginCost = false;
  // The same values in another list are another selection.
  b.influenceFilterList.clear();
  b.cardTypeFilterList = {1, 2};
  EXPECT_NE(a.CalcCRC(), b.CalcCRC());
}

TEST_F(DeckCardFilterTest, TheDecksFactionsArePreselectedInToggleOrder) {
  DeckCardFilterViewModel f;
  f.influenceFilterList = {3};
  Vantor::DeckOrgData org;
  org.main = Vantor::Org::RAZEVUR;
  org.sub = Vantor::Org::ZUZADA;
  f.SetDeckOrgFilter(org);
  // The main faction gives 3 and the sub faction 1, yet 1 comes first, and the 3 selected before
  // is not listed twice.
  EXPECT_EQ(f.influenceFilterList, (Ids_{1, 3}));
}

}  // namespace
