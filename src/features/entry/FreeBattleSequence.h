#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type FreeBattle.
class FreeBattleSequence : public SequenceBase {
 public:
  FreeBattleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
