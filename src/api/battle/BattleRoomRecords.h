#pragma once
// The room calls: create a room, join one by its number or by an invitation, invite a friend and cancel
// the invitation. (The invitation list is BattleInviteList.) A create or join reply names the battle
// server endpoint and token the lobby connects with later.

#include <cstdint>
#include <optional>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// "battle/create_room": the sender stores an empty params object.
class BattleCreateRoom : public ConnectionBase {
 public:
  struct RequestData : Parameter::RequestData {};

  struct Result {
    std::optional<std::string> endpoint;
    std::optional<std::string> token;
    int32_t room_id = 0;  // the room number shown to the host and given to the guest
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("endpoint", &Result::endpoint), Field("token", &Result::token),
                                Field("room_id", &Result::room_id));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleCreateRoom>(Parameter::Fields()); }

  std::string Method() const override { return "battle/create_room"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/join_room": the room number as typed, widened.
class BattleJoinRoom : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t room_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("room_id", &RequestData::room_id));
    }
  };

  struct Result {
    std::optional<std::string> endpoint;
    std::optional<std::string> token;
    bool not_found = false;  // no such room; arrives with SUCCESS
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("endpoint", &Result::endpoint), Field("token", &Result::token),
                                Field("not_found", &Result::not_found));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleJoinRoom>(Parameter::Fields()); }

  std::string Method() const override { return "battle/join_room"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/join_invited_room".
class BattleJoinInvitedRoom : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t invite_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("invite_id", &RequestData::invite_id));
    }
  };

  struct Result {
    std::optional<std::string> endpoint;
    std::optional<std::string> token;
    bool not_found = false;       // the invitation's room is gone; arrives with SUCCESS
    int32_t display_room_id = 0;  // the room number the lobby shows
    int64_t room_id = 0;          // the room's internal id
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("endpoint", &Result::endpoint), Field("token", &Result::token),
                                Field("not_found", &Result::not_found),
                                Field("display_room_id", &Result::display_room_id), Field("room_id", &Result::room_id));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleJoinInvitedRoom>(Parameter::Fields()); }

  std::string Method() const override { return "battle/join_invited_room"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/invite_friend": the reply is the plain envelope.
class BattleInviteFriend : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t friend_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("friend_id", &RequestData::friend_id));
    }
  };

  using ResponseData = EnvelopeOnlyResponse<BattleInviteFriend>;

  std::string Method() const override { return "battle/invite_friend"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/cancel_invite": cancels the player's outstanding invitation; no params ("{}"), the plain envelope.
class BattleCancelInvite : public ConnectionBase {
 public:
  using ResponseData = EnvelopeOnlyResponse<BattleCancelInvite>;

  std::string Method() const override { return "battle/cancel_invite"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using BattleCreateRoom_ResponseDataFormatter = MessagePack::RecordFormatter<BattleCreateRoom::ResponseData>;
using BattleCreateRoom_ResultFormatter = MessagePack::RecordFormatter<BattleCreateRoom::Result>;
using BattleJoinRoom_ResponseDataFormatter = MessagePack::RecordFormatter<BattleJoinRoom::ResponseData>;
using BattleJoinRoom_ResultFormatter = MessagePack::RecordFormatter<BattleJoinRoom::Result>;
using BattleJoinInvitedRoom_ResponseDataFormatter = MessagePack::RecordFormatter<BattleJoinInvitedRoom::ResponseData>;
using BattleJoinInvitedRoom_ResultFormatter = MessagePack::RecordFormatter<BattleJoinInvitedRoom::Result>;
using BattleInviteFriend_ResponseDataFormatter = MessagePack::RecordFormatter<BattleInviteFriend::ResponseData>;
using BattleCancelInvite_ResponseDataFormatter = MessagePack::RecordFormatter<BattleCancelInvite::ResponseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::BattleCancelInvite;
using ConnectionDatas::BattleCreateRoom;
using ConnectionDatas::BattleInviteFriend;
using ConnectionDatas::BattleJoinInvitedRoom;
using ConnectionDatas::BattleJoinRoom;
}
