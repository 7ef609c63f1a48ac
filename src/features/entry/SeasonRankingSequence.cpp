#include "features/entry/SeasonRankingSequence.h"

namespace Vantor {

SeasonRankingSequence::SeasonRankingSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
