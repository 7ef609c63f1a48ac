/*
 * Converts a deck's factions between three fixed slots and other forms: the deck's stored org
 * numbers or a vector.
 */
#include "data/player/DeckOrgData.h"

#include "data/player/TDeck.h"

namespace Vantor {

DeckOrgData::DeckOrgData(const PlayerData::TDeck& deck)
    : main(static_cast<Org>(deck.org1)), sub(static_cast<Org>(deck.org2)), sub2(static_cast<Org>(deck.org3)) {}

DeckOrgData::DeckOrgData(const std::vector<Org>& orgs) {
  if (orgs.size() > 0) main = orgs[0];
  if (orgs.size() > 1) sub = orgs[1];
  if (orgs.size() > 2) sub2 = orgs[2];
}

std::vector<Org> DeckOrgData::GetOrgArray() const {
  std::vector<Org> out;
  // Gaps close up: main A, sub NONE, sub2 B gives [A, B], and building from that vector puts B in
  // sub.
  for (Org org : {main, sub, sub2})
    if (org != Org::NONE) out.push_back(org);
  return out;
}

}  // namespace Vantor
