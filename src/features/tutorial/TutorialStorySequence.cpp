#include "features/tutorial/TutorialStorySequence.h"

namespace Vantor {

TutorialStorySequence::TutorialStorySequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
