/*
 * Declares a call without parameters whose reply carries one number: GetData has the reply decoded
 * as the envelope around Result and hands it on as a ReplyObject.
 */
#pragma once
// "title/asset_size": the total size of the downloadable assets in bytes (64 bits). Sent without the
// token.

#include <cstdint>
#include <memory>
#include <string>

#include "net/HKWWW.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class TitleAssetSize : public NoAuthConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    // No rows, so the call adds no params of its own.
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  struct Result {
    // A signed 32-bit count would end at 2,147,483,647 bytes, just under 2 GiB; a larger total
    // still fits here.
    int64_t size = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("size", &Result::size));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "title/asset_size"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using TitleAssetSize_ResponseDataFormatter = MessagePack::RecordFormatter<TitleAssetSize::ResponseData>;
using TitleAssetSize_ResultFormatter = MessagePack::RecordFormatter<TitleAssetSize::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::TitleAssetSize;
}
