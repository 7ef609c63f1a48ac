#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type CardShop.
class CardShopSequence : public PendingSequence {
 public:
  CardShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
