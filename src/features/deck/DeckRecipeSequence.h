#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type DeckRecipe.
class DeckRecipeSequence : public SequenceBase {
 public:
  DeckRecipeSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
