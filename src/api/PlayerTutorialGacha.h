#pragma once
// "player/tutorial" at the pack step: the reply holds the tutorial pack draw and the card backs to show
// behind it.

#include <cstdint>
#include <string>

#include "api/gacha/GachaSpin.h"
#include "data/player/TutorialStep.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The tutorial pack draw of a "player/tutorial" result: the card backs by rarity (legend cards, rare cards,
// the rest) and the packs drawn, in order.
struct TutorialPackFields {
  int32_t normal_sleeve_id = 0;
  int32_t rare_sleeve_id = 0;
  int32_t legend_sleeve_id = 0;
  GachaSpin::PackList result_list;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = TutorialPackFields;
    return FieldTable<R>(Field("normal_sleeve_id", &R::normal_sleeve_id), Field("rare_sleeve_id", &R::rare_sleeve_id),
                         Field("legend_sleeve_id", &R::legend_sleeve_id), Field("result_list", &R::result_list));
  }
};

class PlayerTutorialGacha : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t step = static_cast<int32_t>(TutorialStep::Gacha);
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("step", &RequestData::step));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult>, public TutorialPackFields {
   public:
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(TutorialPackFields::Fields(), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/tutorial"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerTutorialGacha_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerTutorialGacha::ResponseData>;
using PlayerTutorialGacha_ResultFormatter = MessagePack::RecordFormatter<PlayerTutorialGacha::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerTutorialGacha;
}
