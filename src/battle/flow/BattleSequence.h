#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of a running battle (type Battle).
class BattleSequence : public SequenceBase {
 public:
  BattleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
