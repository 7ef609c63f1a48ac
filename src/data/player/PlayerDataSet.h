#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "data/player/TItem.h"
#include "data/player/TPlayer.h"
#include "data/player/TStoryStatus.h"
#include "net/msgpack/FieldTable.h"

namespace PlayerData {

// The client's copy of the player's server-side tables. Rows are shared: the event hub hands these very
// rows to its listeners. A row or a list the server left out is null / absent. The tables stand in
// their wire order; the ones not held here yet are skipped on reading.
struct PlayerDataSet {
  std::shared_ptr<TPlayer> t_player;
  std::optional<std::vector<std::shared_ptr<TDeck>>> t_deck_list;
  std::optional<std::vector<std::shared_ptr<TDeckCard>>> t_deck_card_list;
  std::optional<std::vector<std::shared_ptr<TItem>>> t_item_list;
  std::shared_ptr<TStoryStatus> t_story_status;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = PlayerDataSet;
    return FieldTable<R>(Field("t_player", &R::t_player), Field("t_deck_list", &R::t_deck_list),
                         Field("t_deck_card_list", &R::t_deck_card_list), Field("t_item_list", &R::t_item_list),
                         Field("t_story_status", &R::t_story_status));
  }
};

}  // namespace PlayerData
