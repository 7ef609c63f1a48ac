#include "features/deck/DeckRecipeSequence.h"

namespace Vantor {

DeckRecipeSequence::DeckRecipeSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
