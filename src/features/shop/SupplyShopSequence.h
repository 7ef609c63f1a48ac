#pragma once

#include "sequence/SequenceBase.h"
#include "features/shop/StoreScreenStep.h"

namespace Vantor {

// The supply store: header and footer hidden at once, the store screen, and back to the plain shop menu when
// it closes. A spin leaves for the slot machine instead.
class SupplyShopSequence : public SequenceBase {
 public:
  enum class State : int32_t { Top = 0 };

  SupplyShopSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  StoreScreenStep m_Store;
};

}  // namespace Vantor
