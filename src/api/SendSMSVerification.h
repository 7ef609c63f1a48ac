/*
 * Describes a call that sends a phone number and expects no data back. It derives from
 * NoAuthConnectionBase, unlike calls built on ConnectionBase, and its number is masked in the
 * MessagePack form of the request.
 */
#pragma once
// "smsv": sends an SMS verification code to the phone number the player typed. Sent without the token.

#include <string>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class SendSMSVerification : public NoAuthConnectionBase {
 public:
  struct RequestData : SensitiveRequestRecord<RequestData> {
    // There is no constructor taking the number, so it is assigned after the record is created.
    std::string phoneNum;
    static constexpr auto Fields() {
      // The key is in camel case, unlike "title_id" or "ruzi_id", and has to stay spelled this
      // way.
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("phoneNum", &RequestData::phoneNum));
    }
  };
  using Result = EmptyResult<SendSMSVerification>;
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "smsv"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using SendSMSVerification_ResponseDataFormatter = MessagePack::RecordFormatter<SendSMSVerification::ResponseData>;
using SendSMSVerification_ResultFormatter = MessagePack::RecordFormatter<SendSMSVerification::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::SendSMSVerification;
}
