#pragma once
// "title/request_contact": the support menu's opinion form. Sent without the token; the reply is the
// plain envelope.

#include <cstdint>
#include <string>

#include "api/SensitiveRequestRecord.h"
#include "net/HKWWW.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class TitleRequestContact : public NoAuthConnectionBase {
 public:
  // The player's id, the device's facts and the typed text: personal data, masked in the record's dump.
  struct RequestData : SensitiveRequestRecord<RequestData> {
    int64_t display_id = 0;
    std::string app_version;
    std::string os;
    std::string os_name;
    std::string os_version;
    std::string detail;
    static constexpr auto Fields() {
      using namespace MessagePack;
      using R = RequestData;
      return FieldTable<R>(Field("display_id", &R::display_id), Field("app_version", &R::app_version),
                           Field("os", &R::os), Field("os_name", &R::os_name), Field("os_version", &R::os_version),
                           Field("detail", &R::detail));
    }
  };
  using ResponseData = RPCParameter::ResponseData;

  std::string Method() const override { return "title/request_contact"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::TitleRequestContact;
}
