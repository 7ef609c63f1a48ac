#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type TutorialBattle.
class TutorialBattleSequence : public SequenceBase {
 public:
  TutorialBattleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
