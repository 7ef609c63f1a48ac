#pragma once
// "gift/receive": takes gift-box entries by id; the result names the ids that were not received and
// carries the player-data diff.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The params of the receipt and the discard: the `id`s of the gift rows. Owner makes it each record's own type.
template <class Owner>
struct GiftIdsRequest : RequestRecord<GiftIdsRequest<Owner>> {
  std::vector<int64_t> ids;
  GiftIdsRequest() = default;
  explicit GiftIdsRequest(std::vector<int64_t> ids) : ids(std::move(ids)) {}
  static constexpr auto Fields() {
    return MessagePack::FieldTable<GiftIdsRequest>(MessagePack::Field("ids", &GiftIdsRequest::ids));
  }
};

class GiftReceive : public ConnectionBase {
 public:
  using RequestData = GiftIdsRequest<GiftReceive>;

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    std::optional<std::vector<int64_t>> unrecieved_ids;  // absent or nil: every id was received
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("unrecieved_ids", &Result::unrecieved_ids), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "gift/receive"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using GiftReceive_ResponseDataFormatter = MessagePack::RecordFormatter<GiftReceive::ResponseData>;
using GiftReceive_ResultFormatter = MessagePack::RecordFormatter<GiftReceive::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GiftReceive;
}
