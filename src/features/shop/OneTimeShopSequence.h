#pragma once

#include "sequence/SequenceBase.h"
#include "features/shop/StoreScreenStep.h"

namespace Vantor {

// The one-time store: header and footer hidden at once, the store screen, and back to the shop menu with the
// card goods open whatever the store answers.
class OneTimeShopSequence : public SequenceBase {
 public:
  OneTimeShopSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  StoreScreenStep m_Store;
};

}  // namespace Vantor
