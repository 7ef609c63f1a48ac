#include "features/tutorial/TutorialGachaSequence.h"

namespace Vantor {

TutorialGachaSequence::TutorialGachaSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
