/*
 * Constructs the sequence by passing parent and transform to its base.
 */
#include "features/entry/RankBattleSequence.h"

namespace Vantor {

RankBattleSequence::RankBattleSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
