#pragma once
// The one tutorial node of the application: whether the first-run tutorial runs, the skip button that stays
// on screen across the tutorial sequences, the optional background asset download, and the battle code's
// tutorial questions.

#include <cstdint>
#include <string>

#include "assets/AssetBundleLoadRequest.h"
#include "assets/download/DownloadAssetsSettings.h"
#include "core/tree/NUIBehaviour.h"
#include "core/app/SubTutorialType.h"
#include "data/player/TutorialStep.h"

namespace Vantor {

class DownloadAssets;
class TutorialSkipPresenter;
struct TutorialBattleCache;

class TutorialManager : public NUIBehaviour {
 public:
  enum class Flag : uint32_t { None = 0, Running = 1, OnlyDownload = 2 };
  using TutorialManagerFlag = FlagHolder<Flag>;

  static constexpr const char* kSkipSubscriptionKey = "TutorialSkip";

  TutorialManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  // The first-run tutorial (or a tutorial battle replayed from the guide) runs.
  bool IsRunning() const { return flag.HasFlag(Flag::Running); }
  // Running with the step below 19: the tutorial plays from the assets shipped with the app.
  bool IsLocalAssetMode() const;

  // Replaces any skip button with a new one on the system layer, then listens for skips.
  void SetupTutorialSkipButton();
  // Starts the tutorial's background download, then listens for skips.
  void SetupBackGroundDownload();
  // Kills the download and the skip button, if present, and forgets both.
  void AbortBackGroundDownload();
  // Each false without a download.
  bool IsBackGroundDownloadFailed() const;
  bool IsOnlyDownload() const;
  bool IsOnlyTutorial() const;
  bool IsBackGroundDownloadConfirmed() const;

  // A tutorial battle is cached and it is the free one.
  bool IsFreeBattle() const;
  // False only while running in a cached scripted battle below 4.
  bool CanSpecial() const;

  // The background download's settings.
  static DownloadAssetsSettings BackGroundDownloadSettings();

  DownloadAssets* downloadAssets() const { return m_DownloadAssets.get(); }
  TutorialSkipPresenter* skipPresenter() const { return m_SkipPresenter.get(); }

  TutorialManagerFlag flag;

 private:
  void SetupSubscribe();
  void OnTutorialSkip();
  TutorialBattleCache* BattleCache() const;

  NodeRef<DownloadAssets> m_DownloadAssets;
  NodeRef<TutorialSkipPresenter> m_SkipPresenter;
};

struct SubTutorialTypeExtension {
  // The help page's view asset ("UISubTutorial_Story"); the member's name for a value without one.
  static std::string GetPrefabName(SubTutorialType type);
};

// The help pages, in declaration order (None first).
inline constexpr int32_t kSubTutorialTypeFirst = 0;
inline constexpr int32_t kSubTutorialTypeLast = 13;

}  // namespace Vantor
