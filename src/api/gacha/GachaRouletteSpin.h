/*
 * Sends a roulette id and reads back the winning slot together with the player-data diff. Result
 * adds its own field to ModifiablePlayerResult, and GetData() decodes both in one pass before
 * wrapping them in a ReplyObject.
 */
#pragma once
// "gacha/roulette_spin": spins the roulette of a gacha; "reward_id" is the slot it lands on.

#include <cstdint>
#include <string>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class GachaRouletteSpin : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t roulette = 0;  // master roulette id
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("roulette", &RequestData::roulette));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    int32_t reward_id = 0;  // the roulette slot won
    static constexpr auto Fields() {
      using namespace MessagePack;
      // Joins the inherited fields to the table; without them the record would describe reward_id
      // alone and the diff would go unread.
      return FieldTable<Result>(Field("reward_id", &Result::reward_id), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "gacha/roulette_spin"; }
  // Goes together with the ModifiablePlayerResponseData reply type: change one and the other must
  // follow.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using GachaRouletteSpin_ResponseDataFormatter = MessagePack::RecordFormatter<GachaRouletteSpin::ResponseData>;
using GachaRouletteSpin_ResultFormatter = MessagePack::RecordFormatter<GachaRouletteSpin::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GachaRouletteSpin;
}
