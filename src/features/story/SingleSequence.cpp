/*
 * Takes its whole behaviour from PendingSequence and only forwards the constructor arguments.
 */
#include "features/story/SingleSequence.h"

namespace Vantor {

SingleSequence::SingleSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
