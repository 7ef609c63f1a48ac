#include "features/story/EventWorldSequence.h"

namespace Vantor {

EventWorldSequence::EventWorldSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
