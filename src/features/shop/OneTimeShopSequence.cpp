#include "features/shop/OneTimeShopSequence.h"

namespace Vantor {

OneTimeShopSequence::OneTimeShopSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
