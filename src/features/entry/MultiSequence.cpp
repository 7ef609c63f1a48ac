#include "features/entry/MultiSequence.h"

namespace Vantor {

MultiSequence::MultiSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
