#pragma once
// The deck as "deck/add" sends it and "deck/edit" sends it after the deck id: the cards as two parallel
// arrays (element i of `nums` is the count of the card `card_ids[i]`), name, description, list place and
// the three factions (Org values, NONE 0 where there is none).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

struct DeckContentFields {
  // The server keeps no description the player typed: every save sends this text.
  static constexpr const char* kDescription = "説明文テスト";

  std::optional<std::vector<int32_t>> card_ids;
  std::optional<std::vector<int32_t>> nums;
  std::optional<std::string> name;
  std::optional<std::string> description;
  int32_t sort = 0;
  int32_t org1 = 0;  // main faction
  int32_t org2 = 0;
  int32_t org3 = 0;

  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = DeckContentFields;
    return FieldTable<R>(Field("card_ids", &R::card_ids), Field("nums", &R::nums), Field("name", &R::name),
                         Field("description", &R::description), Field("sort", &R::sort), Field("org1", &R::org1),
                         Field("org2", &R::org2), Field("org3", &R::org3));
  }
};

// The two flags of a saved deck's result.
struct DeckSaveFlags {
  bool has_ngword = false;     // the name holds a banned word: the save counts as failed
  bool not_match_org = false;  // the server's view that the cards do not fit the factions; no sender reads it
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<DeckSaveFlags>(Field("has_ngword", &DeckSaveFlags::has_ngword),
                                     Field("not_match_org", &DeckSaveFlags::not_match_org));
  }
};

}  // namespace Vantor::ConnectionDatas
