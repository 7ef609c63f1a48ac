/*
 * Holds three small records of the same build: each names its method, its params type and a reply
 * without a result. Reject and cancel share one params template keyed by request ids, while remove
 * works on friendship ids and so declares its own. The ids of the two kinds are plain int64_t
 * values, so the compiler does not catch one passed for the other.
 */
#pragma once
// "friend/reject" refuses received requests, "friend/cancel" withdraws sent ones and "friend/remove" ends
// friendships. The three answer with the envelope alone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/FriendShapes.h"
#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"

namespace Vantor::ConnectionDatas {

class FriendReject : public ConnectionBase {
 public:
  using RequestData = FriendRequestIdsRequest<FriendReject>;
  using ResponseData = EnvelopeOnlyResponse<FriendReject>;

  std::string Method() const override { return "friend/reject"; }
  // The reply has no errors list, unlike friend/accept, so the caller cannot read from it which of
  // several ids failed.
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// Passing the record itself as the template argument gives it params and reply types distinct from
// those of FriendReject, though the fields match.
class FriendCancel : public ConnectionBase {
 public:
  using RequestData = FriendRequestIdsRequest<FriendCancel>;
  using ResponseData = EnvelopeOnlyResponse<FriendCancel>;

  std::string Method() const override { return "friend/cancel"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

class FriendRemove : public ConnectionBase {
 public:
  // Not the shared request template, because that one writes the key request_ids and this call
  // uses friend_ids.
  struct RequestData : RequestRecord<RequestData> {
    std::vector<int64_t> friend_ids;  // friendships, from the friend list
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("friend_ids", &RequestData::friend_ids));
    }
  };
  using ResponseData = EnvelopeOnlyResponse<FriendRemove>;

  std::string Method() const override { return "friend/remove"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// The refusal's params also have a MessagePack form (never sent: params travel as JSON).
using FriendReject_RequestDataFormatter = MessagePack::RecordFormatter<FriendReject::RequestData>;
using FriendReject_ResponseDataFormatter = MessagePack::RecordFormatter<FriendReject::ResponseData>;
using FriendCancel_ResponseDataFormatter = MessagePack::RecordFormatter<FriendCancel::ResponseData>;
using FriendRemove_ResponseDataFormatter = MessagePack::RecordFormatter<FriendRemove::ResponseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::FriendCancel;
using ConnectionDatas::FriendReject;
using ConnectionDatas::FriendRemove;
}
