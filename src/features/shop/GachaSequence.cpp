#include "features/shop/GachaSequence.h"

namespace Vantor {

GachaSequence::GachaSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
