/*
 * Adds only its own type to PendingSequence; its constructor just passes both arguments on.
 */
#include "features/story/PracticeSequence.h"

namespace Vantor {

PracticeSequence::PracticeSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
