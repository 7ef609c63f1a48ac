#include "features/shop/SupplyShopSequence.h"

namespace Vantor {

SupplyShopSequence::SupplyShopSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
