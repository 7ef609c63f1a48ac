#include "features/story/WorldSequence.h"

namespace Vantor {

WorldSequence::WorldSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
