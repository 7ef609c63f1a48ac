#include "features/tutorial/TutorialGachaResultSequence.h"

namespace Vantor {

TutorialGachaResultSequence::TutorialGachaResultSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
