#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type TutorialBattle.
class TutorialBattleSequence : public PendingSequence {
 public:
  TutorialBattleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
