#include "features/shop/GachaSequence.h"

namespace Vantor {

GachaSequence::GachaSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
