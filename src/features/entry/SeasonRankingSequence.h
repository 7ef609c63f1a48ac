#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type SeasonRanking.
class SeasonRankingSequence : public PendingSequence {
 public:
  SeasonRankingSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
