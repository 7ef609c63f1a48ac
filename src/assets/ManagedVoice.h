#pragma once
// A handle on one voice cue sheet, owned by a behaviour-tree node and released with it. The sheet is a
// shared resource of the sound manager's cache, unloaded when its last holder lets go.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tree/IManagedResource.h"
#include "assets/sound/SoundPlayBack.h"
#include "assets/sound/SoundResource.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

class IManagedResourceUser;
class SoundManager;

class ManagedVoice : public IManagedResource {
 public:
  // The core's sound manager when there is one.
  ManagedVoice();
  explicit ManagedVoice(SoundManager* soundManager);
  ManagedVoice(const ManagedVoice&) = delete;
  ManagedVoice& operator=(const ManagedVoice&) = delete;
  ~ManagedVoice() override;

  // Holding `cueSheet` already: `onLoad` at once when it has loaded, nothing while it loads. Otherwise
  // lets the held sheet go and loads; `user` releases this handle when it is destroyed.
  void LoadAsync(IManagedResourceUser& user, const std::string& cueSheet, const std::string& acbFile,
                 std::function<void()> onLoad);
  bool IsLoadingDone() override { return m_Resource && m_Resource->IsLoadingDone(); }
  void Release() override;
  // A voice of the held sheet, cutting the one playing; nothing without a sheet.
  void Play(const std::string& cue);
  // The playback of that voice; none without a sheet or when voices are not allowed.
  std::shared_ptr<SoundPlayBack> PlayEx(const std::string& cue);

  const std::shared_ptr<SoundResource>& resource() const { return m_Resource; }
  // The handle's loaded event: its listeners run once the held sheet has loaded.
  std::vector<std::function<void()>>& onLoad() { return m_OnLoad; }
  const std::string& cueSheet() const { return cueSheet_; }
  const std::string& acbFile() const { return acbFile_; }

  NodeRef<SoundManager> soundManager;

 private:
  void FireOnLoad();

  IManagedResourceUser* user = nullptr;
  std::shared_ptr<SoundResource> m_Resource;
  std::vector<std::function<void()>> m_OnLoad;
  int m_Listening = 0;
  std::string cueSheet_;
  std::string acbFile_;
};

}  // namespace Vantor
