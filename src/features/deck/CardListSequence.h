#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type CardList.
class CardListSequence : public SequenceBase {
 public:
  CardListSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
