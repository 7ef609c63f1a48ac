#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type SupplyGacha.
class SlotSequence : public PendingSequence {
 public:
  SlotSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
