#include "features/home/RankingSequence.h"

namespace Vantor {

RankingSequence::RankingSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
