#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Gacha.
class GachaSequence : public SequenceBase {
 public:
  GachaSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
