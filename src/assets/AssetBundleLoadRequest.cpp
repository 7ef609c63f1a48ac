/*
 * Opens a bundle file over several updates and publishes the outcome in a shared Status. A success
 * kills the node at once; a failure leaves it waiting in Done until Retry raises the flag that
 * sends it back to LoadFromStream, or until it is killed.
 */
#include "assets/AssetBundleLoadRequest.h"

namespace Vantor {

void AssetBundleLoadRequest::Status::Kill() {
  if (AssetBundleLoadRequest* n = node.get(); n && !n->IsKilled()) n->Kill();
}

bool AssetBundleLoadRequest::Status::Retry() {
  if (!IsDone()) return false;
  ++retryCount;
  // The flag turns IsDone and HasError false at once, so one failure is not counted twice before
  // the node reopens the file.
  flags.AddFlag(Flag::Retry);
  return true;
}

void AssetBundleLoadRequest::Status::Dispose() {
  if (bundle) {
    bundle->Unload(true);
    // Dropping the pointer makes a second call do nothing; a finished status then reports
    // HasError.
    bundle.reset();
  }
}

AssetBundleLoadRequest::AssetBundleLoadRequest(IBehaviour* parent, std::string path, uint32_t crc)
    : NUIBehaviour(parent, nullptr), m_Status(std::make_shared<Status>()) {
  m_Status->path = std::move(path);
  m_Status->crc = crc;
  m_Status->node = this;
}

void AssetBundleLoadRequest::OnUpdateState() {
  SubState& s = state();
  Status& st = *m_Status;
  if (s.IsState(static_cast<int>(State::LoadFromStream))) {
    if (s.IsOnEnter()) {
      st.inDone = false;
      createRequest = eng::AssetBundle::LoadFromFileAsync(st.path, st.crc);
    }
    if (createRequest && createRequest->isDone()) {
      st.bundle = createRequest->assetBundle();
      createRequest.reset();
      st.inDone = true;
      s.SetState(static_cast<int>(State::Done), true);
    }
    return;
  }
  if (s.IsState(static_cast<int>(State::Done))) {
    if (s.IsOnEnter() && st.bundle) {
      st.terminated = true;
      s.Term();
      Kill();
      return;
    }
    if (st.flags.OneTimeFlag(Flag::Retry)) {
      st.inDone = false;
      s.SetState(static_cast<int>(State::LoadFromStream), true);
    }
  }
}

}  // namespace Vantor
