#include "assets/ManagedVoice.h"

#include <utility>

#include "assets/SoundManager.h"
#include "core/tree/IManagedResourceUser.h"
#include "platform/engine/core/Task.h"
#include "platform/rx/MainThreadRunner.h"

namespace Vantor {

namespace {
eng::Task OneFrame() { co_await eng::NextFrame{}; }
}  // namespace

ManagedVoice::ManagedVoice(SoundManager* soundManager) : soundManager_(soundManager) {}

ManagedVoice::~ManagedVoice() { Release(); }

void ManagedVoice::LoadAsync(IManagedResourceUser& user, const std::string& cueSheet, const std::string& acbFile,
                             std::function<void()> onLoad) {
  if (!cueSheet_.empty() && cueSheet_ == cueSheet) {
    if (loaded_ && onLoad) onLoad();
    return;
  }
  Release();
  cueSheet_ = cueSheet;
  acbFile_ = acbFile;
  user_ = &user;
  user.Add(*this);
  // The runner outlives no handle: the subscription is disposed with the handle.
  loading_ = rx::MainThreadRunner::Instance().Run(OneFrame(), [this, done = std::move(onLoad)](std::exception_ptr) {
    loaded_ = true;
    loading_ = rx::Disposable();
    if (done) done();
  });
}

void ManagedVoice::Release() {
  rx::Disposable loading = std::move(loading_);
  loading.Dispose();
  if (user_) {
    IManagedResourceUser* user = user_;
    user_ = nullptr;
    user->Remove(*this);
  }
  cueSheet_.clear();
  acbFile_.clear();
  loaded_ = false;
}

void ManagedVoice::Play(const std::string& cue) {
  if (!IsLoadingDone()) return;
  if (SoundManager* sound = soundManager_.get()) sound->requests.push_back("PlayVoice:" + cueSheet_ + ":" + cue);
}

}  // namespace Vantor
