#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Puzzle.
class PuzzleSequence : public PendingSequence {
 public:
  PuzzleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
