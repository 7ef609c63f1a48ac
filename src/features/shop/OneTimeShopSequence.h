#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type OneTimeShop.
class OneTimeShopSequence : public PendingSequence {
 public:
  OneTimeShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
