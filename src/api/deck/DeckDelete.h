/*
 * Deletes several decks in one call. The request carries a list of deck ids, and GetData decodes a
 * reply whose result holds nothing but player data changes.
 */
#pragma once
// "deck/delete": deletes the selected decks; the diff's "deleted" takes their rows away.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckDelete : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    // Ids are 64-bit, as in the other deck calls. An unset list and an empty one are different
    // states, so the sender has to fill this in: two selected decks 11 and 12 make one request
    // with {11, 12}.
    std::optional<std::vector<int64_t>> deck_ids;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("deck_ids", &RequestData::deck_ids));
    }
  };
  using Result = ChangesOnlyResult<DeckDelete>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "deck/delete"; }
  // Goes together with ModifiablePlayerResponseData above; change both or neither.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckDelete_ResponseDataFormatter = MessagePack::RecordFormatter<DeckDelete::ResponseData>;
using DeckDelete_ResultFormatter = MessagePack::RecordFormatter<DeckDelete::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckDelete;
}
