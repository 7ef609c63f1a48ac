#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Multi.
class MultiSequence : public PendingSequence {
 public:
  MultiSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
