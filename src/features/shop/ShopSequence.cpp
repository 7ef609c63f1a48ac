#include "features/shop/ShopSequence.h"

namespace Vantor {

ShopSequence::ShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
