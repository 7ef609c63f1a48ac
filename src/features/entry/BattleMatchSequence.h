#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type BattleMatch.
class BattleMatchSequence : public PendingSequence {
 public:
  BattleMatchSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
