#include "features/entry/WeekEndChallengeSequence.h"

namespace Vantor {

WeekEndChallengeSequence::WeekEndChallengeSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
