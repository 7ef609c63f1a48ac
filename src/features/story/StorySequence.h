#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Story.
class StorySequence : public PendingSequence {
 public:
  StorySequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
