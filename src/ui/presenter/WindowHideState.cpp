/*
 * Runs the hide and show of one presenter's view as a small state machine. Two kinds of events
 * move it: OnUpdateState polls the presenter's Hide and Close flags, while the exit callbacks of
 * StartHide and StartShow call Go when a routine has run out. End kills the node.
 */
#include "ui/presenter/WindowHideState.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

WindowHideState::WindowHideState(IBehaviour* parent, UIPresenterBase& presenter)
    : NUIBehaviour(parent, nullptr), m_Presenter(&presenter) {}

void WindowHideState::Go(State next) { state().SetState(static_cast<int>(next), true); }

void WindowHideState::SetCanvasEnable(bool enable) {
  UIPresenterBase* owner = presenter();
  ViewBase* view = owner ? owner->viewBase() : nullptr;
  if (!view) return;
  if (auto* canvas = view->GetComponent<eng::ui::Canvas>()) canvas->SetEnabled(enable);
  if (auto* group = view->GetComponent<eng::ui::CanvasGroup>()) group->alpha = enable ? 1.0f : 0.0f;
}

void WindowHideState::OnUpdateState() {
  UIPresenterBase* owner = presenter();
  if (!owner) {
    if (!killed()) Kill();
    return;
  }
  using Flag = UIPresenterFlag;
  SubState& s = state();
  // The callbacks below may run after the node is gone, so they test this handle before touching
  // it.
  NodeRef<WindowHideState> self(this);
  switch (static_cast<State>(s.GetState())) {
    case State::Hide:
      if (!s.IsOnEnter()) break;
      // The canvas is still on here, so a withdrawn hide can end without a show routine.
      if (!owner->HasUIFlag(Flag::Hide) || owner->HasUIFlag(Flag::Close)) {
        Go(State::End);
        break;
      }
      owner->StartHide([self] {
        if (self) self->Go(State::Disable);
      });
      break;
    case State::Disable:
      if (s.IsOnEnter()) SetCanvasEnable(false);
      // Close is tested first, so a closing presenter goes to End with its canvas still off.
      if (owner->HasUIFlag(Flag::Close))
        Go(State::End);
      else if (!owner->HasUIFlag(Flag::Hide))
        Go(State::Show);
      break;
    case State::Show:
      if (!s.IsOnEnter()) break;
      SetCanvasEnable(true);
      owner->StartShow([self] {
        if (!self) return;
        UIPresenterBase* p = self->presenter();
        self->Go(p && p->HasUIFlag(Flag::Hide) ? State::Hide : State::End);
      });
      break;
    case State::End:
      if (s.IsOnEnter()) Kill();
      break;
  }
}

}  // namespace Vantor
