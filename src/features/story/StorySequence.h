#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Story.
class StorySequence : public SequenceBase {
 public:
  StorySequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
