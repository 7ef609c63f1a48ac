#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type TutorialStory.
class TutorialStorySequence : public PendingSequence {
 public:
  TutorialStorySequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
