#pragma once

#include <memory>

#include "sequence/SequenceBase.h"
#include "features/shop/RouletteCache.h"
#include "features/shop/StoreScreenStep.h"

namespace Vantor {

// The roulette spin: bars hidden at once, the roulette screen with the cached spin, and back where the spin
// came from when it closes (to the pack store with the spun gacha selected when it came from there).
class RouletteSequence : public SequenceBase {
 public:
  RouletteSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  // Read at creation and left in the cache; an empty spin (which ends at Home) when there was none.
  std::shared_ptr<RouletteCache> rouletteCache;
  // The roulette screen once made.
  IUIPresenter* roulettePresenter() const { return m_Roulette.screen(); }

 private:
  StoreScreenStep m_Roulette;
};

}  // namespace Vantor
