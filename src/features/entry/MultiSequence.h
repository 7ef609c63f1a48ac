#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Multi.
class MultiSequence : public SequenceBase {
 public:
  MultiSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
