/*
 * Opens and closes a child menu whose holder tells the two kinds of close apart: the listener
 * calls onClosed only while the holder still points at the closing menu.
 */
#include "ui/screens/ChildMenu.h"

#include <utility>

#include "core/app/VM.h"

namespace Vantor {

IUIPresenter* OpenChildMenu(UIPresenterBase& parent, UIType type, UIPresenterRef& held, std::function<void()> onClosed) {
  VM* owner = parent.vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* menu = controller ? controller->CreateChild(parent, type) : nullptr;
  held = menu;
  if (!menu) return nullptr;
  NodeRef<UIPresenterBase> self(&parent);
  UIPresenterRef* slot = &held;
  IBehaviour* node = &menu->node();
  menu->onClose().AddListener([self, slot, node, onClosed = std::move(onClosed)](const UIAnswerPtr&) {
    // The slot is a member of the parent, so it may be read only after self proves alive.
    if (!self || !onClosed) return;
    IUIPresenter* open = slot->get();
    if (open && &open->node() == node) onClosed();
  });
  return menu;
}

void CloseChildMenu(UIPresenterRef& held) {
  UIPresenterRef menu = std::move(held);
  // Emptied before Close, so the listener finds no held menu and stays silent.
  held.Reset();
  if (IUIPresenter* open = menu.get(); open && !menu.killed() && !open->IsClosing()) open->Close(false);
}

}  // namespace Vantor
