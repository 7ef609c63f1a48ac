#include "features/shop/DeckBuildShopSequence.h"

namespace Vantor {

DeckBuildShopSequence::DeckBuildShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
