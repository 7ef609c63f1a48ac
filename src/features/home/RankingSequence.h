#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Ranking.
class RankingSequence : public SequenceBase {
 public:
  RankingSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
