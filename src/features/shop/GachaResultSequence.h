#pragma once
// The draw's results: reads the finished draw (left in the cache for the pack store), shows every card
// with the bonus item and returns to the pack store when the screen closes.

#include "sequence/SequenceBase.h"
#include "features/shop/StoreScreenStep.h"

namespace Vantor {

class GachaResultSequence : public SequenceBase {
 public:
  GachaResultSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  StoreScreenStep m_Results;
};

}  // namespace Vantor
