#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Roulette.
class RouletteSequence : public SequenceBase {
 public:
  RouletteSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
