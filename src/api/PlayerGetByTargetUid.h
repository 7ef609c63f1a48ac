#pragma once
// "player/get_by_target_uid": the public summary of the account that a take-over or account switch would
// land on, looked up on the authentication server by the credential the record carries.

#include <memory>
#include <string>
#include <vector>

#include "data/player/AccountRecords.h"
#include "net/TakeOverProfileConnectionBase.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerGetByTargetUid : public TakeOverProfileConnectionBase {
 public:
  struct Result {
    std::shared_ptr<PlayerData::PlayerInfo> player_info;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("player_info", &Result::player_info));
    }
  };

  class ResponseData : public ReplyMembers<ResponseData, TakeOverProfileConnectionBase::ResponseData> {
   public:
    std::shared_ptr<Result> result;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ResponseData>(Field("result", &ResponseData::result),
                                      TakeOverProfileConnectionBase::ResponseData::Fields());
    }
  };

  using TakeOverProfileConnectionBase::TakeOverProfileConnectionBase;

  std::string Method() const override { return "player/get_by_target_uid"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerGetByTargetUid_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerGetByTargetUid::ResponseData>;
using PlayerGetByTargetUid_ResultFormatter = MessagePack::RecordFormatter<PlayerGetByTargetUid::Result>;

// The registry rows of the reply and its result.
std::vector<FormatterRow> PlayerGetByTargetUidFormatterRows();

}  // namespace Vantor::ConnectionDatas
