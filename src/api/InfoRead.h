/*
 * Reports the information page as read, with a request that has no fields of its own and a reply
 * that adds nothing to the envelope.
 */
#pragma once
// "info/read": the player has looked at the information page. The reply is the envelope alone.

#include <memory>
#include <string>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class InfoRead : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  // Splices in the envelope's field table unchanged; a class of its own gives the reply a distinct
  // type to register.
  class ResponseData : public ReplyMembers<ResponseData, RPCParameter::ResponseData> {
   public:
    static constexpr auto Fields() { return MessagePack::FieldTable<ResponseData>(RPCParameter::ResponseData::Fields()); }
  };

  // There are no params for a caller to fill in, so the request record is created here.
  InfoRead() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "info/read"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using InfoRead_ResponseDataFormatter = MessagePack::RecordFormatter<InfoRead::ResponseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::InfoRead;
}
