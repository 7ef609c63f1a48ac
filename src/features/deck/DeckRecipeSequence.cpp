#include "features/deck/DeckRecipeSequence.h"

namespace Vantor {

DeckRecipeSequence::DeckRecipeSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
