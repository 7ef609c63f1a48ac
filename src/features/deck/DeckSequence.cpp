#include "features/deck/DeckSequence.h"

namespace Vantor {

DeckSequence::DeckSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
