#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type DeckEdit.
class DeckEditSequence : public PendingSequence {
 public:
  DeckEditSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
