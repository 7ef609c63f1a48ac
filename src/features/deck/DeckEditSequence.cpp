#include "features/deck/DeckEditSequence.h"

namespace Vantor {

DeckEditSequence::DeckEditSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
