#include "features/shop/SupplyShopSequence.h"

namespace Vantor {

SupplyShopSequence::SupplyShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
