#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The season ranking: header and footer hidden at once, one screen, and back to Home when it closes.
class SeasonRankingSequence : public SequenceBase {
 public:
  enum class State : int32_t { Top = 0 };

  SeasonRankingSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  bool m_Closed = false;  // the screen has closed: the state machine ends at its next step
};

}  // namespace Vantor
