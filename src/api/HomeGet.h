#pragma once
// The home badge batch: five small "is anything new" methods sent as one JSON-RPC batch. The reply is one
// map keyed by the five element ids, then the envelope.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class HomeGet : public ConnectionBase {
 public:
  // One batch element, written only as JSON.
  struct RequestData {
    std::string jsonrpc;
    std::string id;
    std::string method;
    std::string prms;
    // Compact JSON, fields in declaration order.
    std::string ToJsonText() const;
  };

  class ResponseData : public ReplyMembers<ResponseData, RPCParameter::ResponseData> {
   public:
    int32_t gift_new = 0;
    bool info_new = false;
    int32_t mission_new = 0;
    int32_t friend_new = 0;
    int32_t newbie_mission_new = 0;

    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ResponseData>(Field("gift_new", &ResponseData::gift_new),
                                      Field("info_new", &ResponseData::info_new),
                                      Field("mission_new", &ResponseData::mission_new),
                                      Field("friend_new", &ResponseData::friend_new),
                                      Field("newbie_mission_new", &ResponseData::newbie_mission_new),
                                      RPCParameter::ResponseData::Fields());
    }
  };

  // The batch element table, in RequestList order: {id, method}.
  struct BatchEntry {
    const char* id;
    const char* method;
  };
  static const std::vector<BatchEntry>& BatchEntries();

  HomeGet();

  bool BatchType() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

 private:
  void SetBatchRequests();
};

using HomeGet_ResponseDataFormatter = MessagePack::RecordFormatter<HomeGet::ResponseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::HomeGet;
}
