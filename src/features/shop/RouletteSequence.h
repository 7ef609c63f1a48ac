#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Roulette.
class RouletteSequence : public PendingSequence {
 public:
  RouletteSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
