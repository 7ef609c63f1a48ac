#include "features/entry/MultiSequence.h"

namespace Vantor {

MultiSequence::MultiSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
