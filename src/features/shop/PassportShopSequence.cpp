#include "features/shop/PassportShopSequence.h"

namespace Vantor {

PassportShopSequence::PassportShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
