#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type SupplyShop.
class SupplyShopSequence : public PendingSequence {
 public:
  SupplyShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
