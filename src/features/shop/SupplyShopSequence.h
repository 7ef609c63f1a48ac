#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type SupplyShop.
class SupplyShopSequence : public SequenceBase {
 public:
  SupplyShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
