#include "battle/flow/BattleSequence.h"

namespace Vantor {

BattleSequence::BattleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
