#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type DeckBuildShop.
class DeckBuildShopSequence : public PendingSequence {
 public:
  DeckBuildShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
