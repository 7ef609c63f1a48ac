#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Practice.
class PracticeSequence : public PendingSequence {
 public:
  PracticeSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
