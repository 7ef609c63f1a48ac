#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type BattleMatch.
class BattleMatchSequence : public SequenceBase {
 public:
  BattleMatchSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
