#pragma once
// "player/data_set": the player's complete data set. The receiver replaces the whole set with the result;
// no player-data update is applied.

#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerDataSet.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerDataSetLoad : public ConnectionBase {
 public:
  // No sender fills it, so the call sends "{}".
  struct RequestData : RequestRecord<RequestData> {
    std::string updated_at;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("updated_at", &RequestData::updated_at));
    }
  };

  class ResponseData : public ReplyMembers<ResponseData, RPCParameter::ResponseData> {
   public:
    std::shared_ptr<PlayerData::PlayerDataSet> result;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ResponseData>(Field("result", &ResponseData::result), RPCParameter::ResponseData::Fields());
    }
  };

  PlayerDataSetLoad();

  std::string Method() const override { return "player/data_set"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

  static constexpr auto Fields() { return MessagePack::FieldTable<PlayerDataSetLoad>(Parameter::Fields()); }
};

using PlayerDataSetLoad_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerDataSetLoad::ResponseData>;

// The registry rows of the record and its reply.
std::vector<FormatterRow> PlayerDataSetLoadFormatterRows();

}  // namespace Vantor::ConnectionDatas
