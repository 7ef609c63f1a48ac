#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type DeckBuildShop.
class DeckBuildShopSequence : public SequenceBase {
 public:
  DeckBuildShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
