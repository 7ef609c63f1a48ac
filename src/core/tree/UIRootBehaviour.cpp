#include "core/tree/UIRootBehaviour.h"

#include "core/tree/UIRootFixedBehaviour.h"

namespace Vantor {

void UIRootBehaviour::OnWake() {
  if (parent()) Detach();
}

void UIRootBehaviour::OnFrameUpdate() {
  if (!IsRoot()) return;
  IBehaviourExtension::ExecStateUpdate(*this);
  IBehaviourExtension::ExecBehaviourUpdate(*this);
}

void UIRootBehaviour::OnLatePass() {
  if (IsRoot()) IBehaviourExtension::ExecBehaviourPostUpdate(*this);
}

void UIRootBehaviour::OnAppPause(bool paused) {
  if (IsRoot()) IBehaviourExtension::ExecBehaviourApplicationPause(*this, paused);
}

void UIRootBehaviour::OnAppQuit() {
  if (IsRoot()) IBehaviourExtension::ExecBehaviourApplicationQuit(*this);
}

void UIRootFixedBehaviour::OnWake() {
  if (parent()) Detach();
}

void UIRootFixedBehaviour::OnFixedStep() {
  if (!IsRoot()) return;
  IBehaviourExtension::ExecStateUpdate(*this);
  IBehaviourExtension::ExecBehaviourUpdate(*this);
}

void UIRootFixedBehaviour::OnLatePass() {
  if (IsRoot()) IBehaviourExtension::ExecBehaviourPostUpdate(*this);
}

void UIRootFixedBehaviour::OnAppPause(bool paused) {
  if (IsRoot()) IBehaviourExtension::ExecBehaviourApplicationPause(*this, paused);
}

void UIRootFixedBehaviour::OnAppQuit() {
  if (IsRoot()) IBehaviourExtension::ExecBehaviourApplicationQuit(*this);
}

}  // namespace Vantor
