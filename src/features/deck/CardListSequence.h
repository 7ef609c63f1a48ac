#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type CardList.
class CardListSequence : public PendingSequence {
 public:
  CardListSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
