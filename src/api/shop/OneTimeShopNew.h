#pragma once
// "one_time_shop/new": the one-time offers newly open to the player and whether to ask for a store
// review; the result carries the player-data diff. The record carries its empty params from the start,
// and no sender replaces them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class OneTimeShopNew : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<OneTimeShopNew>;

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    bool display_review = false;
    std::optional<std::string> android_url;  // the address the store-review prompt is given
    // In the order the home screen presents them; null or empty when none appeared.
    std::optional<std::vector<int32_t>> new_m_one_time_shop_ids;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("display_review", &Result::display_review),
                                Field("android_url", &Result::android_url),
                                Field("new_m_one_time_shop_ids", &Result::new_m_one_time_shop_ids),
                                ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  OneTimeShopNew() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "one_time_shop/new"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using OneTimeShopNew_ResponseDataFormatter = MessagePack::RecordFormatter<OneTimeShopNew::ResponseData>;
using OneTimeShopNew_ResultFormatter = MessagePack::RecordFormatter<OneTimeShopNew::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::OneTimeShopNew;
}
