#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Practice.
class PracticeSequence : public SequenceBase {
 public:
  PracticeSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
