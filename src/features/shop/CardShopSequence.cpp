#include "features/shop/CardShopSequence.h"

namespace Vantor {

CardShopSequence::CardShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
