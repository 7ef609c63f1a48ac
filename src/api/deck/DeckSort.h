/*
 * Pairs the deck order sent with the reply read back. The sender fills RequestData, Method() names
 * the call, and GetData() decodes the reply as ResponseData and hands it on wrapped in a
 * ReplyObject.
 */
#pragma once
// "deck/sort": the deck list's new order, every deck id of the player, not only the moved ones.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckSort : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    // Position carries the meaning: {30, 10, 20} puts deck 30 first. Unset after default
    // construction, which differs from an empty list.
    std::optional<std::vector<int64_t>> deck_ids;
    RequestData() = default;
    // Takes the vector by value and moves it in, so a caller passing a temporary pays for no copy.
    explicit RequestData(std::vector<int64_t> deckIds) : deck_ids(std::move(deckIds)) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("deck_ids", &RequestData::deck_ids));
    }
  };
  using Result = ChangesOnlyResult<DeckSort>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "deck/sort"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckSort_ResponseDataFormatter = MessagePack::RecordFormatter<DeckSort::ResponseData>;
using DeckSort_ResultFormatter = MessagePack::RecordFormatter<DeckSort::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckSort;
}
