#pragma once
// "purchase/order": hands a completed payment to the server, on its own URL (API base + "purchase/order")
// with the method in the form as well. The crystals come back in the diff. The params are payment data:
// their dump masks them. Extra headers (the price as "X-ORDER-MNY") are the sender's.

#include <cstdint>
#include <string>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "core/korvet/JsonWriter.h"
#include "net/HKWWW.h"
#include "data/connection/PurchaseConnectionBase.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PurchaseOrder : public PurchaseConnectionBase {
 public:
  // The four strings of the store purchase, then the master purchase id.
  struct RequestData : PurchaseConnectionBase::RequestData {
    int32_t m_purchase_id = 0;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(PurchaseConnectionBase::RequestData::Fields(),
                                                  MessagePack::Field("m_purchase_id", &RequestData::m_purchase_id));
    }
    // The base writes its own four fields only.
    void WriteJson(Korvet::JsonWriter& out) const override { Korvet::json_detail::WriteTo(*this, out); }
    MessagePack::RawValue ToMessagePack() const override { return MaskedRequestValue<RequestData>(); }
  };
  using Result = ChangesOnlyResult<PurchaseOrder>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Uri() const override;
  std::string Method() const override { return "purchase/order"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PurchaseOrder_ResponseDataFormatter = MessagePack::RecordFormatter<PurchaseOrder::ResponseData>;
using PurchaseOrder_ResultFormatter = MessagePack::RecordFormatter<PurchaseOrder::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PurchaseOrder;
}
