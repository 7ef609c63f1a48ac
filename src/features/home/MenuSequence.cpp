/*
 * Entering state 0 creates the menu screen and wires its two events to this sequence's flags.
 * Ready, cleared in OnCreate, is set by one of these events or at once when the screen cannot be
 * made.
 */
#include "features/home/MenuSequence.h"

#include "core/app/VM.h"
#include "features/home/menu/MenuCache.h"
#include "features/home/menu/MenuPresenter.h"
#include "ui/screens/CreateScreen.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

MenuSequence::MenuSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

void MenuSequence::OnCreate() { DelSequenceFlag(SequenceFlag::Ready); }

void MenuSequence::OnUpdateSequence(SubState& state) {
  if (state.GetState() == 0 && state.IsOnEnter()) OpenMenu();
}

void MenuSequence::OpenMenu() {
  auto* menu = dynamic_cast<MenuPresenter*>(CreateScreen(vm(), UIType::Menu, false));
  if (!menu) {
    // Without its screen the change would wait for ever.
    AddSequenceFlag(SequenceFlag::Ready);
    return;
  }
  menuPresenter = NodeRef<MenuPresenter>(menu);
  menu->Setup();
  NodeRef<MenuSequence> self(this);
  menu->onSetupDone().AddListener([self] {
    MenuSequence* sequence = self.get();
    if (!sequence) return;
    sequence->AddSequenceFlag(SequenceFlag::SetupDone);
    VM* owner = sequence->vm();
    // With a guide tutorial battle cached, only SetupDone is set here and Ready is left to the
    // listener below. A missing VM is passed on as a null cache.
    if (!MenuCache::IsGuideTutorialBattle(owner ? owner->cache.get() : nullptr))
      sequence->AddSequenceFlag(SequenceFlag::Ready);
  });
  menu->onGuideTutorialBattle().AddListener(
      eng::WeakListener(self, &MenuSequence::AddSequenceFlag, SequenceFlag::Ready));
}

}  // namespace Vantor
