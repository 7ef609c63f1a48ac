#include "features/deck/CardListSequence.h"

namespace Vantor {

CardListSequence::CardListSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
