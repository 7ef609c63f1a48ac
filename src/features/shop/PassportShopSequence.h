#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type PassportShop.
class PassportShopSequence : public PendingSequence {
 public:
  PassportShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
