/*
 * Runs a single store screen through its StoreScreenStep, which gets one callback to set the
 * screen up and one to leave for the shop menu.
 */
#include "features/shop/OneTimeShopSequence.h"

#include "core/app/VM.h"
#include "features/shop/ShopSequenceCache.h"
#include "features/shop/onetime/ShopOneTimeStore.h"

namespace Vantor {

OneTimeShopSequence::OneTimeShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  // The header's bit pattern is reused for the footer, so both flag enums must give these two bits
  // the same meaning.
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void OneTimeShopSequence::OnUpdateSequence(SubState& state) {
  m_Store.Update(
      *this, state, UIType::Shop_OneTimeStore,
      [](IUIPresenter& store) {
        if (auto* typed = dynamic_cast<ShopOneTimeStorePresenter*>(&store)) typed->Setup();
      },
      [](SequenceBase& sequence) { ShopSequenceCache::ChangeToShop(sequence.vm(), ShopType::Center); });
}

}  // namespace Vantor
