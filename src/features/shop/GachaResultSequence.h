#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type GachaResult.
class GachaResultSequence : public SequenceBase {
 public:
  GachaResultSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
