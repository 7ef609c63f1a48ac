#include "features/entry/WeekEndChallengeSequence.h"

namespace Vantor {

WeekEndChallengeSequence::WeekEndChallengeSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
