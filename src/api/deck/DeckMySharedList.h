#pragma once
// "deck/my_shared_list": the player's own shared decks. Sent without a params record ("{}"). A plain
// result.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckMySharedList : public ConnectionBase {
 public:
  // Never made: the sender leaves Request null.
  using RequestData = EmptyRequest<DeckMySharedList>;

  // One of the player's shared decks; the screen fills the sharer from the player's own data.
  struct SharedDeckData : SharedDeckFields {
    static constexpr auto Fields() { return MessagePack::FieldTable<SharedDeckData>(SharedDeckFields::Fields()); }
  };

  struct Result {
    std::optional<std::vector<std::shared_ptr<SharedDeckData>>> data_list;  // null: an empty list
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("data_list", &Result::data_list));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "deck/my_shared_list"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckMySharedList_ResponseDataFormatter = MessagePack::RecordFormatter<DeckMySharedList::ResponseData>;
using DeckMySharedList_ResultFormatter = MessagePack::RecordFormatter<DeckMySharedList::Result>;
using DeckMySharedList_SharedDeckDataFormatter = MessagePack::RecordFormatter<DeckMySharedList::SharedDeckData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckMySharedList;
}
