/*
 * Differs from PendingSequence by type alone, with a constructor that forwards its arguments.
 */
#include "features/story/PuzzleSequence.h"

namespace Vantor {

PuzzleSequence::PuzzleSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
