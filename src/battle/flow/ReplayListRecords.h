#pragma once
// The replay lists (the player's own battles, other players' battles, one replay by id) and the record
// file address of a battle. A list entry's "url" is data only: it is never logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "battle/flow/ReplayBattleData.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The shape of the result of the three list calls.
struct ReplayListResult {
  std::optional<std::vector<std::shared_ptr<ReplayBattleData>>> records;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<ReplayListResult>(Field("records", &ReplayListResult::records));
  }
};

// "replay/my_list": one entry per battle of the player. The record stores its empty params at once.
class ReplayMyList : public ConnectionBase {
 public:
  struct RequestData : Parameter::RequestData {};
  using Result = ShapedAs<ReplayMyList, ReplayListResult>;
  using ResponseData = RPCResultResponse<Result>;

  ReplayMyList() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "replay/my_list"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "replay/other_list": other players' battles, two entries per match (one per side).
class ReplayOtherList : public ConnectionBase {
 public:
  struct RequestData : Parameter::RequestData {};
  using Result = ShapedAs<ReplayOtherList, ReplayListResult>;
  using ResponseData = RPCResultResponse<Result>;

  ReplayOtherList() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "replay/other_list"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "replay/search": the first entry of the records is the replay found. Stores params with id 0 at once;
// the sender replaces them.
class ReplaySearch : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("id", &RequestData::id));
    }
  };
  using Result = ShapedAs<ReplaySearch, ReplayListResult>;
  using ResponseData = RPCResultResponse<Result>;

  ReplaySearch() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "replay/search"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/record": defined by the API, sent by no flow (the browser takes the list entry's url).
class BattleRecord : public ConnectionBase {
 public:
  struct Result {
    std::optional<std::string> url;
    int32_t version = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("url", &Result::url), Field("version", &Result::version));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleRecord>(Parameter::Fields()); }

  std::string Method() const override { return "battle/record"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using ReplayMyList_ResponseDataFormatter = MessagePack::RecordFormatter<ReplayMyList::ResponseData>;
using ReplayMyList_ResultFormatter = MessagePack::RecordFormatter<ReplayMyList::Result>;
using ReplayOtherList_ResponseDataFormatter = MessagePack::RecordFormatter<ReplayOtherList::ResponseData>;
using ReplayOtherList_ResultFormatter = MessagePack::RecordFormatter<ReplayOtherList::Result>;
using ReplaySearch_ResponseDataFormatter = MessagePack::RecordFormatter<ReplaySearch::ResponseData>;
using ReplaySearch_ResultFormatter = MessagePack::RecordFormatter<ReplaySearch::Result>;
using BattleRecord_ResponseDataFormatter = MessagePack::RecordFormatter<BattleRecord::ResponseData>;
using BattleRecord_ResultFormatter = MessagePack::RecordFormatter<BattleRecord::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ReplayMyList;
using ConnectionDatas::ReplayOtherList;
using ConnectionDatas::ReplaySearch;
}
