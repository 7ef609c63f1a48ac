/*
 * Combines what the narrower tutorial records split up: it sends step and name like
 * PlayerTutorialUpdateName and reads the pack draw like PlayerTutorialGacha. The step starts at
 * TutorialStep::Initialized, so a caller reporting another step has to set it.
 */
#pragma once
// "player/tutorial" with step and name together, reading every reply field. Only a debug tool sends it.

#include <cstdint>
#include <string>

#include "api/PlayerTutorialGacha.h"
#include "api/PlayerTutorialUpdateName.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerTutorial : public ConnectionBase {
 public:
  using RequestData = TutorialStepNameRequest<PlayerTutorial, TutorialStep::Initialized>;

  // TutorialPackFields is shared with PlayerTutorialGacha::Result, so a field added to it and its
  // table appears in both replies.
  class Result : public ReplyMembers<Result, ModifiablePlayerResult>, public TutorialPackFields {
   public:
    bool exist_ng_word = false;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // Joins three tables into one: the word check, the pack draw and the player-data changes.
      return FieldTable<Result>(Field("exist_ng_word", &Result::exist_ng_word), TutorialPackFields::Fields(),
                                ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/tutorial"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerTutorial_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerTutorial::ResponseData>;
using PlayerTutorial_ResultFormatter = MessagePack::RecordFormatter<PlayerTutorial::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerTutorial;
}
