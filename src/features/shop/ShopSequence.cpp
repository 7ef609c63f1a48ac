#include "features/shop/ShopSequence.h"

namespace Vantor {

ShopSequence::ShopSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
