#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type CardShop.
class CardShopSequence : public SequenceBase {
 public:
  CardShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
