/*
 * Asks which one-time offers have opened and whether to show the review prompt. The answer and the
 * player-data diff arrive in one Result, because its field table ends with that of
 * ModifiablePlayerResult. GetData decodes the reply into ResponseData and hands it on as a
 * ReplyObject.
 */
#pragma once
// "one_time_shop/new": the one-time offers newly open to the player and whether to ask for a store
// review; the result carries the player-data diff.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class OneTimeShopNew : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    // False by default, so a reply without the key does not ask for a review.
    bool display_review = false;
    std::optional<std::string> android_url;
    // These are master ids of the offers, not the offers themselves; an unset list and an empty
    // one both name no new offer.
    std::optional<std::vector<int32_t>> new_m_one_time_shop_ids;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("display_review", &Result::display_review),
                                Field("android_url", &Result::android_url),
                                Field("new_m_one_time_shop_ids", &Result::new_m_one_time_shop_ids),
                                ModifiablePlayerResult::Fields());
    }
  };

  class ResponseData : public ReplyMembers<ResponseData, ModifiablePlayerResponseData<Result>> {
   public:
    static constexpr auto Fields() {
      return MessagePack::FieldTable<ResponseData>(ModifiablePlayerResponseData<Result>::Fields());
    }
  };

  std::string Method() const override { return "one_time_shop/new"; }
  // Kept true because Result brings a player-data diff.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using OneTimeShopNew_ResponseDataFormatter = MessagePack::RecordFormatter<OneTimeShopNew::ResponseData>;
using OneTimeShopNew_ResultFormatter = MessagePack::RecordFormatter<OneTimeShopNew::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::OneTimeShopNew;
}
