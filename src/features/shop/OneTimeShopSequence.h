#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type OneTimeShop.
class OneTimeShopSequence : public SequenceBase {
 public:
  OneTimeShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
