#include "features/shop/CardShopSequence.h"

#include "core/app/VM.h"
#include "core/sequence/SequenceManager.h"
#include "features/shop/ShopPackStore.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"

namespace Vantor {

CardShopSequence::CardShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void CardShopSequence::OnUpdateSequence(SubState& state) {
  if (m_Closed) {
    state.Term();
    return;
  }
  if (state.GetState() != 0 || !state.IsOnEnter()) return;
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* store = controller ? controller->Create(UIType::Shop_PackStore, false) : nullptr;
  if (!store) return;
  if (auto* typed = dynamic_cast<ShopPackStorePresenter*>(store)) typed->Setup(owner->playerLocalData);
  NodeRef<CardShopSequence> self(this);
  store->onClose().AddListener([self](const UIAnswerPtr&) {
    CardShopSequence* sequence = self.get();
    if (!sequence || sequence->IsKilled() || sequence->m_Closed) return;
    if (VM* vm = sequence->vm(); vm && vm->sequence) {
      SequenceManager& manager = *vm->sequence;
      manager.ChangeSequence(SequenceType::Shop, manager.GetSequenceChangeScreenEffectType(SequenceType::Home), false);
    }
    sequence->m_Closed = true;
  });
}

}  // namespace Vantor
