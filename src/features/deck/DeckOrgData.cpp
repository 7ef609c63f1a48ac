/*
 * Turns a deck record's three org numbers into Org values by plain casts.
 */
#include "features/deck/DeckOrgData.h"

#include "data/player/TDeck.h"

namespace Vantor {

DeckOrgData::DeckOrgData(const PlayerData::TDeck& deck)
    : main(static_cast<Org>(deck.org1)), sub(static_cast<Org>(deck.org2)), sub2(static_cast<Org>(deck.org3)) {}

}  // namespace Vantor
