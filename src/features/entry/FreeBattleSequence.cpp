#include "features/entry/FreeBattleSequence.h"

namespace Vantor {

FreeBattleSequence::FreeBattleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
