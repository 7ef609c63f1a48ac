#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type GachaResult.
class GachaResultSequence : public PendingSequence {
 public:
  GachaResultSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
