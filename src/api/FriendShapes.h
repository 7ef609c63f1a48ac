#pragma once
// The shapes the friend methods share. Owner makes each a type of its own per record.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/Parameter.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// "request_ids": the ids of friend requests, from the request lists.
template <class Owner>
struct FriendRequestIdsRequest : RequestRecord<FriendRequestIdsRequest<Owner>> {
  std::vector<int64_t> request_ids;
  static constexpr auto Fields() {
    return MessagePack::FieldTable<FriendRequestIdsRequest>(
        MessagePack::Field("request_ids", &FriendRequestIdsRequest::request_ids));
  }
};

// One entry of "errors": a request that was not made or not accepted, and the reason's number.
template <class Owner>
struct FriendError {
  int64_t id = 0;
  int32_t reason = 0;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<FriendError>(Field("id", &FriendError::id), Field("reason", &FriendError::reason));
  }
};

template <class Owner>
using FriendErrors = std::optional<std::vector<std::shared_ptr<FriendError<Owner>>>>;

}  // namespace Vantor::ConnectionDatas
