#include "features/tutorial/TutorialGachaResultSequence.h"

namespace Vantor {

TutorialGachaResultSequence::TutorialGachaResultSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
