#pragma once
// The two server calls of the result flow: "battle/result" for a finished battle, with the loading
// indicator and its own error dialog, and "player/first_match_info", which the room lobby runs quietly to
// learn whether the room's two players meet for the first time.

#include <cstdint>
#include <memory>
#include <string>

#include "api/battle/BattleResult.h"
#include "api/battle/WeekEndChallengeRecords.h"
#include "api/ReplyState.h"
#include "data/connection/ConnectionStateBase.h"

namespace Vantor {

// An unreadable reply fails the call: there is nothing to show.
class FetchBattleResult : public ReplyState<BattleResult> {
 public:
  FetchBattleResult(IBehaviour* parent, int32_t roomId);

  void ModifyParameter(ConnectionBase& record) override;

  int32_t roomId = 0;
};

class PlayerFirstMatchInfoConnectionState : public ConnectionStateBase {
 public:
  PlayerFirstMatchInfoConnectionState(IBehaviour* parent, int64_t opponentId);

  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;

  int64_t opponentPlayerId = 0;
  std::shared_ptr<PlayerFirstMatchInfo::Result> data;
};

}  // namespace Vantor
