#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type WeekEndChallenge.
class WeekEndChallengeSequence : public SequenceBase {
 public:
  WeekEndChallengeSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
