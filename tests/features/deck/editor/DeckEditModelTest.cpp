/*
 * Checks the deck editor's model without a screen: which adds are refused and why, how the deck
 * side and the card list are built, and what adding or removing a card does to them. Edit sets the
 * player's cards, makes a saved deck and a new session, and builds the view model. Tests then
 * change the session and call Rebuild, or Select an item and let the session add or remove it. The
 * session, the deck copy and the filter live in the fixture, so a step sees what earlier steps
 * left. Session fields have to be set before Rebuild, which reads them while building.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/deck/editor/DeckEditViewModel.h"
#include "features/deck/model/DeckModelWorld.h"
#include "platform/testing/LogCapture.h"

namespace {

using namespace Vantor::DeckModelTests;
using Vantor::DeckCardFilterViewModel;
using Vantor::DeckDetailViewModel;
using Vantor::DeckEditSession;
using Vantor::DeckEditViewModel;
using Vantor::DeckOrgData;
using Vantor::MainFilterType;
using Vantor::Org;
using Code = DeckEditViewModel::ErrorCode;
using ItemState = Vantor::DeckEditCardViewItemData::State;
using Place = Vantor::ConstDefines::CardDetailPlace;

// The most copies a deck may hold in these tests. It differs from max_deck_card, which is 5, so
// the text "at most 6" shows which of the two limits was used.
constexpr int32_t kBuildMax = 6;

std::vector<int32_t> IdsOf(const DeckEditViewModel::Items& items) {
  std::vector<int32_t> ids;
  for (const auto& item : items) ids.push_back(item->card->GetId());
  return ids;
}

struct EditWorld : DeckModelWorld {
  EditWorld() {
    auto constants = std::make_shared<Vantor::ServerConstDefine>();
    constants->max_deck_card = 5;
    constants->max_same_card = 3;
    constants->max_card_possessed = 9;
    constants->max_deck_build_card = kBuildMax;
    http->SetServerConstDefine(constants);
  }

  // The player's copies, and the editor over a deck of these rows with these factions (saved rows with ids).
  void Edit(std::vector<std::pair<int32_t, int32_t>> owned, std::vector<std::pair<int32_t, int32_t>> rows,
            DeckOrgData org = {Org::ZUZADA, Org::NONE, Org::NONE}, MainFilterType main = MainFilterType::HasCard) {
    SetPlayer(std::move(owned), 40, {});
    auto deckRow = Deck(7, "Mine", static_cast<int32_t>(org.main), static_cast<int32_t>(org.sub),
                        static_cast<int32_t>(org.sub2));
    deckRow->sleeve_id = 5;
    deck = DeckDetailViewModel(deckRow, Rows(std::move(rows), 7));
    // A new session drops the old view model, selection and banned list. Without it a second Edit
    // in one test, as in the loops over cases, would inherit them; dispOriginCost, for one, is
    // taken from the previous model.
    state = DeckEditSession{};
    state.deckOrgData = org;
    state.deckName = "Edited";
    Rebuild(main);
  }
  void Rebuild(MainFilterType main = MainFilterType::HasCard) {
    // The session still holds the old model while the new one is built, and the assignment
    // replaces it afterwards. That is how a choice such as dispOriginCost can pass from one to the
    // next.
    state.deckEditViewModel = state.CreateDeckEditViewModel(main, deck, filter);
  }
  DeckEditViewModel& model() { return *state.deckEditViewModel; }
  // The place picks the list to search, because one card can have an item on both sides. A failed
  // ASSERT leaves this helper but not the calling test, which then goes on with an empty
  // selection.
  void Select(int32_t cardId, Place place) {
    state.cardDetailPlace = place;
    state.selectItem = place == Place::DECK_EDIT_INDECK ? model().GetDeckCard(cardId) : model().GetListCard(cardId);
    ASSERT_TRUE(state.selectItem);
  }

  DeckDetailViewModel deck;
  DeckCardFilterViewModel filter;
  DeckEditSession state;
};

// ---- the add rule ----------------------------------------------------------------------------------------------

struct AddCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> owned;
  std::vector<std::pair<int32_t, int32_t>> rows;
  std::vector<std::pair<int32_t, Code>> expect;
};

// Some cases break several rules at once to show which one answers. In "variants" the player owns
// 3 plain and 2 premium blades with 2 and 1 of them in the deck, so a copy of either is left over
// and the refusal comes from the sum 2 + 1 = 3. In "factions" the deck is empty and one of each
// card is owned, so no count stands in the way.
TEST_F(EditWorld, AddRuleTakesTheFirstFailingRuleInOrder) {
  const std::vector<AddCase> cases = {
      // 6 copies in the deck: everything is over the limit, also what is not owned or of another faction.
      {"full deck", {{kBlade, 3}, {kFire, 3}, {kWall, 3}, {kSprite, 3}}, {{kBlade, 3}, {kSprite, 3}},
       {{kBlade, Code::LimitOver}, {kFire, Code::LimitOver}, {kLocked, Code::LimitOver}}},
      // Not owned comes before the copy and faction rules.
      {"not owned", {{kBlade, 1}}, {{kBlade, 1}}, {{kFire, Code::DoNotHave}, {kLocked, Code::DoNotHave}}},
      // Both owned copies in the deck, below the same-card limit of 3.
      {"all owned in", {{kBlade, 2}}, {{kBlade, 2}}, {{kBlade, Code::LimitOverCard}}},
      // Two plain and one premium: the basic card is at its limit for both variants.
      {"variants", {{kBlade, 3}, {kBladePremium, 2}}, {{kBlade, 2}, {kBladePremium, 1}},
       {{kBlade, Code::LimitOverSameCard}, {kBladePremium, Code::LimitOverSameCard}}},
      // NEUTRAL passes whatever the factions; another faction does not.
      {"factions", {{kSprite, 1}, {kFire, 1}, {kBlade, 1}}, {},
       {{kSprite, Code::None}, {kFire, Code::OutOfInfluence}, {kBlade, Code::None}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Edit(c.owned, c.rows, {Org::ZUZADA, Org::NONE, Org::NONE}, MainFilterType::AllCard);
    for (const auto& [id, code] : c.expect) EXPECT_EQ(model().CheckForAddCard(id, state.deckOrgData), code) << id;
  }
}

// The mark and the add rule treat NEUTRAL differently: isNotOrg is set although the add check lets
// the sprite pass, so the mark can't stand in for that check. With 2 owned and 1 in the deck, no
// copy limit interferes.
TEST_F(EditWorld, ANeutralItemIsMarkedOutsideTheFactionsYetMayBeAdded) {
  Edit({{kSprite, 2}, {kBlade, 1}}, {{kSprite, 1}});
  EXPECT_TRUE(model().GetDeckCard(kSprite)->isNotOrg);
  EXPECT_TRUE(model().GetListCard(kSprite)->isNotOrg);
  EXPECT_FALSE(model().GetListCard(kBlade)->isNotOrg);
  EXPECT_TRUE(state.CanAddDeckCard(kSprite));
}

TEST_F(EditWorld, ARefusedDragCheckLogsItsCode) {
  Edit({{kFire, 1}}, {});
  eng::testing::LogCapture log;
  EXPECT_FALSE(state.CanAddDeckCard(kFire));
  EXPECT_TRUE(log.Contains("Deck Drag Error=OutOfInfluence"));
  EXPECT_FALSE(state.CanAddDeckCard(kBlade));
  EXPECT_TRUE(log.Contains("Deck Drag Error=DoNotHave"));
}

TEST_F(EditWorld, RefusedAddsNameTheirTextsWithTheLimits) {
  const auto over = DeckEditSession::AddCardErrorTexts(Code::LimitOver);
  // No text is registered yet, so the key itself comes back; the description of OutOfInfluence
  // below does the same.
  EXPECT_EQ(over.first, "DeckEdit_AddCard_Error_LimitOver");
  texts->texts["DeckEdit_AddCard_Error_LimitOverDescription"] = "at most {0}";
  texts->texts["DeckEdit_AddCard_Error_LimitOverSameCardDescription"] = "{0} each";
  EXPECT_EQ(DeckEditSession::AddCardErrorTexts(Code::LimitOver).second, "at most 6");
  EXPECT_EQ(DeckEditSession::AddCardErrorTexts(Code::LimitOverSameCard).second, "3 each");
  EXPECT_EQ(DeckEditSession::AddCardErrorTexts(Code::OutOfInfluence).second,
            "DeckEdit_AddCard_Error_OutOfInfluenceDescription");
  EXPECT_EQ(DeckEditSession::AddCardErrorTexts(Code::None).first, "");
}

// ---- building the model -----------------------------------------------------------------------------------------

TEST_F(EditWorld, TheDeckSideIsOrderedByCostThenSortAndCountsEveryVariant) {
  // Costs: wall 6 (+2 as the second sub faction: 8), fire 3 (+1: 4), blade 2, premium 2, sprite 1.
  Edit({{kBlade, 3}, {kBladePremium, 1}, {kFire, 1}, {kWall, 1}, {kSprite, 1}},
         {{kWall, 1}, {kBladePremium, 1}, {kFire, 1}, {kBlade, 2}, {kSprite, 1}},
         {Org::ZUZADA, Org::REZA_ZUVAV, Org::RAZEVUR});
  const auto& deckSide = model().deckListItems;
  // The blade and its premium tie on cost and sort: they keep the rows' order.
  EXPECT_EQ(IdsOf(deckSide), (std::vector<int32_t>{kSprite, kBladePremium, kBlade, kFire, kWall}));
  // Plain and premium copies are added up, 2 + 1 = 3, and both items carry the sum, while num
  // stays the copies of that one variant.
  EXPECT_EQ(deckSide[1]->sameCardNum, 3);
  EXPECT_EQ(deckSide[2]->sameCardNum, 3);
  EXPECT_EQ(deckSide[1]->num, 1);
  EXPECT_EQ(deckSide[0]->sleeveId, 5);
  EXPECT_EQ(deckSide[0]->place, Place::DECK_EDIT_INDECK);
  EXPECT_EQ(model().deckName, "Edited");
  EXPECT_EQ(model().cardNum, 6);
  // The card list: owned cards in sort order; copies owned, in the deck, and the basic card's deck count.
  EXPECT_EQ(IdsOf(model().cardListItems), (std::vector<int32_t>{kBlade, kBladePremium, kFire, kWall, kSprite}));
  const auto blade = model().GetListCard(kBlade);
  EXPECT_EQ(blade->num, 3);
  EXPECT_EQ(blade->settingNum, 2);
  EXPECT_EQ(blade->sameCardNum, 3);
  EXPECT_EQ(blade->place, Place::DECK_EDIT_CARDLIST);
  EXPECT_EQ(model().GetListCard(kFire)->card->GetCost(), 4);
  EXPECT_EQ(model().GetDataIndex(kFire), 2);
  EXPECT_EQ(model().GetDataIndex(kLocked), -1);
}

TEST_F(EditWorld, TheCardListItemsTakeTheEditorsFactionsAndTheBannedList) {
  Edit({{kFire, 1}, {kBlade, 1}}, {{kBlade, 1}});
  state.deckOrgData = {Org::ZUZADA, Org::REZA_ZUVAV, Org::NONE};  // chosen, not yet applied to the copy
  state.bannedCardIds = {kBlade};
  Rebuild();
  // Fire costs 3 + 1 through the session's new sub faction, yet keeps its outside mark, as the
  // deck copy still has no sub faction. Cost and mark come from two sources that can disagree
  // until the factions are applied.
  EXPECT_EQ(model().GetListCard(kFire)->card->GetCost(), 4);
  EXPECT_TRUE(model().GetListCard(kFire)->isNotOrg);  // the copy's factions decide the mark
  EXPECT_TRUE(model().GetListCard(kBlade)->isBanned);
  EXPECT_TRUE(model().GetDeckCard(kBlade)->isBanned);
  EXPECT_FALSE(model().GetListCard(kFire)->isBanned);
}

TEST_F(EditWorld, TheSelectionIsCarriedToItsSideOnly) {
  Edit({{kBlade, 2}}, {{kBlade, 1}});
  // The blade is on both sides, so its id can't tell which item to light up; the session's
  // cardDetailPlace does.
  Select(kBlade, Place::DECK_EDIT_CARDLIST);
  Rebuild();
  EXPECT_EQ(model().GetListCard(kBlade)->state, ItemState::SelectOn);
  EXPECT_EQ(model().GetDeckCard(kBlade)->state, ItemState::SelectOff);
  Select(kBlade, Place::DECK_EDIT_INDECK);
  Rebuild();
  EXPECT_EQ(model().GetListCard(kBlade)->state, ItemState::SelectOff);
  EXPECT_EQ(model().GetDeckCard(kBlade)->state, ItemState::SelectOn);
}

TEST_F(EditWorld, PagesOfEightAndAtLeastOne) {
  const std::vector<int32_t> all = {kBlade, kBladePremium, kBladeSigned, kFire, kWall, kSprite, kLocked, kLockedPremium,
                                    kFree, kUnbuyable};
  // The page count is the number of listed cards divided by 8 and rounded up, but at least 1: 9
  // cards give 2 pages.
  for (const auto& [owned, pages] : std::vector<std::pair<size_t, int32_t>>{{0, 1}, {8, 1}, {9, 2}}) {
    SCOPED_TRACE(owned);
    std::vector<std::pair<int32_t, int32_t>> cards;
    for (size_t i = 0; i < owned; ++i) cards.emplace_back(all[i], 1);
    Edit(cards, {});
    EXPECT_EQ(model().pageMax, pages);
    EXPECT_EQ(model().currentPage, 1);
    EXPECT_EQ(model().GetCurrenPageCardList(1, 8).size(), std::min<size_t>(owned, 8));
    EXPECT_EQ(model().GetCurrenPageCardList(2, 8).size(), owned > 8 ? owned - 8 : 0);
  }
}

TEST_F(EditWorld, ThePrintedCostChoiceOfThePreviousModelCarriesOver) {
  Edit({{kFire, 1}}, {}, {Org::ZUZADA, Org::REZA_ZUVAV, Org::NONE});
  EXPECT_EQ(model().GetListCard(kFire)->card->GetCost(), 4);
  model().dispOriginCost = true;
  Rebuild();
  EXPECT_TRUE(model().dispOriginCost);
  EXPECT_EQ(model().GetListCard(kFire)->card->GetCost(), 3);
}

// ---- adding and removing ------------------------------------------------------------------------------------------

TEST_F(EditWorld, AddingPlaysCardInOnTheDeckItemAndKeepsThePage) {
  const std::vector<int32_t> ids = {kBlade, kBladePremium, kBladeSigned, kFire, kWall, kSprite, kLocked, kLockedPremium,
                                    kFree};
  std::vector<std::pair<int32_t, int32_t>> owned;
  for (int32_t id : ids) owned.emplace_back(id, 3);
  Edit(owned, {{kBlade, 1}}, {Org::ZUZADA, Org::NONE, Org::NONE});
  model().currentPage = 2;
  Select(kBlade, Place::DECK_EDIT_CARDLIST);
  // This item and the premium below are taken before the add. The checks after it show that the
  // same objects get the new counts, so a view still holding them is up to date.
  const auto selected = state.selectItem;
  const auto premium = model().GetListCard(kBladePremium);
  state.AddSelectedCard(deck, filter);
  EXPECT_EQ(selected->settingNum, 2);
  EXPECT_EQ(selected->sameCardNum, 2);
  // The premium wasn't added, but it shares its basic card with the blade, so its sum goes from 1
  // to 2 as well.
  EXPECT_EQ(premium->sameCardNum, 2);
  EXPECT_EQ(model().currentPage, 2);
  EXPECT_EQ(deck.cardNum, 2);
  const auto inDeck = model().GetDeckCard(kBlade);
  // CardIn goes to a card that was already in the deck before the add, here from 1 copy to 2.
  EXPECT_EQ(inDeck->state, ItemState::CardIn);
  EXPECT_EQ(inDeck->num, 2);
  EXPECT_EQ(inDeck->sleeveId, 5);
  EXPECT_EQ(model().GetListCard(kBlade)->settingNum, 2);

  // A card new to the deck gets a plain item.
  Select(kFree, Place::DECK_EDIT_CARDLIST);
  state.AddSelectedCard(deck, filter);
  EXPECT_EQ(model().GetDeckCard(kFree)->state, ItemState::SelectOff);
  EXPECT_EQ(model().GetDeckCard(kFree)->num, 1);
}

TEST_F(EditWorld, RemovingPlaysCardOutAndTellsWhenTheLastCopyLeft) {
  Edit({{kBlade, 3}, {kFire, 1}}, {{kBlade, 2}, {kFire, 1}}, {Org::ZUZADA, Org::REZA_ZUVAV, Org::NONE});
  Select(kBlade, Place::DECK_EDIT_INDECK);
  // False while a copy remains, here 2 to 1; true below, when fire's single copy goes and its deck
  // item disappears with it.
  EXPECT_FALSE(state.RemoveSelectedCard(deck, filter));
  const auto blade = model().GetDeckCard(kBlade);
  EXPECT_EQ(blade->state, ItemState::CardOut);
  EXPECT_EQ(blade->num, 1);
  EXPECT_EQ(model().GetListCard(kBlade)->settingNum, 1);
  Select(kFire, Place::DECK_EDIT_INDECK);
  EXPECT_TRUE(state.RemoveSelectedCard(deck, filter));
  EXPECT_FALSE(model().GetDeckCard(kFire));
  EXPECT_EQ(model().GetListCard(kFire)->settingNum, 0);
  EXPECT_EQ(deck.cardNum, 1);
}

TEST_F(EditWorld, TheChecksumTellsARestoredDeckFromAChangedOne) {
  Edit({{kBlade, 3}, {kFire, 1}}, {{kBlade, 2}, {kFire, 1}}, {Org::ZUZADA, Org::REZA_ZUVAV, Org::NONE});
  const uint32_t backup = Korvet::CalcCRC(deck, 0);
  // One of two copies out and back in: the same row, so the same deck.
  Select(kBlade, Place::DECK_EDIT_INDECK);
  state.RemoveSelectedCard(deck, filter);
  EXPECT_NE(Korvet::CalcCRC(deck, 0), backup);
  Select(kBlade, Place::DECK_EDIT_CARDLIST);
  state.AddSelectedCard(deck, filter);
  EXPECT_EQ(Korvet::CalcCRC(deck, 0), backup);
  // The saved row's last copy out and back in: a new row at the end, without its row id.
  Select(kFire, Place::DECK_EDIT_INDECK);
  state.RemoveSelectedCard(deck, filter);
  Select(kFire, Place::DECK_EDIT_CARDLIST);
  state.AddSelectedCard(deck, filter);
  // The cards and counts equal the saved deck again, but the checksum covers more than those, so
  // it differs. An unequal checksum doesn't prove that the cards differ.
  EXPECT_EQ(deck.cardNum, 3);
  EXPECT_NE(Korvet::CalcCRC(deck, 0), backup);
  // A rename is held outside the copy.
  const uint32_t now = Korvet::CalcCRC(deck, 0);
  state.deckName = "Renamed";
  Rebuild();
  // The name lives in the session, so the deck's checksum can't show a rename.
  EXPECT_EQ(Korvet::CalcCRC(deck, 0), now);
}

// ---- side panel model ---------------------------------------------------------------------------------------------

TEST_F(EditWorld, ThePanelModelTakesTheShownSkillsAndTheDust) {
  Edit({{kSkilled, 2}}, {});
  const auto card = model().GetListCard(kSkilled)->card;
  const auto panel = Vantor::DeckEditCardDetailViewItemModel::Build(card, 2, Place::DECK_EDIT_CARDLIST);
  ASSERT_EQ(panel->cardSkillList.size(), 2u);
  EXPECT_EQ(panel->cardSkillList[0]->id, 10);
  EXPECT_EQ(panel->cardSkillList[1]->id, 12);
  EXPECT_EQ(panel->dust, 40);
  EXPECT_EQ(panel->num, 2);
  EXPECT_EQ(panel->cardDisplayType, Vantor::ConstDefines::CardDisplayType::Type_03);
  // Build reads the current player data when it is called. With an empty set in place of the
  // fixture's 40 dust, it gives 0.
  Vantor::PlayerDataManager::SetPlayerDataSet(std::make_shared<PlayerData::PlayerDataSet>());
  EXPECT_EQ(Vantor::DeckEditCardDetailViewItemModel::Build(card, 2, Place::DECK_EDIT_INDECK)->dust, 0);
}

}  // namespace
