#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Replay.
class ReplaySequence : public PendingSequence {
 public:
  ReplaySequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
