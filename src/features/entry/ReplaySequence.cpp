#include "features/entry/ReplaySequence.h"

namespace Vantor {

ReplaySequence::ReplaySequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
