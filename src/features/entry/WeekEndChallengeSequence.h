#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type WeekEndChallenge.
class WeekEndChallengeSequence : public PendingSequence {
 public:
  WeekEndChallengeSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
