#include "features/tutorial/TutorialBattleSequence.h"

namespace Vantor {

TutorialBattleSequence::TutorialBattleSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
