#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type SupplyGacha.
class SlotSequence : public SequenceBase {
 public:
  SlotSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
