#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type EventWorld.
class EventWorldSequence : public PendingSequence {
 public:
  EventWorldSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
