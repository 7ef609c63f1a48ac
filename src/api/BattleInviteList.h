/*
 * Describes a call that sends no params of its own, and the shape of its answer. GetData decodes
 * the reply as ResponseData, which wraps Result; Result holds the list, and each entry pairs an
 * invitation id with a player record.
 */
#pragma once
// "battle/invite_list": the room invitations waiting for the player, in server order. No params ("{}").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/AccountRecords.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class BattleInviteList : public ConnectionBase {
 public:
  struct RoomInvite {
    int64_t invite_id = 0;
    std::shared_ptr<PlayerData::PlayerInfo> player_info;  // null: the server sent none
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RoomInvite>(Field("invite_id", &RoomInvite::invite_id),
                                    Field("player_info", &RoomInvite::player_info));
    }
  };

  struct Result {
    // Emptiness can occur at three levels: no list at all, a list of length zero, and a null
    // entry. Check the optional before looping and each pointer before reading it; an empty vector
    // needs no check, as the loop just runs zero times.
    std::optional<std::vector<std::shared_ptr<RoomInvite>>> invite_list;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("invite_list", &Result::invite_list));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleInviteList>(Parameter::Fields()); }

  std::string Method() const override { return "battle/invite_list"; }
  // The concrete reply type is chosen here, so code that unpacks the ReplyObject has to expect
  // this ResponseData.
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using BattleInviteList_ResponseDataFormatter = MessagePack::RecordFormatter<BattleInviteList::ResponseData>;
using BattleInviteList_ResultFormatter = MessagePack::RecordFormatter<BattleInviteList::Result>;
using BattleInviteList_RoomInviteFormatter = MessagePack::RecordFormatter<BattleInviteList::RoomInvite>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::BattleInviteList;
}
