#pragma once
// "gacha/spin": draws packs of a gacha. The drawn card record is also the element of the tutorial pack
// draw's "result_list".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class GachaSpin : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t id = 0;                      // the master gacha
    int32_t num = 0;                     // packs to draw
    int32_t m_gacha_consumption_id = 0;  // the payment option
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("id", &RequestData::id), Field("num", &RequestData::num),
                                     Field("m_gacha_consumption_id", &RequestData::m_gacha_consumption_id));
    }
  };

  // One drawn card.
  struct GachaSpinResult {
    int32_t product_id = 0;  // master card id
    bool is_new = false;
    bool is_over = false;    // no screen reads it
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<GachaSpinResult>(Field("product_id", &GachaSpinResult::product_id),
                                         Field("is_new", &GachaSpinResult::is_new),
                                         Field("is_over", &GachaSpinResult::is_over));
    }
  };
  // The drawn packs, each the list of its cards. A nil pack or card reads as null and is left to the
  // result screens to skip.
  using PackList = std::optional<std::vector<std::optional<std::vector<std::shared_ptr<GachaSpinResult>>>>>;

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    PackList result_list;
    bool out_of_term = false;  // the sale is over: the sender treats the draw as failed
    bool has_bonus = false;
    int32_t bonus_group = 0;
    int32_t bonus_id = 0;
    int32_t bonus_item_id = 0;  // 0 or less: no bonus item
    int32_t bonus_item_num = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("result_list", &Result::result_list), Field("out_of_term", &Result::out_of_term),
                                Field("has_bonus", &Result::has_bonus), Field("bonus_group", &Result::bonus_group),
                                Field("bonus_id", &Result::bonus_id), Field("bonus_item_id", &Result::bonus_item_id),
                                Field("bonus_item_num", &Result::bonus_item_num), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "gacha/spin"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using GachaSpin_ResponseDataFormatter = MessagePack::RecordFormatter<GachaSpin::ResponseData>;
using GachaSpin_ResultFormatter = MessagePack::RecordFormatter<GachaSpin::Result>;
using GachaSpin_GachaSpinResultFormatter = MessagePack::RecordFormatter<GachaSpin::GachaSpinResult>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GachaSpin;
}
