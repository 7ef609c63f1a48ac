#pragma once
// Fills every slot of the direction action table with its action.

namespace Vantor {

class DirectionActionFactory;

void RegisterDirectionActions(DirectionActionFactory& factory);

}  // namespace Vantor
