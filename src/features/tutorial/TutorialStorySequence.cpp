#include "features/tutorial/TutorialStorySequence.h"

namespace Vantor {

TutorialStorySequence::TutorialStorySequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
