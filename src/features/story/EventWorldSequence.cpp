#include "features/story/EventWorldSequence.h"

namespace Vantor {

EventWorldSequence::EventWorldSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
