#include "features/tutorial/TutorialBattleSequence.h"

namespace Vantor {

TutorialBattleSequence::TutorialBattleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
