/*
 * Constructs the sequence by passing parent and transform on, nothing more.
 */
#include "features/shop/DeckBuildShopSequence.h"

namespace Vantor {

DeckBuildShopSequence::DeckBuildShopSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
