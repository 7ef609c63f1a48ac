#pragma once

#include <vector>

#include "core/app/CardEnums.h"
#include "core/korvet/FieldTable.h"

namespace PlayerData {
struct TDeck;
}

namespace Vantor {

// A deck's factions: the main one and up to two sub-factions. A slot holding NONE is empty. A plain value,
// copied rather than shared.
struct DeckOrgData {
  Org main = Org::NONE;
  Org sub = Org::NONE;
  Org sub2 = Org::NONE;

  DeckOrgData() = default;
  DeckOrgData(Org main, Org sub, Org sub2) : main(main), sub(sub), sub2(sub2) {}
  // From the deck's org1, org2 and org3; TDeck::SetOrg is the reverse.
  explicit DeckOrgData(const PlayerData::TDeck& deck);
  DeckOrgData(const DeckOrgData&) = default;
  DeckOrgData& operator=(const DeckOrgData&) = default;
  // The first entry is the main faction, the second and third the subs; missing ones stay NONE, further
  // ones are ignored.
  explicit DeckOrgData(const std::vector<Org>& orgs);

  static DeckOrgData Empty() { return {}; }
  void Clear() { main = sub = sub2 = Org::NONE; }
  // One of the slots holds `org`; so HasOrg(NONE) is true while any slot is empty.
  bool HasOrg(Org org) const { return main == org || sub == org || sub2 == org; }
  // Despite its name, true when the factions DIFFER from the other's; the deck editor asks it whether the
  // choice changed.
  bool IsSameOrg(const DeckOrgData& other) const { return !(*this == other); }
  // [main, sub, sub2] without the empty slots, in slot order.
  std::vector<Org> GetOrgArray() const;

  bool operator==(const DeckOrgData&) const = default;

  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<DeckOrgData>(Field("main", &DeckOrgData::main), Field("sub", &DeckOrgData::sub),
                                   Field("sub2", &DeckOrgData::sub2));
  }
};

}  // namespace Vantor
