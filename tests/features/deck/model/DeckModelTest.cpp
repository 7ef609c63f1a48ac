/*
 * Checks the deck model: its faction slots, the cards it holds with their surcharges, the counts
 * and cost curves built from its rows, and the edits that change them. Tests build a model from a
 * deck record and a list of rows, from player data or from a server proposal, and compare the
 * derived numbers with worked-out ones. An edit changes the rows or factions and derives the
 * totals afresh, so tests read those totals right after it. Copies and checksums are tested
 * together, because a checksum must show a change in a copy while the source keeps its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/ICardExtension.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/deck/model/DeckModelWorld.h"

namespace Vantor::DeckModelTests {
namespace {

using Curve = std::map<int32_t, int32_t>;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// ---- factions

TEST(DeckOrgDataTest, ConstructorsSlotsAndTheInvertedComparison) {
  EXPECT_EQ(DeckOrgData(), DeckOrgData(Org::NONE, Org::NONE, Org::NONE));
  EXPECT_EQ(DeckOrgData::Empty(), DeckOrgData());
  EXPECT_EQ(DeckOrgData(*Deck(1, "d", 2, 3, 9)), DeckOrgData(Org::REZA_ZUVAV, Org::RAZEVUR, Org::NEUTRAL));
  // A list fills the slots from the front: missing entries become NONE, and a fourth entry is
  // ignored.
  EXPECT_EQ(DeckOrgData(std::vector<Org>{Org::ZUZADA}), DeckOrgData(Org::ZUZADA, Org::NONE, Org::NONE));
  EXPECT_EQ(DeckOrgData(std::vector<Org>{Org::ZUZADA, Org::RAZEVUR, Org::NEUTRAL, Org::REZA_ZUVAV}),
            DeckOrgData(Org::ZUZADA, Org::RAZEVUR, Org::NEUTRAL));
  const DeckOrgData source(Org::ZUZADA, Org::NONE, Org::RAZEVUR);
  DeckOrgData copy(source);
  copy.Clear();
  EXPECT_EQ(copy, DeckOrgData());
  EXPECT_EQ(source.main, Org::ZUZADA);  // a value, not shared

  EXPECT_TRUE(source.HasOrg(Org::NONE));  // a slot is empty
  EXPECT_TRUE(source.HasOrg(Org::RAZEVUR));
  EXPECT_FALSE(DeckOrgData(Org::ZUZADA, Org::REZA_ZUVAV, Org::RAZEVUR).HasOrg(Org::NONE));
  // Empty slots are skipped and the order is kept, so the gap in the middle of ZUZADA, NONE,
  // RAZEVUR closes up.
  EXPECT_EQ(source.GetOrgArray(), (std::vector<Org>{Org::ZUZADA, Org::RAZEVUR}));
  EXPECT_TRUE(DeckOrgData().GetOrgArray().empty());

  // True when they differ.
  EXPECT_FALSE(source.IsSameOrg(DeckOrgData(Org::ZUZADA, Org::NONE, Org::RAZEVUR)));
  // Slots are compared one by one: the same two factions in other places count as different, since
  // the place decides a card's surcharge.
  EXPECT_TRUE(source.IsSameOrg(DeckOrgData(Org::ZUZADA, Org::RAZEVUR, Org::NONE)));
}

// ---- a card as the deck holds it

TEST_F(DeckModelWorld, ADeckCardAnswersEveryGetterFromItsMasterCardAndSurchargesItsCost) {
  const auto master = MasterDataManager::MasterDataSet()->GetCard(kSkilled);
  ASSERT_TRUE(master);
  // Distinct values, so that a getter reading the wrong one of these fields gives a different
  // number and is caught.
  master->gender = 2;
  master->voice_id = 77;
  master->image_id = 78;
  master->pr_no = 79;
  master->atk_type = 3;
  master->atk_effect = 4;
  master->size = 5;
  master->unlock_card_id = 81;
  const auto card = DeckCardViewModel::Build(master, 2, false);
  using Int = int32_t (ICard::*)() const;
  // Pairs each getter with its name, so that one loop can compare them and a failure says which
  // one differs. GetCost is left out because it is the one that adds the surcharge; it is checked
  // separately below.
  const std::vector<std::pair<const char*, Int>> ints = {
      {"GetId", &ICard::GetId}, {"GetSortId", &ICard::GetSortId}, {"GetOrg", &ICard::GetOrg},
      {"GetCostOrigin", &ICard::GetCostOrigin}, {"GetSize", &ICard::GetSize}, {"GetPower", &ICard::GetPower},
      {"GetPowerOrigin", &ICard::GetPowerOrigin}, {"GetToughness", &ICard::GetToughness},
      {"GetToughnessOrigin", &ICard::GetToughnessOrigin}, {"GetToughnessMax", &ICard::GetToughnessMax},
      {"GetSellPoint", &ICard::GetSellPoint}, {"GetBuyPoint", &ICard::GetBuyPoint}, {"GetSkill1", &ICard::GetSkill1},
      {"GetSkill2", &ICard::GetSkill2}, {"GetSkill3", &ICard::GetSkill3}, {"GetSkill4", &ICard::GetSkill4},
      {"GetSkill5", &ICard::GetSkill5}, {"GetSkill6", &ICard::GetSkill6}, {"GetSkill7", &ICard::GetSkill7},
      {"GetSkill8", &ICard::GetSkill8}, {"GetSkill9", &ICard::GetSkill9}, {"GetSkill10", &ICard::GetSkill10},
      {"GetGender", &ICard::GetGender}, {"GetVoiceId", &ICard::GetVoiceId}, {"GetBasicCardId", &ICard::GetBasicCardId},
      {"GetSignedId", &ICard::GetSignedId}, {"GetImageId", &ICard::GetImageId},
      {"GetUnlockCardId", &ICard::GetUnlockCardId}, {"GetPromotionNo", &ICard::GetPromotionNo},
      {"GetExpansion", &ICard::GetExpansion}, {"GetIllustratorId", &ICard::GetIllustratorId},
      {"GetAtkType", &ICard::GetAtkType}, {"GetAtkEffect", &ICard::GetAtkEffect},
      {"GetVoiceActorId", &ICard::GetVoiceActorId}};
  for (const auto& [name, getter] : ints) EXPECT_EQ(((*card).*getter)(), ((*master).*getter)()) << name;
  EXPECT_EQ(card->GetName(), master->GetName());
  EXPECT_EQ(card->GetDescription(), master->GetDescription());
  EXPECT_EQ(card->GetCardType(), master->GetCardType());
  EXPECT_EQ(card->GetRareType(), master->GetRareType());
  // Comparing addresses shows that the card hands out the master card's own tribe list and not a
  // copy.
  EXPECT_EQ(&card->GetTribes(), &master->GetTribes());
  EXPECT_EQ(card->IsDisplay(), master->IsDisplay());
  EXPECT_EQ(card->IsSell(), master->IsSell());
  EXPECT_EQ(card->IsBuy(), master->IsBuy());

  // The printed cost is 2 and the surcharge 2, which gives 4. With the last argument true the same
  // surcharge is left out of the cost and 2 remains.
  EXPECT_EQ(card->GetCost(), 4);
  EXPECT_EQ(DeckCardViewModel::Build(master, 2, true)->GetCost(), 2);
  EXPECT_EQ(DeckCardViewModel::Build(kSkilled)->GetCost(), 2);  // no surcharge, the printed cost
  const DeckOrgData orgs(Org::RAZEVUR, Org::REZA_ZUVAV, Org::ZUZADA);
  // The surcharge follows the slot of the card's faction: kFire belongs to the first sub faction
  // and costs 1 more, kBlade to the second and costs 2 more, and kWall to the main one and costs
  // nothing extra.
  EXPECT_EQ(DeckCardViewModel::Build(kFire, orgs, false)->addManaCost, 1);
  EXPECT_EQ(DeckCardViewModel::Build(kBlade, orgs, false)->addManaCost, 2);
  EXPECT_EQ(DeckCardViewModel::Build(kWall, orgs, false)->addManaCost, 0);
  // An unknown id gives a null pointer, so callers must test the result before using it.
  EXPECT_EQ(DeckCardViewModel::Build(kMissing), nullptr);
}

// ---- building the model

TEST_F(DeckModelWorld, SetupCountsCurvesAndExpansions) {
  struct Case {
    const char* name;
    std::shared_ptr<TDeck> deck;
    Pairs rows;
    int32_t cards, minions, spells, relics;
    Curve all, main;
    Pairs expansions;
  };
  // A built curve holds all seven buckets even when they are zero, so expected curves start from
  // this map. Bucket 7 also takes every higher cost.
  const Curve zero = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
  const auto with = [&](std::map<int32_t, int32_t> counts) {
    Curve c = zero;
    for (const auto& [k, v] : counts) c[k] = v;
    return c;
  };
  // In the third case kSprite costs 1 and kBlade 2, kFire is 3 + 1 = 4 as first sub, and kWall 6 +
  // 2 = 8 lands in bucket 7. The copies add up to 2 + 1 + 3 + 1 = 7, with 2 + 3 = 5 minions. The
  // main curve leaves out the fire and the wall. By expansion, the three blades and the wall make
  // the 4 of expansion 1. A main faction of NONE gives an empty main curve, not one of zeros.
  const std::vector<Case> cases = {
      {"an empty deck: seven zero buckets", Deck(1, "Empty", 1), {}, 0, 0, 0, 0, zero, zero, {}},
      {"a second sub card printed 6 lands in bucket 7, not on the main curve",
       Deck(2, "Walls", 1, 2, 3), {{kWall, 1}}, 1, 0, 0, 1, with({{7, 1}}), zero, {{1, 1}}},
      {"the first sub costs one more; NEUTRAL counts with the main faction",
       Deck(3, "Mixed", 1, 2, 3), {{kSprite, 2}, {kFire, 1}, {kBlade, 3}, {kWall, 1}}, 7, 5, 1, 1,
       with({{1, 2}, {2, 3}, {4, 1}, {7, 1}}), with({{1, 2}, {2, 3}}), {{3, 2}, {2, 1}, {1, 4}}},
      {"main faction NONE: no main curve", Deck(4, "None", 0, 2), {{kFire, 2}}, 2, 0, 2, 0, with({{4, 2}}), {},
       {{2, 2}}},
      {"a row of no copies and a card without master record count nothing",
       Deck(5, "Gaps", 1), {{kBlade, 0}, {kMissing, 2}, {kBlade, 1}, {kMissing, 1}}, 1, 1, 0, 0, with({{2, 1}}),
       with({{2, 1}}), {{1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the warnings counted after the loop come from the last one alone.
    // The case with the unknown card therefore has to stay last.
    host.log().Clear();
    const auto model = DeckDetailViewModel::Build(c.deck, Rows(c.rows, c.deck->id));
    EXPECT_EQ(model->deckId, c.deck->id);
    EXPECT_EQ(model->deckName, *c.deck->name);
    EXPECT_EQ(model->deckOrg, DeckOrgData(*c.deck));
    EXPECT_EQ(model->deck, c.deck);
    EXPECT_EQ(CardsOf(model->deckCards), c.rows);  // every row kept, the unknown one too
    EXPECT_EQ(std::vector<int32_t>({model->cardNum, model->minionNum, model->spellNum, model->relicNum}),
              std::vector<int32_t>({c.cards, c.minions, c.spells, c.relics}));
    EXPECT_EQ(model->costGraf.allCostGraf, c.all);
    EXPECT_EQ(model->costGraf.mainCostGraf, c.main);
    EXPECT_EQ(model->useExpansions, c.expansions);
  }
  // The unknown card of the last case was named once.
  int warnings = 0;
  // Each matching line adds 1. The unknown card stands in two rows but must be named once only.
  for (const auto& line : host.log().lines()) warnings += line.message.find("no master card 999") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(DeckModelWorld, ARowsOwnCopiesAndPlaceholders) {
  auto deck = Deck(7, "Mine", 1);
  const auto given = Rows({{kBlade, 2}}, 7);
  const auto model = DeckDetailViewModel::Build(deck, given);
  EXPECT_NE(model->deckCards[0], given[0]);  // its own copies
  // Changing the caller's row afterwards must not reach the model, whose totals were derived from
  // the earlier number.
  given[0]->num = 1;
  EXPECT_EQ(model->deckCards[0]->num, 2);

  const DeckDetailViewModel placeholder;
  EXPECT_EQ(placeholder.deckName, "DeckSelect_Create_NewDeckNameDefault");
  // A default model has a real deck record with id 0, so code can read deck without a null check.
  ASSERT_TRUE(placeholder.deck);
  EXPECT_EQ(placeholder.deck->id, 0);
  EXPECT_EQ(placeholder.deck->name, std::optional<std::string>("DeckSelect_Create_NewDeckNameDefault"));
  // No buckets at all here, unlike the seven zero buckets of a deck that was built without cards.
  EXPECT_TRUE(placeholder.costGraf.allCostGraf.empty());
  EXPECT_FALSE(placeholder.bannedCardIds.has_value());
  EXPECT_EQ(DeckDetailViewModel::Empty()->deckName, "DeckSelect_Detail_NonSelect");

  // From the player data: the deck's own rows only.
  auto set = PlayerDataManager::GetPlayerDataSet();
  // All three rows start in deck 7 and the second is moved to deck 8 before Setup runs on the data
  // set. Build with the deck alone must then leave out that row.
  set->t_deck_card_list = Rows({{kBlade, 1}, {kFire, 2}, {kWall, 1}}, 7);
  set->t_deck_card_list->at(1)->t_deck_id = 8;
  set->Setup();
  EXPECT_EQ(CardsOf(DeckDetailViewModel::Build(deck)->deckCards), (Pairs{{kBlade, 1}, {kWall, 1}}));

  // The server's auto-build: rows in result order, a count-less id left out.
  ConnectionDatas::DeckRecommend::Result proposed;
  // Three ids but two counts: kFire pairs with 2 and kBlade with 3, while kWall has no count and
  // gets no row.
  proposed.card_ids = std::vector<int32_t>{kFire, kBlade, kWall};
  proposed.nums = std::vector<int32_t>{2, 3};
  proposed.org1 = 1;
  proposed.org2 = 2;
  const auto built = DeckDetailViewModel::Build(12, proposed);
  EXPECT_EQ(built->deckId, 12);
  EXPECT_EQ(built->deckName, "DeckSelect_Create_NewDeckNameDefault");
  EXPECT_EQ(built->deckOrg, DeckOrgData(Org::ZUZADA, Org::REZA_ZUVAV, Org::NONE));
  EXPECT_EQ(CardsOf(built->deckCards), (Pairs{{kFire, 2}, {kBlade, 3}}));
  // A result without id or count lists gives a model with no rows instead of failing.
  EXPECT_TRUE(DeckDetailViewModel::Build(12, ConnectionDatas::DeckRecommend::Result{})->deckCards.empty());
}

TEST_F(DeckModelWorld, OwnCopiesOfAListedDeck) {
  SetPlayer({{kBlade, 1}, {kBladePremium, 1}, {kFire, 5}}, 0, {});
  const auto rows = Rows({{kBlade, 3}, {kWall, 2}, {kFire, 2}});
  const auto premiumFirst = DeckDetailViewModel::BuildHaveCards(Deck(5, "Listed", 1), rows, true);
  // The row wants 3 blades, and the player has one premium and one plain copy, so both are used
  // and the third is simply absent. No kWall is owned, hence no row for it. Of five kFire only the
  // wanted 2 are taken, which makes 4 cards in all. The flag decides which printing is used first.
  EXPECT_EQ(CardsOf(premiumFirst->deckCards), (Pairs{{kBladePremium, 1}, {kBlade, 1}, {kFire, 2}}));
  EXPECT_EQ(premiumFirst->cardNum, 4);
  EXPECT_EQ(premiumFirst->deckCards[0]->t_deck_id, 5);
  const auto plainFirst = DeckDetailViewModel::BuildHaveCards(Deck(5, "Listed", 1), rows, false);
  EXPECT_EQ(CardsOf(plainFirst->deckCards), (Pairs{{kBlade, 1}, {kBladePremium, 1}, {kFire, 2}}));
  // Rows are filled independently: a second row of the same card takes the same copies again.
  EXPECT_EQ(CardsOf(DeckDetailViewModel::BuildHaveCards(nullptr, Rows({{kBlade, 1}, {kBladeSigned, 1}}), true)->deckCards),
            (Pairs{{kBladePremium, 1}, {kBladePremium, 1}}));

  // Copies of different printings count together: 3 blades wanted less 1 plain and 1 premium
  // leaves 1 short. A card owned in sufficient number, such as kFire, is not listed.
  EXPECT_EQ(CardsOf(DeckDetailViewModel::GetNotEnoughCards(rows)), (Pairs{{kBlade, 1}, {kWall, 2}}));
  EXPECT_TRUE(DeckDetailViewModel::GetNotEnoughCards(Rows({{kFire, 5}, {kBlade, 2}})).empty());
}

TEST_F(DeckModelWorld, NewDeckNamesTakeTheLowestFreeNumber) {
  struct Case {
    std::vector<std::string> decks;
    std::string name, expected;
  };
  // A trailing number in brackets is split from the name, and decks with the same base are
  // compared, the bare name counting as number 0. In the fourth case "Deck(2)" becomes the base
  // "Deck"; 0 and 2 are in use, so 1 is chosen, and "Other(1)" plays no part. In the second only 1
  // is in use, so the result is "Deck(0)". If no deck shares the base, the name stays as it is.
  const std::vector<Case> cases = {
      {{"Deck", "Deck(1)"}, "Deck", "Deck(2)"},
      {{"Deck(1)"}, "Deck", "Deck(0)"},
      {{"Deck"}, "Deck", "Deck(1)"},
      {{"Deck", "Deck(2)", "Other(1)"}, "Deck(2)", "Deck(1)"},
      {{"Other"}, "Deck", "Deck"},
      {{"Deck(x)"}, "Deck(x)", "Deck(x)(1)"},  // "(x)" is no number: part of the name
      {{"Deck(x)"}, "Deck", "Deck"},
      {{"Deck(5000000000)", "Deck"}, "Deck", "Deck(1)"},  // a 64-bit suffix
      {{"Deck()"}, "Deck()", "Deck()(1)"},
      {{"Deck(-1)", "Deck(0)"}, "Deck", "Deck(0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " among " + std::to_string(c.decks.size()));
    SetPlayer({}, 0, c.decks);
    DeckDetailViewModel model;
    model.deckName = c.name;
    model.SetupNewCreateDeckName();
    EXPECT_EQ(model.deckName, c.expected);
  }
  // A later edit gives back the name the deck record holds.
  SetPlayer({}, 0, {"Deck"});
  const auto model = DeckDetailViewModel::Build(Deck(3, "Deck", 1), Rows({{kBlade, 1}}));
  model->SetupNewCreateDeckName();
  EXPECT_EQ(model->deckName, "Deck(1)");
  // The generated name is held in the model's deckName only, not in the deck record, so an edit
  // overwrites it. A new name has to be generated after the last edit, not before.
  model->AddDeckCard(kBlade, 1);
  EXPECT_EQ(model->deckName, "Deck");
}

TEST_F(DeckModelWorld, EditsOfTheDeck) {
  const auto model = DeckDetailViewModel::Build(Deck(3, "Edit", 1, 2), Rows({{kBlade, 3}, {kFire, 1}, {kSprite, 2}}, 3));
  // The row already holds the three copies allowed, so the request changes nothing and raises no
  // error.
  model->AddDeckCard(kBlade, 1);
  EXPECT_EQ(CardsOf(model->deckCards), (Pairs{{kBlade, 3}, {kFire, 1}, {kSprite, 2}}));  // at MAX_SAME_CARD
  // The deck's factions are 1 and 2 and kWall belongs to 3, yet it is accepted: adding does not
  // check factions, which is left to CheckOrgCardInDeck.
  model->AddDeckCard(kWall, 5);  // a new row is not clamped
  EXPECT_EQ(model->deckCards.back()->num, 5);
  EXPECT_EQ(model->deckCards.back()->t_deck_id, 3);
  // 3 + 1 + 2 + 5 = 11, so the totals are already up to date when AddDeckCard returns.
  EXPECT_EQ(model->cardNum, 11);
  // Taking 4 from a row of 1 removes the row and leaves no zero or negative count behind.
  model->RemoveDeckCard(kFire, 4);
  EXPECT_EQ(CardsOf(model->deckCards), (Pairs{{kBlade, 3}, {kSprite, 2}, {kWall, 5}}));
  model->RemoveDeckCard(kUnbuyable, 1);  // no such row
  EXPECT_EQ(model->cardNum, 10);

  // New factions without NEUTRAL drop the NEUTRAL cards and every other faction's.
  EXPECT_FALSE(model->CheckOrgCardInDeck(DeckOrgData(Org::ZUZADA, Org::RAZEVUR, Org::NONE)));
  model->SetOrg(DeckOrgData(Org::ZUZADA, Org::RAZEVUR, Org::NONE));
  EXPECT_EQ(CardsOf(model->deckCards), (Pairs{{kBlade, 3}, {kWall, 5}}));
  // SetOrg also writes the faction ids into the deck record, so record and model stay in step.
  EXPECT_EQ(model->deck->org2, 3);
  EXPECT_EQ(model->deckOrg, DeckOrgData(Org::ZUZADA, Org::RAZEVUR, Org::NONE));
  // 6 printed plus 1 gives 7 for each of the five walls.
  EXPECT_EQ(model->costGraf.allCostGraf.at(7), 5);  // the walls now cost 7 as the first sub
  EXPECT_EQ(model->costGraf.allCostGraf.at(6), 0);
  EXPECT_TRUE(model->CheckOrgCardInDeck(model->deckOrg));
  // A deck without cards has nothing that could clash, so it passes even with empty slots.
  EXPECT_TRUE(DeckDetailViewModel().CheckOrgCardInDeck(DeckOrgData()));
  EXPECT_FALSE(DeckDetailViewModel::CheckOrgCard(kSprite, DeckOrgData(Org::ZUZADA, Org::NONE, Org::NONE)));
  EXPECT_TRUE(DeckDetailViewModel::CheckOrgCard(kSprite, DeckOrgData(Org::ZUZADA, Org::NEUTRAL, Org::NONE)));
}

TEST_F(DeckModelWorld, CopiesAreIndependentAndTheChecksumCoversEveryMember) {
  auto source = DeckDetailViewModel::Build(Deck(3, "Sum", 1, 2), Rows({{kBlade, 2}, {kFire, 1}}, 3));
  source->bannedCardIds = std::vector<int32_t>{kFire};
  const uint32_t before = Korvet::CalcCRC(*source);
  DeckDetailViewModel copy(*source);
  // Equal sums although the pointers differ, as the next lines show: the checksum covers what deck
  // and rows contain, not where they are stored.
  EXPECT_EQ(Korvet::CalcCRC(copy), before);
  EXPECT_NE(copy.deck, source->deck);
  EXPECT_NE(copy.deckCards[0], source->deckCards[0]);
  EXPECT_EQ(copy.bannedCardIds, source->bannedCardIds);

  copy.AddDeckCard(kBlade, 1);
  copy.deck->name = "Renamed";
  // The copy's sum changes while the source keeps its own, which would fail if either the rows or
  // the deck record were shared.
  EXPECT_NE(Korvet::CalcCRC(copy), before);
  EXPECT_EQ(Korvet::CalcCRC(*source), before);
  EXPECT_EQ(source->deckCards[0]->num, 2);
  EXPECT_EQ(source->deck->name, std::optional<std::string>("Sum"));

  // Equal models, equal sums; each kind of member changes it.
  const auto same = DeckDetailViewModel::Build(Deck(3, "Sum", 1, 2), Rows({{kBlade, 2}, {kFire, 1}}, 3));
  same->bannedCardIds = std::vector<int32_t>{kFire};
  // Built apart from the source and still equal, so the sum can be compared between models that
  // were never copied from each other.
  EXPECT_EQ(Korvet::CalcCRC(*same), before);
  const std::vector<std::pair<const char*, std::function<void(DeckDetailViewModel&)>>> edits = {
      {"name", [](DeckDetailViewModel& m) { m.deckName += "x"; }},
      {"row id", [](DeckDetailViewModel& m) { m.deckCards[0]->id = 77; }},
      {"banned", [](DeckDetailViewModel& m) { m.bannedCardIds.reset(); }},
      {"curve", [](DeckDetailViewModel& m) { m.costGraf.mainCostGraf[3] = 1; }},
      {"expansions", [](DeckDetailViewModel& m) { m.useExpansions[0].second = 9; }},
      {"factions", [](DeckDetailViewModel& m) { m.deckOrg.sub2 = Org::RAZEVUR; }},
      {"sleeve", [](DeckDetailViewModel& m) { m.deck->sleeve_id = 4; }},
  };
  for (const auto& [name, edit] : edits) {
    // Each edit gets a fresh copy, so one change cannot hide behind or add to another, and a
    // failure points to a single member.
    DeckDetailViewModel changed(*same);
    edit(changed);
    EXPECT_NE(Korvet::CalcCRC(changed), before) << name;
  }
  // An empty banned list is not carried into a copy.
  same->bannedCardIds = std::vector<int32_t>{};
  EXPECT_FALSE(DeckDetailViewModel(*same).bannedCardIds.has_value());
}

// ---- curves from battle records

TEST(DeckCostGaugeTest, BattleRecordsFillTheEndsAndOnlyTheCostsNamed) {
  DeckCostData all;
  all.m_SetList.emplace();
  // Costs below 1 join bucket 1, so 2 + 3 = 5, and those above 7 join bucket 7, so 1 + 2 = 3. In
  // between, a repeated cost replaces the earlier number: cost 3 ends as 5, not 9.
  for (const auto& [cost, num] : std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {1, 3}, {3, 4}, {3, 5}, {8, 1}, {7, 2}}) {
    DeckCostSet set;
    set.m_Cost = cost;
    set.m_Num = num;
    all.m_SetList->push_back(set);
  }
  const auto model = DeckDetailCostGaugeModel::Build(all, std::nullopt);
  // Unlike a curve built from deck rows, this one has no zero entries, so a reader must not assume
  // that all seven keys exist.
  EXPECT_EQ(model.allCostGraf, (Curve{{1, 5}, {3, 5}, {7, 3}}));
  EXPECT_TRUE(model.mainCostGraf.empty());
  EXPECT_EQ(DeckDetailCostGaugeModel::Build(model).allCostGraf, model.allCostGraf);
}

// ---- operations over any card

TEST_F(DeckModelWorld, CardOperationsCompareWithThePrintedValues) {
  struct Stats {
    int32_t toughness, origin, max;
    StatusDiffType expected;
  };
  const auto card = MasterDataManager::MasterDataSet()->GetCard(kBlade);
  // Damage means being below a maximum that still equals the printed value. With the maximum
  // moved, 5 over a printed 3 is a buff and a full 2 under a printed 3 is a debuff. In the last
  // row 3 is above its maximum of 2 but below the printed 4, and no type applies.
  for (const Stats& s : std::vector<Stats>{{3, 3, 3, StatusDiffType::NONE},
                                           {2, 3, 3, StatusDiffType::DAMAGE},
                                           {5, 3, 5, StatusDiffType::BUFF},
                                           {2, 3, 2, StatusDiffType::DEBUFF},
                                           {3, 4, 2, StatusDiffType::NONE}}) {
    // Overrides just the three getters that the comparison reads. The fields have no initial
    // values, so they are all set before the call.
    struct Fighter : MasterData::MCard {
      int32_t t, o, m;
      int32_t GetToughness() const override { return t; }
      int32_t GetToughnessOrigin() const override { return o; }
      int32_t GetToughnessMax() const override { return m; }
    } fighter;
    fighter.t = s.toughness;
    fighter.o = s.origin;
    fighter.m = s.max;
    EXPECT_EQ(ICardExtension::GetDiffTypeToughness(fighter), s.expected) << s.toughness << "/" << s.origin << "/" << s.max;
  }
  const auto dear = DeckCardViewModel::Build(card, 1, false);
  EXPECT_EQ(ICardExtension::GetDiffCost(*dear), 1);
  // For costs the direction is reversed: a higher cost is the debuff and a lower one the buff.
  EXPECT_EQ(ICardExtension::GetDiffTypeCost(*dear), StatusDiffType::DEBUFF);
  EXPECT_EQ(ICardExtension::GetDiffTypeCost(*DeckCardViewModel::Build(card, -1, false)), StatusDiffType::BUFF);
  EXPECT_EQ(ICardExtension::GetDiffTypePower(*card), StatusDiffType::NONE);
  EXPECT_TRUE(ICardExtension::IsPermanent(*card));
  EXPECT_FALSE(ICardExtension::IsActivePremiumEffect(*card));
  EXPECT_TRUE(ICardExtension::IsActivePremiumEffect(*MasterDataManager::MasterDataSet()->GetCard(kBladeSigned)));
  EXPECT_TRUE(ICardExtension::IsContains(*card, "rd10"));
  EXPECT_FALSE(ICardExtension::IsContains(*card, "zz"));
  EXPECT_EQ(ICardExtension::GetCardTypeName(*card), "Card_Type_Minion");
  EXPECT_EQ(ICardExtension::GetCardRareName(*card), "Card_Reality_Common");

  const auto locked = MasterDataManager::MasterDataSet()->GetCard(kLocked);
  EXPECT_FALSE(ICardExtension::CanCardCreate(*locked));
  // The same card object gives another answer once the player owns a kBlade, so the result depends
  // on the current player data and should not be kept across a change of it.
  SetPlayer({{kBlade, 1}}, 0, {});
  EXPECT_TRUE(ICardExtension::CanCardCreate(*locked));
}

}  // namespace
}  // namespace Vantor::DeckModelTests
