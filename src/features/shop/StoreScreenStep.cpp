/*
 * Runs a store sequence's single screen from creation to close: Update makes it on entry to state
 * 0, its close listener calls onClose and sets m_Closed, and the following update ends the state
 * machine.
 */
#include "features/shop/StoreScreenStep.h"

#include <utility>

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "ui/screens/UIController.h"

namespace Vantor {

void StoreScreenStep::Update(SequenceBase& sequence, SubState& state, UIType type, const Setup& setup,
                             OnClose onClose) {
  if (*m_Closed) {
    state.Term();
    return;
  }
  // Later updates stop here, so a screen that could not be made on entry is not tried again.
  if (state.GetState() != 0 || !state.IsOnEnter()) return;
  VM* owner = sequence.vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(type, false) : nullptr;
  if (!screen) return;
  m_Screen = screen;
  if (setup) setup(*screen);
  NodeRef<SequenceBase> self(&sequence);
  std::weak_ptr<bool> closed = m_Closed;
  screen->onClose().AddListener([self, closed, onClose = std::move(onClose)](const UIAnswerPtr&) {
    SequenceBase* owner = self.get();
    auto flag = closed.lock();
    // A step destroyed with its sequence makes the lock fail, and a raised flag keeps onClose from
    // running twice.
    if (!owner || owner->IsKilled() || !flag || *flag) return;
    if (onClose) onClose(*owner);
    *flag = true;
  });
}

void StoreScreenStep::ChangeTo(SequenceBase& sequence, SequenceType type) {
  VM* owner = sequence.vm();
  if (!owner || !owner->sequence) return;
  SequenceManager& manager = *owner->sequence;
  manager.ChangeSequence(type, manager.GetSequenceChangeScreenEffectType(type), false);
}

}  // namespace Vantor
