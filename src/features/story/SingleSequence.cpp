#include "features/story/SingleSequence.h"

namespace Vantor {

SingleSequence::SingleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
