#include "features/shop/OneTimeShopSequence.h"

namespace Vantor {

OneTimeShopSequence::OneTimeShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
