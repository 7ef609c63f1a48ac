#pragma once
// The rankings: opens the rankings screen without header or footer and goes Home once it closes.

#include "sequence/SequenceBase.h"

namespace Vantor {

class RankingSequence : public SequenceBase {
 public:
  enum class State : int32_t { Top = 0 };

  RankingSequence(IBehaviour* parent, eng::Transform* transform);
  void OnUpdateSequence(SubState& state) override;

 private:
  bool m_Closed = false;
};

}  // namespace Vantor
