#pragma once
// Runs the first-run tutorial. This form keeps the flags that other flows read and set.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/AssetBundleLoadRequest.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/tree/NUIBehaviour.h"
#include "features/tutorial/SubTutorialType.h"
#include "features/tutorial/TutorialBattleCache.h"

namespace Vantor {

class TutorialManager : public NUIBehaviour {
 public:
  enum class Flag : uint32_t { None = 0, Running = 1, OnlyDownload = 2 };
  using TutorialManagerFlag = FlagHolder<Flag>;

  TutorialManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  // The first-run tutorial runs.
  bool IsRunning() const { return flag.HasFlag(Flag::Running); }
  // The cached tutorial battle is the free one.
  bool IsFreeBattle() const { return TutorialBattle() && TutorialBattle()->IsFreeBattle(); }
  // Specials stay locked through the first three tutorial battles.
  bool CanSpecial() const { return !(IsRunning() && TutorialBattle() && TutorialBattle()->battleIndex < 4); }
  std::shared_ptr<TutorialBattleCache> TutorialBattle() const {
    return vm() && vm()->cache ? vm()->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle) : nullptr;
  }
  // Assets come from the shipped bundles only; no background download exists here.
  bool IsLocalAssetMode() const { return false; }

  // The background download of the tutorial chunks comes with the tutorial flow: starting and ending it do
  // nothing here, the skip button is not shown, and each answer is false as when no download runs.
  void SetupBackGroundDownload() {}
  void AbortBackGroundDownload() {}
  void SetupTutorialSkipButton() {}
  bool IsBackGroundDownloadFailed() const { return false; }
  bool IsOnlyDownload() const { return false; }
  bool IsOnlyTutorial() const { return false; }
  bool IsBackGroundDownloadConfirmed() const { return false; }

  TutorialManagerFlag flag;
};

struct SubTutorialTypeExtension {
  // The help page's view asset ("UISubTutorial_Story"); the member's name for a value without one.
  static std::string GetPrefabName(SubTutorialType type);
};

// The help pages, in declaration order (None first).
inline constexpr int32_t kSubTutorialTypeFirst = 0;
inline constexpr int32_t kSubTutorialTypeLast = 13;

}  // namespace Vantor
