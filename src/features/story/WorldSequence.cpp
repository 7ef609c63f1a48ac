#include "features/story/WorldSequence.h"

namespace Vantor {

WorldSequence::WorldSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
