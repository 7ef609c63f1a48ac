/*
 * Runs the supply store as one screen through StoreScreenStep: the first callback sets the
 * presenter up after it is made, the second asks for the shop menu when the screen closes.
 */
#include "features/shop/SupplyShopSequence.h"

#include "core/app/VM.h"
#include "features/shop/ShopSequenceCache.h"
#include "features/shop/supply/ShopSupplyStore.h"

namespace Vantor {

SupplyShopSequence::SupplyShopSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void SupplyShopSequence::OnUpdateSequence(SubState& state) {
  m_Store.Update(
      *this, state, UIType::Shop_SupplyStore,
      [](IUIPresenter& store) {
        // A presenter of another type is left as it is, without Setup.
        if (auto* typed = dynamic_cast<ShopSupplyStorePresenter*>(&store)) typed->Setup();
      },
      [](SequenceBase& sequence) { ShopSequenceCache::ChangeToShop(sequence.vm(), ShopType::None); });
}

}  // namespace Vantor
