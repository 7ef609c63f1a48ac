#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type DeckRecipe.
class DeckRecipeSequence : public PendingSequence {
 public:
  DeckRecipeSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
