#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type TutorialGacha.
class TutorialGachaSequence : public SequenceBase {
 public:
  TutorialGachaSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
