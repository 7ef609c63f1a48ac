#pragma once
// The battle connection a battle entry opens: a new battle message manager under the VM, made the VM's
// (which releases the one held before), set up for the default server with this player's id; and what the
// entries share once the server prepares the battle.

#include <cstdint>
#include <memory>

#include "battle/flow/IBattleServerConnection.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

class BattleMessageManager;
class VM;

// `builder` makes the connection; none: the web socket. Empty without a VM.
NodeRef<BattleMessageManager> CreateVmBattleMessageManager(VM* vm,
                                                           const std::shared_ptr<IBattleServerManagerBuilder>& builder);

// A close after this last request is the client's own doing (retire, result, server move, exit), not a loss.
bool IsExpectedBattleClose(int32_t lastSentId);

// Plays the battle resource's BGM and keeps the record on the VM's battle data; a resource the master data
// lacks is one log line, the BGM playing on and nothing stored.
void SetupBattleResourceOf(VM* vm, int32_t battleResourceId);

}  // namespace Vantor
