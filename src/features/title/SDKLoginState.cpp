/*
 * Runs the SDK login as one node of the state tree: the first update in Start either skips it or
 * starts a coroutine, whose answer moves the node to Succeed or Failed.
 */
#include "features/title/SDKLoginState.h"

#include "core/korvet/CoroutineObject.h"
#include "features/sdk/SDKManager.h"

namespace Vantor {

SDKLoginState::SDKLoginState(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

void SDKLoginState::OnUpdateState() {
  SubState& s = state();
  // Later updates in Start return here, so one entry starts one login, however long it takes.
  if (!s.IsState(static_cast<int>(State::Start)) || !s.IsOnEnter()) return;
  CoroutineObject* host = CoroutineObject::Instance();
  if (!SDKManager::IsInited() || !host) {
    s.SetState(static_cast<int>(State::Skipped));
    return;
  }
  // An answer after the kill is dropped with the node.
  NodeRef<SDKLoginState> self(this);
  host->StartCoroutine(SDKManager::Instance().Login([self](bool success) {
    SDKLoginState* node = self.get();
    if (!node || node->IsKilled() || !node->state().IsState(static_cast<int>(State::Start))) return;
    node->state().SetState(static_cast<int>(success ? State::Succeed : State::Failed));
  }));
}

}  // namespace Vantor
