#pragma once
// "friend/list": one of the friend lists (a FriendListType): friends, requests received, requests sent or
// players met in battle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/player/AccountRecords.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The numbers of the friend lists.
enum class FriendListType : int32_t { FRIEND = 1, REQUEST_WAITING = 2, REQUEST_MIDDLE = 3, BATTLE_HISTORY = 4 };

class FriendList : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t list_type = 0;  // a FriendListType
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("list_type", &RequestData::list_type));
    }
  };

  struct Friend {
    int64_t id = 0;  // the friendship, or the request in the request lists
    std::shared_ptr<PlayerData::PlayerInfo> player_info;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Friend>(Field("id", &Friend::id), Field("player_info", &Friend::player_info));
    }
  };

  struct Result {
    std::optional<std::vector<std::shared_ptr<Friend>>> friend_list;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("friend_list", &Result::friend_list));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  // List type 0 until the sender sets its own.
  FriendList() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "friend/list"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using FriendList_ResponseDataFormatter = MessagePack::RecordFormatter<FriendList::ResponseData>;
using FriendList_ResultFormatter = MessagePack::RecordFormatter<FriendList::Result>;
using FriendList_FriendFormatter = MessagePack::RecordFormatter<FriendList::Friend>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::FriendList;
using ConnectionDatas::FriendListType;
}
