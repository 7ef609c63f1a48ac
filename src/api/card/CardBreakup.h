#pragma once
// "card/break_up": breaks up one owned copy into the crafting currency. The new count and balance come
// back only in the diff; "sell_point" is what the copy gave.

#include <cstdint>
#include <string>

#include "api/card/CardIdRequest.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class CardBreakup : public ConnectionBase {
 public:
  using RequestData = CardIdRequest<CardBreakup>;

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    int32_t sell_point = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("sell_point", &Result::sell_point), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "card/break_up"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using CardBreakup_ResponseDataFormatter = MessagePack::RecordFormatter<CardBreakup::ResponseData>;
using CardBreakup_ResultFormatter = MessagePack::RecordFormatter<CardBreakup::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::CardBreakup;
}
