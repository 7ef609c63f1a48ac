/*
 * Requests the mission lists and decodes them into four separate lists that share one row type.
 * The constructor supplies the empty request, and GetData turns the reply into a ResponseData
 * around Result. The list a row came from matters, because it decides which master table the row's
 * id belongs to.
 */
#pragma once
// "mission/list": the player's missions of the four kinds with their progress.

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

class MissionListGet : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<MissionListGet>;

  // The two flags are read together. With can_receive true the reward is waiting; with can_receive
  // false and is_cleared true it has been taken; with both false the mission is still open. An id
  // is unique only within its master: id 12 in daily_missions and id 12 in event_missions are
  // different missions.
  struct MissionData {
    int32_t id = 0;              // master id: MMission, MDailyMission or MEventMission by the list
    bool can_receive = false;    // cleared, reward not yet received
    bool is_cleared = false;     // with can_receive false: the reward was received
    int32_t num = 0;             // progress towards the target
    bool is_new = false;         // not yet seen on the missions screen
    int32_t created_at_unix = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      using M = MissionData;
      return FieldTable<M>(Field("id", &M::id), Field("can_receive", &M::can_receive),
                           Field("is_cleared", &M::is_cleared), Field("num", &M::num), Field("is_new", &M::is_new),
                           Field("created_at_unix", &M::created_at_unix));
    }
  };
  using MissionList = std::optional<std::vector<std::shared_ptr<MissionData>>>;

  // Each list is optional on its own, so one may be unset while the others are filled. The member
  // names match the reply keys.
  struct Result {
    MissionList total_missions;  // achievements
    MissionList daily_missions;
    MissionList event_missions;
    MissionList rank_missions;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("total_missions", &Result::total_missions),
                                Field("daily_missions", &Result::daily_missions),
                                Field("event_missions", &Result::event_missions),
                                Field("rank_missions", &Result::rank_missions));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  MissionListGet() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "mission/list"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using MissionListGet_ResponseDataFormatter = MessagePack::RecordFormatter<MissionListGet::ResponseData>;
using MissionListGet_ResultFormatter = MessagePack::RecordFormatter<MissionListGet::Result>;
using MissionListGet_MissionDataFormatter = MessagePack::RecordFormatter<MissionListGet::MissionData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::MissionListGet;
}
