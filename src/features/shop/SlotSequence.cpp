#include "features/shop/SlotSequence.h"

namespace Vantor {

SlotSequence::SlotSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
