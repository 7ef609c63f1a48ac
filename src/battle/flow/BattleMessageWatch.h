#pragma once
// A watcher of every battle connection (the scenario driver's record): each request as it leaves, and each
// battle message the state machines take. One at a time; an empty one removes it.

#include <functional>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"

namespace Vantor {

struct BattleMessageWatch {
  std::function<void(const RequestMessage&)> sent;
  std::function<void(MessageHandlerID, const BattleMessageData&)> taken;
};

void SetBattleMessageWatch(BattleMessageWatch watch);

}  // namespace Vantor
