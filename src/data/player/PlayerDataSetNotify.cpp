// The hub's whole-set notice: it groups the set's deck rows, so it sits with the records.

#include <unordered_map>

#include "core/app/SubscriptionManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"

namespace Vantor {

void SubscriptionManager::Notify(const PlayerData::PlayerDataSet& set) {
  static const std::vector<std::shared_ptr<PlayerData::TItem>> noItems;
  static const std::vector<std::shared_ptr<PlayerData::TDeck>> noDecks;
  static const std::vector<std::shared_ptr<PlayerData::TDeckCard>> noCards;

  Notify(set.t_player);
  for (const auto& item : set.t_item_list ? *set.t_item_list : noItems) Notify(item);

  // Deck id -> its cards, in the order the ids were first met. A deck row without a record cannot be
  // grouped and is left out; a repeated id (which the server never sends) keeps its first row.
  struct Group {
    std::shared_ptr<PlayerData::TDeck> first;
    std::vector<std::shared_ptr<PlayerData::TDeckCard>> cards;
  };
  const auto& decks = set.t_deck_list ? *set.t_deck_list : noDecks;
  const auto& cards = set.t_deck_card_list ? *set.t_deck_card_list : noCards;
  std::vector<Group> groups;
  std::unordered_map<int64_t, size_t> byId;
  for (const auto& deck : decks) {
    if (!deck || byId.count(deck->id)) continue;
    byId.emplace(deck->id, groups.size());
    Group g{deck, {}};
    for (const auto& card : cards)
      if (card && card->t_deck_id == deck->id) g.cards.push_back(card);
    groups.push_back(std::move(g));
  }

  Decks list;
  list.reserve(decks.size());
  for (const auto& deck : decks) {
    if (!deck) continue;
    list.push_back(std::make_shared<Subscription::Deck>(Subscription::Deck{deck, groups[byId.at(deck->id)].cards}));
  }
  Notify(list);
  for (const Group& g : groups) Notify(std::make_shared<Subscription::Deck>(Subscription::Deck{g.first, g.cards}));

  Notify(set.t_story_status);
}

}  // namespace Vantor
