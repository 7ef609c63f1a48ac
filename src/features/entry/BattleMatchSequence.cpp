#include "features/entry/BattleMatchSequence.h"

namespace Vantor {

BattleMatchSequence::BattleMatchSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
