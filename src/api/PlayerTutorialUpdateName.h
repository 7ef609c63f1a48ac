#pragma once
// "player/tutorial" at the name step: stores the first player name unless the server refuses a word of it.

#include <cstdint>
#include <string>

#include "api/SensitiveRequestRecord.h"
#include "data/player/TutorialStep.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// A tutorial report with the player's name: {step, name}; the step starts at kStep. Owner makes it each
// record's own type.
template <class Owner, TutorialStep kStep>
struct TutorialStepNameRequest : SensitiveRequestRecord<TutorialStepNameRequest<Owner, kStep>> {
  int32_t step = static_cast<int32_t>(kStep);
  std::string name;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = TutorialStepNameRequest;
    return FieldTable<R>(Field("step", &R::step), Field("name", &R::name));
  }
};

class PlayerTutorialUpdateName : public ConnectionBase {
 public:
  using RequestData = TutorialStepNameRequest<PlayerTutorialUpdateName, TutorialStep::InputName>;

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    bool exist_ng_word = false;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("exist_ng_word", &Result::exist_ng_word), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/tutorial"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerTutorialUpdateName_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerTutorialUpdateName::ResponseData>;
using PlayerTutorialUpdateName_ResultFormatter = MessagePack::RecordFormatter<PlayerTutorialUpdateName::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerTutorialUpdateName;
}
