#include "features/story/StorySequence.h"

namespace Vantor {

StorySequence::StorySequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
