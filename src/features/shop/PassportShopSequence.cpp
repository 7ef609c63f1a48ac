/*
 * Shows one store screen by handing its step two callbacks, a setup for the created screen and a
 * way back that names ShopType::None.
 */
#include "features/shop/PassportShopSequence.h"

#include "core/app/VM.h"
#include "features/shop/ShopSequenceCache.h"
#include "features/shop/passport/ShopPassportStore.h"

namespace Vantor {

PassportShopSequence::PassportShopSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void PassportShopSequence::OnUpdateSequence(SubState& state) {
  m_Store.Update(
      *this, state, UIType::Shop_PassportStore,
      [](IUIPresenter& store) {
        // A screen of another type fails the cast and gets no Setup call.
        if (auto* typed = dynamic_cast<ShopPassportStorePresenter*>(&store)) typed->Setup();
      },
      [](SequenceBase& sequence) { ShopSequenceCache::ChangeToShop(sequence.vm(), ShopType::None); });
}

}  // namespace Vantor
