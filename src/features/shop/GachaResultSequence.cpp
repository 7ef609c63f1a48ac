#include "features/shop/GachaResultSequence.h"

namespace Vantor {

GachaResultSequence::GachaResultSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
