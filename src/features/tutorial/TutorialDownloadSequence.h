#pragma once
// The tutorial download, after the last tutorial battle, a skip or from the title: while the player reads the
// manual it binds the bundles shipped with the app into a new binder, reloads the resident assets, flushes the
// card pool and lays the downloadable sound data over the music, then starts the tutorial draw. It downloads
// nothing and has no failure path: a failed binding still puts its (partial) binder in place.

#include <cstdint>
#include <memory>

#include "assets/AssetBundleData.h"
#include "assets/download/IDownloadAssets.h"
#include "sequence/SequenceBase.h"

namespace Vantor {

class TutorialDownloadSequence : public SequenceBase {
 public:
  static constexpr float kBgmFadeSeconds = 0.5f;
  enum class State : int32_t {
    Init = 0,
    BindAssetBundle = 1,
    FetchAssetBundle = 2,
    LoadPersistent = 3,
    CreateCardPool = 4,
    LoadSound = 5,
    Done = 6,
  };

  TutorialDownloadSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  NodeRef<IDownloadAssets> downloadAssets;
  std::shared_ptr<AssetBundleBinder> binder;

 private:
  void UpdateInit(SubState& state);
  void UpdateBindAssetBundle(SubState& state);
  void UpdateLoadPersistent(SubState& state);
  void UpdateLoadSound(SubState& state);
  void UpdateDone(SubState& state);
  void AbortBackGroundDownload();
  void GoTo(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }
};

}  // namespace Vantor
