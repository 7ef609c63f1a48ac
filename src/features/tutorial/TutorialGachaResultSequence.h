#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type TutorialGachaResult.
class TutorialGachaResultSequence : public SequenceBase {
 public:
  TutorialGachaResultSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
