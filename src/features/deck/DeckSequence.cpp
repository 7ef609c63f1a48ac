#include "features/deck/DeckSequence.h"

namespace Vantor {

DeckSequence::DeckSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
