#include "features/story/PuzzleSequence.h"

namespace Vantor {

PuzzleSequence::PuzzleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
