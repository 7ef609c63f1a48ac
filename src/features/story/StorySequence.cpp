#include "features/story/StorySequence.h"

namespace Vantor {

StorySequence::StorySequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
