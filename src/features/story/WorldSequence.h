#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type World.
class WorldSequence : public PendingSequence {
 public:
  WorldSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
