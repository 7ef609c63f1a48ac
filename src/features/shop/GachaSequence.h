#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Gacha.
class GachaSequence : public PendingSequence {
 public:
  GachaSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
