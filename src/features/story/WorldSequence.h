#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type World.
class WorldSequence : public SequenceBase {
 public:
  WorldSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
