#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type TutorialGachaResult.
class TutorialGachaResultSequence : public PendingSequence {
 public:
  TutorialGachaResultSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
