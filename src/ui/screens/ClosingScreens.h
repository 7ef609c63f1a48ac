#pragma once
// The stack as it stood when a stacked screen began to close, so that a screen its close listeners open is not
// taken away with it when it leaves the stack.

namespace Vantor {

class IUIPresenter;
class UIController;

// Called by a screen as it starts to close, before its close listeners run.
void NoteScreenClosing(UIController& controller, IUIPresenter& presenter);
// Drops what was noted when the screen leaves another way (its controller gone meanwhile); `controller` is only
// compared, never used.
void ForgetScreenClosing(const UIController* controller, const IUIPresenter& presenter);

}  // namespace Vantor
