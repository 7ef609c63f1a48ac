#include "features/shop/CardShopSequence.h"

namespace Vantor {

CardShopSequence::CardShopSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
