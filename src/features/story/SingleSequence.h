#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Single.
class SingleSequence : public PendingSequence {
 public:
  SingleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
