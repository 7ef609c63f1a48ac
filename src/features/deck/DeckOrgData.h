#pragma once

#include "data/master/CardEnums.h"

namespace PlayerData {
struct TDeck;
}

namespace Vantor {

// A deck's factions: the main one and up to two sub-factions.
struct DeckOrgData {
  Org main = Org::NONE;
  Org sub = Org::NONE;
  Org sub2 = Org::NONE;

  DeckOrgData() = default;
  DeckOrgData(Org main, Org sub, Org sub2) : main(main), sub(sub), sub2(sub2) {}
  // From the deck's org1, org2 and org3; TDeck::SetOrg is the reverse.
  explicit DeckOrgData(const PlayerData::TDeck& deck);

  bool operator==(const DeckOrgData&) const = default;
};

}  // namespace Vantor
