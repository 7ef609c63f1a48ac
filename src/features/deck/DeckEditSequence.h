#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type DeckEdit.
class DeckEditSequence : public SequenceBase {
 public:
  DeckEditSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
