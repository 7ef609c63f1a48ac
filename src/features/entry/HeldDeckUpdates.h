#pragma once
// Opening the deck list over a held deck: following what happens to that deck while the list is open (the
// deck-list updates under "DecksUpdate", the single-deck updates under "DeckUpdate"; a later call replaces
// both), and the rows the list is given.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/player/TDeckCard.h"

namespace Vantor {

class NUIBehaviour;

// `onGone` when a list update holds no deck of `deckId`, `onEdited` when that deck itself is updated; nothing
// for an id below 1 (no deck held). The callbacks end with `owner`'s subscriptions.
void FollowHeldDeck(NUIBehaviour& owner, int64_t deckId, std::function<void()> onGone, std::function<void()> onEdited);

// Every deck-card row of the player, as the deck list takes them; empty without player data.
std::vector<std::shared_ptr<PlayerData::TDeckCard>> PlayerDeckCardRows();

}  // namespace Vantor
