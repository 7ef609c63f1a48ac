#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Deck.
class DeckSequence : public SequenceBase {
 public:
  DeckSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
