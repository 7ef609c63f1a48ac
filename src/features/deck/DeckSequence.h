#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Deck.
class DeckSequence : public PendingSequence {
 public:
  DeckSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
