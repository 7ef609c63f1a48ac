#pragma once
// "gift/discard": throws gift-box entries away by id (cards the player could not hold); the result is the
// player-data diff alone.

#include <memory>
#include <string>

#include "api/GiftReceive.h"

namespace Vantor::ConnectionDatas {

class GiftDiscard : public ConnectionBase {
 public:
  using RequestData = GiftIdsRequest<GiftDiscard>;
  using Result = ChangesOnlyResult<GiftDiscard>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "gift/discard"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using GiftDiscard_ResponseDataFormatter = MessagePack::RecordFormatter<GiftDiscard::ResponseData>;
using GiftDiscard_ResultFormatter = MessagePack::RecordFormatter<GiftDiscard::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GiftDiscard;
}
