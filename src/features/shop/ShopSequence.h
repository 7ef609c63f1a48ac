#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Shop.
class ShopSequence : public PendingSequence {
 public:
  ShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
