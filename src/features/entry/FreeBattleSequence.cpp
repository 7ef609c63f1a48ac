/*
 * Passes parent and transform to the base and adds nothing.
 */
#include "features/entry/FreeBattleSequence.h"

namespace Vantor {

FreeBattleSequence::FreeBattleSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
