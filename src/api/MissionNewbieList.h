/*
 * Fetches the state of the beginner missions as lists of ids and sheet numbers. The reply also
 * carries a player-data diff, so Result derives from ModifiablePlayerResult and the call reports
 * that it modifies player data. GetData decodes all of it in one pass through the joined field
 * tables.
 */
#pragma once
// "mission/newbie_list": which beginner missions and sheets are achieved; the result carries the
// player-data diff.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class MissionNewbieList : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    // The reply key has this same spelling, and the string in Fields() must keep it or the list
    // would no longer be found.
    std::optional<std::vector<int32_t>> recieved_ids;
    std::optional<std::vector<int32_t>> cleared_ids;
    // The default 0 falls in the range that means none, so a reply without this key reads as no
    // completed sheet.
    int32_t completed_sheet_no = 0;  // below 1: none
    std::optional<std::vector<int32_t>> complete_sheet_no_list;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("recieved_ids", &Result::recieved_ids), Field("cleared_ids", &Result::cleared_ids),
                                Field("completed_sheet_no", &Result::completed_sheet_no),
                                Field("complete_sheet_no_list", &Result::complete_sheet_no_list),
                                ModifiablePlayerResult::Fields());
    }
  };

  // Has no keys of its own; the derived class only gives this call a response type separate from
  // the generic template.
  class ResponseData : public ReplyMembers<ResponseData, ModifiablePlayerResponseData<Result>> {
   public:
    static constexpr auto Fields() {
      return MessagePack::FieldTable<ResponseData>(ModifiablePlayerResponseData<Result>::Fields());
    }
  };

  std::string Method() const override { return "mission/newbie_list"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using MissionNewbieList_ResponseDataFormatter = MessagePack::RecordFormatter<MissionNewbieList::ResponseData>;
using MissionNewbieList_ResultFormatter = MessagePack::RecordFormatter<MissionNewbieList::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::MissionNewbieList;
}
