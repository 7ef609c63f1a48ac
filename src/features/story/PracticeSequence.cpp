#include "features/story/PracticeSequence.h"

namespace Vantor {

PracticeSequence::PracticeSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
