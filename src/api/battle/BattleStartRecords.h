#pragma once
// The battle start calls besides the free battle: each reply names the battle server endpoint and the
// token to join the matched battle with. A flag that bars the battle arrives with SUCCESS; the sender
// judges it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/BattleFreeMatch.h"
#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// "battle/rank_match": the reply also changes the player data, applied after the sender's action.
class BattleRankMatch : public ConnectionBase {
 public:
  using RequestData = BattleFreeMatch::RequestData;

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    std::optional<std::string> endpoint;
    std::optional<std::string> token;
    bool penalty_locked = false;  // barred from rank battles for now: no battle starts
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("endpoint", &Result::endpoint), Field("token", &Result::token),
                                Field("penalty_locked", &Result::penalty_locked), ModifiablePlayerResult::Fields());
    }
  };

  using ResponseData = ModifiablePlayerResponseData<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleRankMatch>(Parameter::Fields()); }

  std::string Method() const override { return "battle/rank_match"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/practice".
class BattlePractice : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t deck_id = 0;
    int32_t m_practice_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("deck_id", &RequestData::deck_id),
                                     Field("m_practice_id", &RequestData::m_practice_id));
    }
  };

  // The endpoint and token alone, as the free battle's.
  using Result = ShapedAs<BattlePractice, BattleFreeMatch::Result>;
  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattlePractice>(Parameter::Fields()); }

  std::string Method() const override { return "battle/practice"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/puzzle": no deck, the puzzle brings its own.
class BattlePuzzle : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t puzzle_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("puzzle_id", &RequestData::puzzle_id));
    }
  };

  // The endpoint and token alone, as the free battle's.
  using Result = ShapedAs<BattlePuzzle, BattleFreeMatch::Result>;
  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattlePuzzle>(Parameter::Fields()); }

  std::string Method() const override { return "battle/puzzle"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/story": a story or event-story stage battle.
class BattleStory : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t deck_id = 0;
    int32_t stage_battle_id = 0;
    int32_t m_event_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("deck_id", &RequestData::deck_id),
                                     Field("stage_battle_id", &RequestData::stage_battle_id),
                                     Field("m_event_id", &RequestData::m_event_id));
    }
  };

  // Also the weekend challenge battle's result.
  struct Result {
    std::optional<std::string> endpoint;
    std::optional<std::string> token;
    bool out_of_term = false;  // the story event (the challenge) is over: no battle starts
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("endpoint", &Result::endpoint), Field("token", &Result::token),
                                Field("out_of_term", &Result::out_of_term));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleStory>(Parameter::Fields()); }

  std::string Method() const override { return "battle/story"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/wec": a weekend challenge battle. Its challenge id is a 32-bit field, unlike "wec/init".
class BattleWec : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t deck_id = 0;
    int32_t m_wec_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("deck_id", &RequestData::deck_id), Field("m_wec_id", &RequestData::m_wec_id));
    }
  };

  // As the story battle's: the endpoint, the token and the out-of-term flag.
  using Result = ShapedAs<BattleWec, BattleStory::Result>;
  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleWec>(Parameter::Fields()); }

  std::string Method() const override { return "battle/wec"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "battle/tutorial": the one tutorial battle fought on the real server.
class BattleTutorial : public ConnectionBase {
 public:
  using RequestData = BattleFreeMatch::RequestData;  // its sender never sets the deck

  // The endpoint and token alone, as the free battle's.
  using Result = ShapedAs<BattleTutorial, BattleFreeMatch::Result>;
  using ResponseData = RPCResultResponse<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleTutorial>(Parameter::Fields()); }

  std::string Method() const override { return "battle/tutorial"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using BattleRankMatch_ResponseDataFormatter = MessagePack::RecordFormatter<BattleRankMatch::ResponseData>;
using BattleRankMatch_ResultFormatter = MessagePack::RecordFormatter<BattleRankMatch::Result>;
using BattlePractice_ResponseDataFormatter = MessagePack::RecordFormatter<BattlePractice::ResponseData>;
using BattlePractice_ResultFormatter = MessagePack::RecordFormatter<BattlePractice::Result>;
using BattlePuzzle_ResponseDataFormatter = MessagePack::RecordFormatter<BattlePuzzle::ResponseData>;
using BattlePuzzle_ResultFormatter = MessagePack::RecordFormatter<BattlePuzzle::Result>;
using BattleStory_ResponseDataFormatter = MessagePack::RecordFormatter<BattleStory::ResponseData>;
using BattleStory_ResultFormatter = MessagePack::RecordFormatter<BattleStory::Result>;
using BattleWec_ResponseDataFormatter = MessagePack::RecordFormatter<BattleWec::ResponseData>;
using BattleWec_ResultFormatter = MessagePack::RecordFormatter<BattleWec::Result>;
using BattleTutorial_ResponseDataFormatter = MessagePack::RecordFormatter<BattleTutorial::ResponseData>;
using BattleTutorial_ResultFormatter = MessagePack::RecordFormatter<BattleTutorial::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::BattlePractice;
using ConnectionDatas::BattlePuzzle;
using ConnectionDatas::BattleRankMatch;
using ConnectionDatas::BattleStory;
using ConnectionDatas::BattleTutorial;
using ConnectionDatas::BattleWec;
}
