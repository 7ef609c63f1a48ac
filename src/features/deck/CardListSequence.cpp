#include "features/deck/CardListSequence.h"

namespace Vantor {

CardListSequence::CardListSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
