/*
 * Forwards the engine callbacks of both root kinds to the same root walk; they differ only in
 * whether the frame or the fixed step drives the state update.
 */
#include "core/tree/UIRootBehaviour.h"

#include "core/tree/UIRootFixedBehaviour.h"

namespace Vantor {

void UIRootBehaviour::OnWake() {
  if (parent()) Detach();
}

void UIRootBehaviour::OnFrameUpdate() { RootFrameUpdate(); }

void UIRootBehaviour::OnLatePass() { RootLatePass(); }

void UIRootBehaviour::OnAppPause(bool paused) { RootAppPause(paused); }

void UIRootBehaviour::OnAppQuit() { RootAppQuit(); }

void UIRootFixedBehaviour::OnWake() {
  if (parent()) Detach();
}

// Nothing is walked from a frame update here.
void UIRootFixedBehaviour::OnFixedStep() { RootFrameUpdate(); }

void UIRootFixedBehaviour::OnLatePass() { RootLatePass(); }

void UIRootFixedBehaviour::OnAppPause(bool paused) { RootAppPause(paused); }

void UIRootFixedBehaviour::OnAppQuit() { RootAppQuit(); }

}  // namespace Vantor
