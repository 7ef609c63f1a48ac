#pragma once
// A handle on one voice cue sheet, owned by a behaviour-tree node and released with it. Until the audio
// middleware is wired in, a sheet is ready one frame after its load starts and a played cue is recorded
// on the sound manager as "PlayVoice:sheet:cue".

#include <functional>
#include <string>

#include "assets/IManagedResource.h"
#include "core/tree/IBehaviour.h"
#include "platform/rx/Disposable.h"

namespace Vantor {

class IManagedResourceUser;
class SoundManager;

class ManagedVoice : public IManagedResource {
 public:
  explicit ManagedVoice(SoundManager* soundManager);
  ManagedVoice(const ManagedVoice&) = delete;
  ManagedVoice& operator=(const ManagedVoice&) = delete;
  ~ManagedVoice() override;

  // Holding `cueSheet` already: `onLoad` at once when it is ready, nothing while it loads. Otherwise
  // releases what it held and loads; `user` releases this handle when it is destroyed.
  void LoadAsync(IManagedResourceUser& user, const std::string& cueSheet, const std::string& acbFile,
                 std::function<void()> onLoad);
  bool IsLoadingDone() override { return !cueSheet_.empty() && loaded_; }
  void Release() override;
  // Plays a cue of the loaded sheet; nothing before the sheet is ready.
  void Play(const std::string& cue);

  const std::string& cueSheet() const { return cueSheet_; }
  const std::string& acbFile() const { return acbFile_; }

 private:
  NodeRef<SoundManager> soundManager_;
  IManagedResourceUser* user_ = nullptr;
  std::string cueSheet_;
  std::string acbFile_;
  bool loaded_ = false;
  rx::Disposable loading_;
};

}  // namespace Vantor
