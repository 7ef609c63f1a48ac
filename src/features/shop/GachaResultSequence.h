#pragma once
// The draw's results: reads the finished draw (left in the cache for the pack store), shows every card
// with the bonus item and returns to the pack store when the screen closes.

#include "core/sequence/SequenceBase.h"

namespace Vantor {

class GachaResultSequence : public SequenceBase {
 public:
  GachaResultSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  bool m_Closed = false;  // the results closed: the state machine ends at its next step
};

}  // namespace Vantor
