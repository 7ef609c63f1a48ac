#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type SeasonRanking.
class SeasonRankingSequence : public SequenceBase {
 public:
  SeasonRankingSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
