/*
 * Builds one fixed world per test: the fixture's constructor wires a VM, a text table, an HTTP
 * manager with server limits and the two global data managers, and its destructor empties those
 * globals again. Card rows are written as JSON under short keys and become a data set through
 * Tests::ReadySet, while decks and deck rows are built directly as objects. A test swaps the
 * player's data with SetPlayer as often as it needs. The master data is rebuilt for each test, so
 * a test may change a card in place.
 */
#pragma once
// The deck model's tests: a small card table in the master data, the player's cards, items and decks, the
// server constants, and a text table (a key without a text reads as itself).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "net/ServerConstDefine.h"
#include "data/player/PlayerDataManager.h"
#include "net/HttpManager.h"
#include "platform/testing/Host.h"
#include "support/KeyTexts.h"
#include "support/PlayerCards.h"

namespace Vantor::DeckModelTests {

using Json = nlohmann::json;
using PlayerData::TDeck;
using PlayerData::TDeckCard;

// Card ids of the table.
enum : int32_t {
  kBlade = 100,        // ZUZADA minion, cost 2, expansion 1; 101 its premium, 102 its premium signed variant
  kBladePremium = 101,
  kBladeSigned = 102,
  kFire = 200,         // REZA_ZUVAV spell, cost 3, expansion 2
  kWall = 300,         // RAZEVUR relic, cost 6, expansion 1
  kSprite = 400,       // NEUTRAL minion, cost 1, expansion 3
  kLocked = 500,       // NORMAL, unlocked by owning kBlade; 501 its premium variant
  kLockedPremium = 501,
  kFree = 600,         // buyable for 0
  kUnbuyable = 700,
  kSkilled = 800,      // skill slots: hidden 11, active 10, passive 12
  kMissing = 999,      // no master card
};

// The defaults let a card be bought: ib is true and the price b is 50. basic is the id that
// variants share and sig tells them apart, so 100, 101 and 102 have basic 100 with sig 1, 2 and 3.
inline Json Card(int32_t id, int32_t type, int32_t org, int32_t cost, int32_t basic, int32_t sig, int32_t expansion) {
  return {{"i", id},         {"n", "card" + std::to_string(id)}, {"c", type},  {"r", 1},       {"s", id / 10},
          {"o", org},        {"co", cost},                       {"ba", basic}, {"sig", sig},   {"ex", expansion},
          {"se", 10},        {"b", 50},                          {"is", true},  {"ib", true},   {"to", 3},
          {"p", 2},          {"va", 1},                          {"il", 1},     {"di", 1}};
}

inline Json DeckMaster() {
  Json cards = Json::array({Card(kBlade, 1, 1, 2, kBlade, 1, 1), Card(kBladePremium, 1, 1, 2, kBlade, 2, 1),
                            Card(kBladeSigned, 1, 1, 2, kBlade, 3, 1), Card(kFire, 2, 2, 3, kFire, 1, 2),
                            Card(kWall, 3, 3, 6, kWall, 1, 1), Card(kSprite, 1, 9, 1, kSprite, 1, 3),
                            Card(kLocked, 1, 1, 4, kLocked, 1, 1), Card(kLockedPremium, 1, 1, 4, kLocked, 2, 1),
                            Card(kFree, 1, 1, 1, kFree, 1, 1), Card(kUnbuyable, 1, 1, 1, kUnbuyable, 1, 1),
                            Card(kSkilled, 1, 1, 2, kSkilled, 1, 1)});
  // These patches address cards by array position: 6 and 7 are kLocked and its premium, 8 is
  // kFree, 9 kUnbuyable, 10 kSkilled. A card inserted before them would shift the patches onto the
  // wrong rows.
  cards[6]["u"] = kBlade;
  cards[7]["u"] = kBlade;
  cards[8]["b"] = 0;
  cards[9]["ib"] = false;
  // The hidden skill takes the first slot, so a reader that merely takes the slots in order gives
  // itself away.
  cards[10]["s1"] = 11;
  cards[10]["s2"] = 10;
  cards[10]["s3"] = 12;
  return {{"m_card_list", cards},
          {"m_card_skill_list", Json::array({{{"i", 10}, {"s", 1}, {"n", "Strike"}},
                                              {{"i", 11}, {"s", 1}, {"n", "Secret"}, {"h", true}},
                                              {{"i", 12}, {"s", 2}, {"n", "Guard"}}})},
          {"m_expansion_list", Json::array({{{"i", 1}, {"n", "First"}}, {{"i", 2}, {"n", "Second"}}})},
          {"m_voice_actor_list", Json::array({{{"i", 1}, {"n", "Voice"}}})},
          {"m_illustrator_list", Json::array({{{"i", 1}, {"n", "Artist"}}})}};
}

inline std::shared_ptr<TDeck> Deck(int64_t id, std::string name, int32_t org1, int32_t org2 = 0, int32_t org3 = 0) {
  auto deck = std::make_shared<TDeck>();
  deck->id = id;
  deck->name = std::move(name);
  deck->org1 = org1;
  deck->org2 = org2;
  deck->org3 = org3;
  return deck;
}

// Row ids count up from 1 in the order given and pairs are not merged: {{100, 2}, {101, 2}} gives
// row 1 and row 2.
inline std::vector<std::shared_ptr<TDeckCard>> Rows(std::vector<std::pair<int32_t, int32_t>> cards, int64_t deckId = 0) {
  std::vector<std::shared_ptr<TDeckCard>> rows;
  int32_t rowId = 1;
  for (const auto& [card, num] : cards) {
    auto row = std::make_shared<TDeckCard>();
    row->id = rowId++;
    row->t_deck_id = deckId;
    row->m_card_id = card;
    row->num = num;
    rows.push_back(row);
  }
  return rows;
}

// Reverses Rows for comparisons, dropping row and deck ids. The order is kept, so a comparison
// also checks the order of the rows.
inline std::vector<std::pair<int32_t, int32_t>> CardsOf(const std::vector<std::shared_ptr<TDeckCard>>& rows) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const auto& row : rows) out.emplace_back(row->m_card_id, row->num);
  return out;
}

