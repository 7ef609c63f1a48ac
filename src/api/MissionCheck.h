#pragma once
// "mission/check" marks missions of one kind as seen; "mission/receive" takes their rewards. Both send the
// kind and the master ids.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// "mission_type" (a MissionType) and "ids". Owner makes it each record's own type.
template <class Owner>
struct MissionIdsRequest : RequestRecord<MissionIdsRequest<Owner>> {
  int32_t mission_type = 0;
  std::vector<int32_t> ids;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<MissionIdsRequest>(Field("mission_type", &MissionIdsRequest::mission_type),
                                         Field("ids", &MissionIdsRequest::ids));
  }
};

class MissionCheck : public ConnectionBase {
 public:
  using RequestData = MissionIdsRequest<MissionCheck>;
  using ResponseData = EnvelopeOnlyResponse<MissionCheck>;

  std::string Method() const override { return "mission/check"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using MissionCheck_ResponseDataFormatter = MessagePack::RecordFormatter<MissionCheck::ResponseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::MissionCheck;
}
