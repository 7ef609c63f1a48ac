#include "features/tutorial/TutorialGachaSequence.h"

namespace Vantor {

TutorialGachaSequence::TutorialGachaSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
