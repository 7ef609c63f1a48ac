#pragma once
// A player data set holding copies of cards and an amount of dust (item 3001), for tests that judge by them.

#include <cstdint>
#include <memory>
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

}  // namespace Vantor::Testing
