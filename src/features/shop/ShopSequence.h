#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Shop.
class ShopSequence : public SequenceBase {
 public:
  ShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
