#pragma once
// A player data set holding copies of cards and an amount of dust (item 3001), and decks of cards, for tests
// that judge by them.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/player/PlayerDataSet.h"

namespace Vantor::Testing {

inline std::shared_ptr<PlayerData::PlayerDataSet> PlayerSetWithCards(
    const std::vector<std::pair<int32_t, int32_t>>& cards, int32_t dust) {
  auto set = std::make_shared<PlayerData::PlayerDataSet>();
  set->t_card_list.emplace();
  for (const auto& [id, num] : cards) {
    auto card = std::make_shared<PlayerData::TCard>();
    card->m_card_id = id;
    card->num = num;
    set->t_card_list->push_back(card);
  }
  set->t_item_list.emplace();
  auto item = std::make_shared<PlayerData::TItem>();
  item->m_item_id = 3001;
  item->num = dust;
  set->t_item_list->push_back(item);
  return set;
}

// The decks ({id, {card id, num}...}) named "Deck<id>" and sorted in the order given, their rows numbered
// from 1; the two tables are made when missing.
using DeckRowsById = std::vector<std::pair<int64_t, std::vector<std::pair<int32_t, int32_t>>>>;
inline void AddDecks(PlayerData::PlayerDataSet& set, const DeckRowsById& decks) {
  if (!set.t_deck_list) set.t_deck_list.emplace();
  if (!set.t_deck_card_list) set.t_deck_card_list.emplace();
  int64_t row = 1;
  int32_t sort = 1;
  for (const auto& [id, cards] : decks) {
    auto deck = std::make_shared<PlayerData::TDeck>();
    deck->id = id;
    deck->name = "Deck" + std::to_string(id);
    deck->sort = sort++;
    set.t_deck_list->push_back(deck);
    for (const auto& [card, num] : cards) {
      auto r = std::make_shared<PlayerData::TDeckCard>();
      r->id = row++;
      r->t_deck_id = id;
      r->m_card_id = card;
      r->num = num;
      set.t_deck_card_list->push_back(r);
    }
  }
}

}  // namespace Vantor::Testing
