#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type TutorialGacha.
class TutorialGachaSequence : public PendingSequence {
 public:
  TutorialGachaSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
