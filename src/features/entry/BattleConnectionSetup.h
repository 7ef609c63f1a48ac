#pragma once
// The battle connection a battle entry opens: a new battle message manager under the VM, made the VM's
// (which releases the one held before), set up for the default server with this player's id.

#include <memory>

#include "battle/flow/IBattleServerConnection.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

class BattleMessageManager;
class VM;

// `builder` makes the connection; none: the web socket. Empty without a VM.
NodeRef<BattleMessageManager> CreateVmBattleMessageManager(VM* vm,
                                                           const std::shared_ptr<IBattleServerManagerBuilder>& builder);

}  // namespace Vantor
