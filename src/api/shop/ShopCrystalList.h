#pragma once
// "shop/crystal_list": the crystal products on sale. Nothing sends it. Its result carries the diff members
// like the other shop results, but the record does not apply them once a sender has its own SUCCESS
// action.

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

class ShopCrystalList : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<ShopCrystalList>;

  struct ProductData {
    int32_t m_purchase_id = 0;
    int32_t limit_amount = 0;
    int64_t end_at = 0;  // 64-bit on the wire
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ProductData>(Field("m_purchase_id", &ProductData::m_purchase_id),
                                     Field("limit_amount", &ProductData::limit_amount),
                                     Field("end_at", &ProductData::end_at));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    int32_t remaining_payment_amount = 0;
    std::optional<std::vector<std::shared_ptr<ProductData>>> product_data_list;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("remaining_payment_amount", &Result::remaining_payment_amount),
                                Field("product_data_list", &Result::product_data_list),
                                ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "shop/crystal_list"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using ShopCrystalList_ResponseDataFormatter = MessagePack::RecordFormatter<ShopCrystalList::ResponseData>;
using ShopCrystalList_ResultFormatter = MessagePack::RecordFormatter<ShopCrystalList::Result>;
using ShopCrystalList_ProductDataFormatter = MessagePack::RecordFormatter<ShopCrystalList::ProductData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ShopCrystalList;
}