// The table's text, else the key itself.
class TextsOrKeys : public testkit::TextTable {
 public:
  using TextTable::TextTable;
  // The result always holds a value. Presence decides, not content: an entry whose text is empty
  // stays empty and is not replaced by its key.
  std::optional<std::string> GetText(const std::string& key) const override {
    auto text = TextTable::GetText(key);
    return text ? text : std::optional<std::string>(key);
  }
};

class DeckModelWorld : public ::testing::Test {
 protected:
  // The VM comes first because the text table and the HTTP manager are made under its transform
  // and Core is built from it. Each data manager is created before its data set is handed over.
  DeckModelWorld() {
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    vm->SetVm(vm);
    texts = MakeNode<TextsOrKeys>(*vm, &vm->transform());
    vm->localizeManager = texts;
    core = std::make_unique<Core>(*vm);
    vm->httpManager = http = MakeNode<HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    auto constants = std::make_shared<ServerConstDefine>();
    // Small limits let a test reach both sides of an edge with a handful of copies.
    constants->max_deck_card = 5;
    constants->max_same_card = 3;
    constants->max_card_possessed = 9;
    http->SetServerConstDefine(constants);
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(Tests::ReadySet(DeckMaster()));
    PlayerDataManager::Create();
    // Starts with an empty player, so a test that needs no cards can skip SetPlayer.
    SetPlayer({}, 0, {});
  }
  // The data sets are installed through static setters and would otherwise carry over into the
  // next test.
  ~DeckModelWorld() override {
    PlayerDataManager::SetPlayerDataSet(nullptr);
    MasterDataManager::SetMasterDataSet(nullptr);
    core.reset();
  }

  // The player's copies per card, dust, and deck names.
  void SetPlayer(std::vector<std::pair<int32_t, int32_t>> cards, int32_t dust, std::vector<std::string> deckNames) {
    auto set = Testing::PlayerSetWithCards(cards, dust);
    // Gives a player without deck names an empty list instead of an absent one. Deck ids then
    // count from 1, and Setup runs once the decks are in place.
    set->t_deck_list.emplace();
    int64_t id = 1;
    for (const auto& name : deckNames) set->t_deck_list->push_back(Deck(id++, name, 1));
    set->Setup();
    PlayerDataManager::SetPlayerDataSet(set);
  }

  // Declared first, so it exists before the constructor body creates nodes and is destroyed after
  // the members below.
  eng::testing::Host host;
  VM* vm = nullptr;
  NodeRef<TextsOrKeys> texts;
  std::unique_ptr<Core> core;
  NodeRef<HttpManager> http;
};

}  // namespace Vantor::DeckModelTests
