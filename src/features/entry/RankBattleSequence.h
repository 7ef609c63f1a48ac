#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type RankBattle.
class RankBattleSequence : public PendingSequence {
 public:
  RankBattleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
