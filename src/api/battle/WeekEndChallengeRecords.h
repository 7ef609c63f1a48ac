#pragma once
// The weekend challenge run ("wec/init" opens the player's status for the open challenge, "wec/reset"
// starts the run again) and "player/first_match_info" (whether the room's two players meet for the first
// time). The two challenge replies change the player data whatever their flag says.

#include <cstdint>
#include <optional>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The shape of the result of both challenge calls.
class WecTermResult : public ReplyMembers<WecTermResult, RPCParameter::ModifiablePlayerResult> {
 public:
  bool out_of_term = false;  // the challenge is no longer open; arrives with SUCCESS
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<WecTermResult>(Field("out_of_term", &WecTermResult::out_of_term),
                                     RPCParameter::ModifiablePlayerResult::Fields());
  }
};

// Params of both challenge calls: the id is a 64-bit field here, unlike "battle/wec".
class WecInit : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t m_wec_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("m_wec_id", &RequestData::m_wec_id));
    }
  };
  using Result = ShapedAs<WecInit, WecTermResult>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<WecInit>(Parameter::Fields()); }

  std::string Method() const override { return "wec/init"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

class WecReset : public ConnectionBase {
 public:
  using RequestData = WecInit::RequestData;
  using Result = ShapedAs<WecReset, WecTermResult>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<WecReset>(Parameter::Fields()); }

  std::string Method() const override { return "wec/reset"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// Sent by the room lobby, with 0 while the player waits alone.
class PlayerFirstMatchInfo : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t opponent_player_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("opponent_player_id", &RequestData::opponent_player_id));
    }
  };

  struct Result {
    int32_t count = 0;           // handed to the lobby's first-match reward view
    int32_t is_first_match = 0;  // a flag as an integer: any value but 0 is a first match
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("count", &Result::count), Field("is_first_match", &Result::is_first_match));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "player/first_match_info"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using WecInit_ResponseDataFormatter = MessagePack::RecordFormatter<WecInit::ResponseData>;
using WecInit_ResultFormatter = MessagePack::RecordFormatter<WecInit::Result>;
using WecReset_ResponseDataFormatter = MessagePack::RecordFormatter<WecReset::ResponseData>;
using WecReset_ResultFormatter = MessagePack::RecordFormatter<WecReset::Result>;
using PlayerFirstMatchInfo_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerFirstMatchInfo::ResponseData>;
using PlayerFirstMatchInfo_ResultFormatter = MessagePack::RecordFormatter<PlayerFirstMatchInfo::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerFirstMatchInfo;
using ConnectionDatas::WecInit;
using ConnectionDatas::WecReset;
}
