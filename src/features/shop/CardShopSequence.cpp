/*
 * Runs the pack store as a sequence: the constructor hides header and footer, and each update
 * gives the store step two callbacks, one that sets up the screen and one that leaves for the
 * shop.
 */
#include "features/shop/CardShopSequence.h"

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "features/shop/ShopPackStore.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"

namespace Vantor {

CardShopSequence::CardShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  // The mask is built from HeaderFlag and cast for the footer too, so both enums must keep the
  // same values for these flags.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void CardShopSequence::OnUpdateSequence(SubState& state) {
  m_Store.Update(
      *this, state, UIType::Shop_PackStore,
      [](IUIPresenter& store) {
        if (auto* typed = dynamic_cast<ShopPackStorePresenter*>(&store); typed && typed->vm())
          typed->Setup(typed->vm()->playerLocalData);
      },
      [](SequenceBase& sequence) {
        VM* vm = sequence.vm();
        if (!vm || !vm->sequence) return;
        SequenceManager& manager = *vm->sequence;
        manager.ChangeSequence(SequenceType::Shop, manager.GetSequenceChangeScreenEffectType(SequenceType::Home), false);
      });
}

}  // namespace Vantor
