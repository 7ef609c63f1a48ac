#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Puzzle.
class PuzzleSequence : public SequenceBase {
 public:
  PuzzleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
