#pragma once

#include "sequence/SequenceBase.h"
#include "features/shop/StoreScreenStep.h"

namespace Vantor {

// The pre-built deck store: header and footer hidden at once, the store screen, and back to the shop menu with the
// card goods open whatever the store answers.
class DeckBuildShopSequence : public SequenceBase {
 public:
  DeckBuildShopSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  StoreScreenStep m_Store;
};

}  // namespace Vantor
