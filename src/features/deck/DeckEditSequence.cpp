#include "features/deck/DeckEditSequence.h"

namespace Vantor {

DeckEditSequence::DeckEditSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
