#include "features/entry/BattleMatchSequence.h"

namespace Vantor {

BattleMatchSequence::BattleMatchSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
