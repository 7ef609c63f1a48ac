#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Replay.
class ReplaySequence : public SequenceBase {
 public:
  ReplaySequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
