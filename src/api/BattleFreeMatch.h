/*
 * Describes one call in both directions: the params to send, the method name and the reply type.
 * GetData reads the reply as ResponseData, whose result carries the two values needed to join the
 * battle. Each type lists its keys in a static Fields() table, so a new member has to be added
 * there as well.
 */
#pragma once
// "battle/free_match": enters a free battle with a deck; the reply names the battle server endpoint and
// the token to join it with.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class BattleFreeMatch : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t deck_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("deck_id", &RequestData::deck_id));
    }
  };

  struct Result {
    // Optional keeps a missing value apart from an empty string, so test both members before
    // dereferencing them.
    std::optional<std::string> endpoint;
    std::optional<std::string> token;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("endpoint", &Result::endpoint), Field("token", &Result::token));
    }
  };

  class ResponseData : public ReplyMembers<ResponseData, RPCParameter::ResponseData> {
   public:
    std::shared_ptr<Result> result;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // This Fields() hides the base's, so the base's table is passed in too; without it the keys
      // of the reply envelope would be left out.
      return FieldTable<ResponseData>(Field("result", &ResponseData::result), RPCParameter::ResponseData::Fields());
    }
  };

  std::string Method() const override { return "battle/free_match"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

  // Adds no key of its own: deck_id belongs to RequestData.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleFreeMatch>(Parameter::Fields()); }
};

using BattleFreeMatchFormatter = MessagePack::RecordFormatter<BattleFreeMatch>;
using BattleFreeMatch_ResponseDataFormatter = MessagePack::RecordFormatter<BattleFreeMatch::ResponseData>;
using BattleFreeMatch_ResultFormatter = MessagePack::RecordFormatter<BattleFreeMatch::Result>;

// The registry rows of the record, its reply and its result.
std::vector<FormatterRow> BattleFreeMatchFormatterRows();

}  // namespace Vantor::ConnectionDatas
