#pragma once

#include "sequence/SequenceBase.h"
#include "features/shop/StoreScreenStep.h"

namespace Vantor {

// The passport store: header and footer hidden at once, the store screen, and back to the plain shop menu
// whatever the store answers.
class PassportShopSequence : public SequenceBase {
 public:
  PassportShopSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  StoreScreenStep m_Store;
};

}  // namespace Vantor
