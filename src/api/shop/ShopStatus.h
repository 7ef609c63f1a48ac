#pragma once
// "shop/status": the shop state of the player. No screen sends it; its record and encoders belong to the
// server interface all the same. The record also has the nine-key form of its own.

#include <cstdint>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class ShopStatus : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<ShopStatus>;
  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    int32_t remaining_payment_amount = 0;  // no client code reads it
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("remaining_payment_amount", &Result::remaining_payment_amount),
                                ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "shop/status"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

  // Reading restores Request, RequestList and EncryptFlg; the other six come from the class.
  static constexpr auto Fields() { return MessagePack::FieldTable<ShopStatus>(Parameter::Fields()); }
};

using ShopStatusFormatter = MessagePack::RecordFormatter<ShopStatus>;
using ShopStatus_ResponseDataFormatter = MessagePack::RecordFormatter<ShopStatus::ResponseData>;
using ShopStatus_ResultFormatter = MessagePack::RecordFormatter<ShopStatus::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ShopStatus;
}
