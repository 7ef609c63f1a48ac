#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type RankBattle.
class RankBattleSequence : public SequenceBase {
 public:
  RankBattleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
