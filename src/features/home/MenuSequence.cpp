#include "features/home/MenuSequence.h"

namespace Vantor {

MenuSequence::MenuSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
