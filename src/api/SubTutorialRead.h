#pragma once
// "sub_tutorial/read": marks a one-time help page as read; the mark arrives through the merge.

#include <cstdint>
#include <memory>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class SubTutorialRead : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t m_sub_tutorial_id = 0;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("m_sub_tutorial_id", &RequestData::m_sub_tutorial_id));
    }
  };
  using Result = ChangesOnlyResult<SubTutorialRead>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // Starts with a request of page 0, which the sender replaces with its own.
  SubTutorialRead() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "sub_tutorial/read"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using SubTutorialRead_ResponseDataFormatter = MessagePack::RecordFormatter<SubTutorialRead::ResponseData>;
using SubTutorialRead_ResultFormatter = MessagePack::RecordFormatter<SubTutorialRead::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::SubTutorialRead;
}
