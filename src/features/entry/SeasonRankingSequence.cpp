#include "features/entry/SeasonRankingSequence.h"

namespace Vantor {

SeasonRankingSequence::SeasonRankingSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
