#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type FreeBattle.
class FreeBattleSequence : public PendingSequence {
 public:
  FreeBattleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
