#include "features/entry/ReplaySequence.h"

namespace Vantor {

ReplaySequence::ReplaySequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
