/*
 * Pairs a phone number and its code with a reply whose result has no fields of its own. The
 * NoAuthConnectionBase parent is what sets this record apart from the calls that carry the token,
 * and GetData decodes the answer as ResponseData.
 */
#pragma once
// "smsvlogin": confirms the code that was sent to the number. Sent without the token.

#include <string>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class ConfirmSMSVerification : public NoAuthConnectionBase {
 public:
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::string phoneNum;
    // Text rather than a number, so leading zeros survive: 0042 as an integer would become 42.
    std::string verificationCode;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // The quoted keys are camel case, unlike deck_id or friend_ids in other records, and are
      // independent of the member names.
      return FieldTable<RequestData>(Field("phoneNum", &RequestData::phoneNum),
                                     Field("verificationCode", &RequestData::verificationCode));
    }
  };
  using Result = EmptyResult<ConfirmSMSVerification>;
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "smsvlogin"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using ConfirmSMSVerification_ResponseDataFormatter = MessagePack::RecordFormatter<ConfirmSMSVerification::ResponseData>;
using ConfirmSMSVerification_ResultFormatter = MessagePack::RecordFormatter<ConfirmSMSVerification::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ConfirmSMSVerification;
}
