#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/app/CardEnums.h"
#include "core/korvet/FieldTable.h"

namespace Vantor {
struct DeckOrgData;
}

namespace PlayerData {

// One deck row (t_deck_list); `id` is unique within a player data set. The copy constructor copies all
// nine fields, so a deck being edited leaves the set's row alone.
struct TDeck {
  int64_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> description;
  int32_t sort = 0;       // ascending in the deck list
  int32_t org1 = 0;       // main faction, an Org
  int32_t org2 = 0;       // first sub-faction
  int32_t org3 = 0;       // second sub-faction
  int32_t avatar_id = 0;  // an MAvatar, 0 none
  int32_t sleeve_id = 0;  // an MSleeve, 0 none

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TDeck>(Field("i", &TDeck::id), Field("n", &TDeck::name), Field("d", &TDeck::description),
                             Field("s", &TDeck::sort), Field("o", &TDeck::org1), Field("o2", &TDeck::org2),
                             Field("o3", &TDeck::org3), Field("a", &TDeck::avatar_id), Field("l", &TDeck::sleeve_id));
  }

  int64_t Id() const { return id; }
  Vantor::Org GetMainOrg() const { return static_cast<Vantor::Org>(org1); }
  // org1, org2, org3 from main, sub, sub2.
  void SetOrg(const Vantor::DeckOrgData& deckOrgData);
  // "id:{0} name:{1} description:{2} sort:{3} org1:{4} org2:{5} org3:{6} avatar:{7}"
  std::string ToString() const;
  bool operator==(const TDeck&) const = default;
};

}  // namespace PlayerData
