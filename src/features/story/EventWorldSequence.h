#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type EventWorld.
class EventWorldSequence : public SequenceBase {
 public:
  EventWorldSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
