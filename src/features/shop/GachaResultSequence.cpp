#include "features/shop/GachaResultSequence.h"

namespace Vantor {

GachaResultSequence::GachaResultSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
