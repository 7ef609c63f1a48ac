#pragma once
// "deck/copy_shared": tells the server that a shared deck was copied into a deck of the player's own
// (sent after that deck was saved). A plain result.

#include <cstdint>
#include <string>

#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckCopyShared : public ConnectionBase {
 public:
  using RequestData = SharedDeckIdRequest<DeckCopyShared>;
  struct Result {
    int32_t copy_num = 0;  // no sender reads it
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("copy_num", &Result::copy_num));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "deck/copy_shared"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckCopyShared_ResponseDataFormatter = MessagePack::RecordFormatter<DeckCopyShared::ResponseData>;
using DeckCopyShared_ResultFormatter = MessagePack::RecordFormatter<DeckCopyShared::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckCopyShared;
}
