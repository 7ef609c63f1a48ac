#pragma once
// A paid pack draw: takes the order left in the cache, asks the server to draw, shows the pack opening
// and hands the draw on to the results. A failed draw (or no order at all) returns to the shop menu.

#include <memory>

#include "sequence/SequenceBase.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/GachaFetchStates.h"

namespace Vantor {

class GachaSequence : public SequenceBase {
 public:
  GachaSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<GachaCache> gachaCache;
  NodeRef<FetchGachaSpinData> fetchGachaSpinData;
  std::shared_ptr<GachaSpin::Result> result;

 private:
  void UpdateDraw(SubState& state);
  void UpdateOpening(SubState& state);
  void ChangeTo(SequenceType type);
  bool m_Closed = false;  // the opening closed: the state machine ends at its next step
};

}  // namespace Vantor
