/*
 * Pairs an empty request with a reply of two fields: GetData decodes the envelope around Result
 * and passes it on as a ReplyObject.
 */
#pragma once
// "title/inquire": the newest app version and the length limit of the opinion form, for the support menu.
// Sent without the token.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/HKWWW.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class TitleInquire : public NoAuthConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  struct Result {
    // Optional, so a nil version can be told apart from an empty text; check it before reading.
    std::optional<std::string> app_ver;
    int32_t inquire_word_limit = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // The quoted names are the wire keys: a member can be renamed freely, but a changed key no
      // longer matches what the server sends.
      return FieldTable<Result>(Field("app_ver", &Result::app_ver),
                                Field("inquire_word_limit", &Result::inquire_word_limit));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "title/inquire"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using TitleInquire_ResponseDataFormatter = MessagePack::RecordFormatter<TitleInquire::ResponseData>;
using TitleInquire_ResultFormatter = MessagePack::RecordFormatter<TitleInquire::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::TitleInquire;
}
