#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type PassportShop.
class PassportShopSequence : public SequenceBase {
 public:
  PassportShopSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
