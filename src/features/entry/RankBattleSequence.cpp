#include "features/entry/RankBattleSequence.h"

namespace Vantor {

RankBattleSequence::RankBattleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
