#include "features/shop/SlotSequence.h"

namespace Vantor {

SlotSequence::SlotSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
