#include "features/shop/PassportShopSequence.h"

namespace Vantor {

PassportShopSequence::PassportShopSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
