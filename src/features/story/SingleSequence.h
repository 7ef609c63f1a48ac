#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Single.
class SingleSequence : public SequenceBase {
 public:
  SingleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
