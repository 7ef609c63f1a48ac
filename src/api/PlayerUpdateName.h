/*
 * Sends the wanted name and decodes a result that joins two refusal flags with the player-data
 * changes. After a success the merge brings the changed data; the sender has to read the flags to
 * tell a rename from a refusal.
 */
#pragma once
// "player/update_name": renames the player for a crystal cost. A refused name or a short purse changes
// nothing and says so in the result.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerUpdateName : public ConnectionBase {
 public:
  // The name is text the player typed, so the record is of the sensitive kind, as in the
  // tutorial's name step.
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::string name;
    RequestData() = default;
    explicit RequestData(std::string name) : name(std::move(name)) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("name", &RequestData::name));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    // A refusal comes inside a normally decoded result, so a reply that decodes is not yet proof
    // of a rename; both flags have to be false.
    bool exist_ng_word = false;
    bool not_enough_crystal = false;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // Each flag needs its entry here as well as its member, or it would keep its initial false
      // and hide a refusal.
      return FieldTable<Result>(Field("exist_ng_word", &Result::exist_ng_word),
                                Field("not_enough_crystal", &Result::not_enough_crystal),
                                ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/update_name"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerUpdateName_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerUpdateName::ResponseData>;
using PlayerUpdateName_ResultFormatter = MessagePack::RecordFormatter<PlayerUpdateName::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerUpdateName;
}
