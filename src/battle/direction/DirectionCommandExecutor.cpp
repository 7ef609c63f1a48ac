#include "battle/direction/DirectionCommandExecutor.h"

#include "battle/direction/Interpreter.h"

namespace Vantor {

// Until the record types are carried out, every record is removed unplayed.
void DirectionCommandExecutor::Execute(IDirectionCommand& /*command*/) { (void)interpreter_; }

}  // namespace Vantor
