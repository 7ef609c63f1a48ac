#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type TutorialStory.
class TutorialStorySequence : public SequenceBase {
 public:
  TutorialStorySequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
