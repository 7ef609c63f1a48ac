/*
 * Opens the subclass's screen on entry, lets the subclass set it up, and asks for Home when it
 * closes.
 */
#include "sequence/ScreenSequence.h"

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"

namespace Vantor {

ScreenSequence::ScreenSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  // With `Disable` set, a bar that does not exist yet is not created just to be hidden.
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

ScreenEffectType ScreenSequence::HomeEffect() { return ScreenEffectType::None; }

void ScreenSequence::OnUpdateSequence(SubState& state) {
  if (m_Closed) {
    state.Term();
    return;
  }
  if (state.GetState() != static_cast<int32_t>(State::Top) || !state.IsOnEnter()) return;
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(ScreenType(), false) : nullptr;
  if (!screen) return;
  SetupScreen(*screen);
  // The close event may come after the sequence is gone, so the listener looks it up again and
  // ignores a killed one.
  NodeRef<ScreenSequence> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    ScreenSequence* sequence = self.get();
    if (!sequence || sequence->IsKilled()) return;
    if (VM* vm = sequence->vm(); vm && vm->sequence)
      vm->sequence->ChangeSequence(SequenceType::Home, sequence->HomeEffect(), false);
    // Set even when there is no manager to ask; the next update then ends the state machine.
    sequence->m_Closed = true;
  });
}

}  // namespace Vantor
