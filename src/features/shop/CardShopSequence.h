#pragma once

#include "sequence/SequenceBase.h"
#include "features/shop/StoreScreenStep.h"

namespace Vantor {

// The card-pack store: header and footer hidden at once, the pack store screen, and back to the shop
// menu (no tab, with Home's screen effect) whatever the store answers.
class CardShopSequence : public SequenceBase {
 public:
  CardShopSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  StoreScreenStep m_Store;
};

}  // namespace Vantor
