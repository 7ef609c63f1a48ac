/*
 * Holds the skip button and the background download as two replaceable child nodes and answers
 * questions about the tutorial's state. Nothing is stored for the answers: they are worked out on
 * each call from the nodes, `flag`, the player's tutorial step or the cached battle. Both setup
 * methods end in SetupSubscribe, through which a skip notification reaches OnTutorialSkip. That
 * method leaves the battle or story for the download sequence and drops the download.
 */
#include "features/tutorial/TutorialManager.h"

#include <map>
#include <memory>

#include "assets/download/RemoteDownloadRepository.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "features/download/DownloadAssets.h"
#include "features/sdk/SDKManager.h"
#include "features/tutorial/TutorialSkipPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

bool TutorialManager::IsLocalAssetMode() const {
  // The steps are compared as numbers, so the order of the enum's values matters. While running,
  // step 18 gives true and step 19 false.
  return IsRunning() && static_cast<int32_t>(CurrentTutorialStep()) < static_cast<int32_t>(TutorialStep::NeedAllAssetBundle);
}

// ---- skip button and background download ---------------------------------------------------------------------

void TutorialManager::SetupTutorialSkipButton() {
  // The old button is killed before its reference goes, so two never stand on the system layer
  // together.
  if (TutorialSkipPresenter* old = m_SkipPresenter.get()) old->Kill();
  m_SkipPresenter.Reset();
  VM* owner = vm();
  UIController* ui = owner ? owner->uiController.get() : nullptr;
  // An unregistered screen is logged and leaves the reference empty; the skip subscription below
  // is still made.
  if (ui && !UIPresenterFactory::Has(UIType::TutorialSkip)) {
    Debug::LogError("TutorialManager: the skip button's screen is not registered");
  } else if (ui) {
    auto* presenter = dynamic_cast<TutorialSkipPresenter*>(ui->CreateChild(*this, UIType::TutorialSkip, ui->systemTransform()));
    if (presenter) {
      m_SkipPresenter = presenter;
      presenter->Setup();
    }
  }
  SetupSubscribe();
}

DownloadAssetsSettings TutorialManager::BackGroundDownloadSettings() {
  DownloadAssetsSettings settings;
  settings.chunks = {1, 4, 9};
  settings.hashCheckSkip = false;
  settings.autoRetry = true;
  settings.confirmUIType = DownloadAssetsSettings::ConfirmUIType::Tutorial;
  settings.progressUiType = DownloadAssetsSettings::ProgressUIType::Sub;
  settings.installConcurrency = 6;
  settings.timeOutSec = 240;
  return settings;
}

void TutorialManager::SetupBackGroundDownload() {
  if (DownloadAssets* old = m_DownloadAssets.get()) old->Kill();
  // Each download gets its own repository and its own settings object, so changing one run's
  // settings does not touch the next.
  m_DownloadAssets = MakeNode<DownloadAssets>(*this, std::make_shared<RemoteDownloadRepository>(),
                                              std::make_shared<DownloadAssetsSettings>(BackGroundDownloadSettings()));
  SetupSubscribe();
}

void TutorialManager::AbortBackGroundDownload() {
  if (DownloadAssets* download = m_DownloadAssets.get()) download->Kill();
  if (TutorialSkipPresenter* skip = m_SkipPresenter.get()) skip->Kill();
  m_DownloadAssets.Reset();
  m_SkipPresenter.Reset();
}

bool TutorialManager::IsBackGroundDownloadFailed() const {
  DownloadAssets* download = m_DownloadAssets.get();
  return download && download->IsFailed();
}

bool TutorialManager::IsOnlyDownload() const {
  DownloadAssets* download = m_DownloadAssets.get();
  // A cancelled download has two meanings, told apart by the OnlyDownload flag: set, the player is
  // only downloading; clear, only playing the tutorial. IsOnlyTutorial is the other half, so the
  // two are never true together, and both are false until the download is cancelled.
  return download && download->IsCanceled() && flag.HasFlag(Flag::OnlyDownload);
}

bool TutorialManager::IsOnlyTutorial() const {
  DownloadAssets* download = m_DownloadAssets.get();
  return download && download->IsCanceled() && !flag.HasFlag(Flag::OnlyDownload);
}

bool TutorialManager::IsBackGroundDownloadConfirmed() const {
  DownloadAssets* download = m_DownloadAssets.get();
  // A completed download counts as confirmed whatever IsConfirmed says.
  return download && (download->IsComplete() || download->IsConfirmed());
}

// ---- skips ---------------------------------------------------------------------------------------------------

void TutorialManager::SetupSubscribe() {
  VM* owner = vm();
  SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr;
  if (!hub) return;
  // The handler holds a node reference instead of `this` and tests it at each notification, since
  // the hub may call after this node has gone.
  NodeRef<TutorialManager> self(this);
  Using(kSkipSubscriptionKey,
        hub->OnUpdateAssetsDownload().Subscribe([self](const SubscriptionManager::NotifyAssetsDownloadInfo& info) {
          TutorialManager* manager = self.get();
          // The hub's asset download notifications carry other states as well; only TutorialSkip
          // is acted on.
          if (manager && info.state == SubscriptionManager::NotifyAssetsDownloadInfo::State::TutorialSkip)
            manager->OnTutorialSkip();
        }));
}

void TutorialManager::OnTutorialSkip() {
  // Reported before the checks below, so a skip is recorded even when no change of sequence
  // follows.
  SDKManager::UserAdd(DataEventType::skip_tutorial,
                      {int64_t{2}, static_cast<int64_t>(static_cast<int32_t>(CurrentTutorialStep()))});
  VM* owner = vm();
  SequenceManager* sequences = owner ? owner->sequence.get() : nullptr;
  SequenceBase* current = sequences ? sequences->currentSequence().get() : nullptr;
  if (!current) return;
  // Only a battle or a story can be left this way. In other sequences the skip ends here and the
  // download goes on.
  if (current->sequenceType != SequenceType::TutorialBattle && current->sequenceType != SequenceType::TutorialStory)
    return;
  sequences->ChangeSequence(SequenceType::TutorialDownload, ScreenEffectType::Fader, true);
  DisposeAll();
  if (DownloadAssets* download = m_DownloadAssets.get()) download->Kill();
  // With the reference empty, the four download questions answer false from here on.
  m_DownloadAssets.Reset();
}

// ---- battle questions ----------------------------------------------------------------------------------------

TutorialBattleCache* TutorialManager::BattleCache() const {
  VM* owner = vm();
  CacheManager* caches = owner ? owner->cache.get() : nullptr;
  // The pointer is borrowed from the cache entry and null without one. Callers use it at once and
  // must not keep it.
  return caches ? caches->Get<TutorialBattleCache>(CacheKey::TutorialBattle).get() : nullptr;
}

bool TutorialManager::IsFreeBattle() const {
  TutorialBattleCache* cache = BattleCache();
  return cache && cache->IsFreeBattle();
}

bool TutorialManager::CanSpecial() const {
  TutorialBattleCache* cache = BattleCache();
  // While running, battle index 3 gives false and 4 gives true. Outside the tutorial, or without a
  // cached battle, specials are allowed.
  return !(IsRunning() && cache && cache->battleIndex < 4);
}

// ---- help pages ----------------------------------------------------------------------------------------------

std::string SubTutorialTypeExtension::GetPrefabName(SubTutorialType type) {
  // Keys 1 to 13 match the range ending at kSubTutorialTypeLast, so a new page needs an entry here
  // and a new last value. 0 has no entry and takes the formatted fallback.
  static const std::map<int32_t, std::string> names = {
      {1, "UISubTutorial_Story"},        {2, "UISubTutorial_Practice"}, {3, "UISubTutorial_RankBattle"},
      {4, "UISubTutorial_FreeBattle"},   {5, "UISubTutorial_RoomBattle"}, {6, "UISubTutorial_DeckEdit"},
      {7, "UISubTutorial_CardList"},     {8, "UISubTutorial_Shop"},     {9, "UISubTutorial_DeckRecipe"},
      {10, "UISubTutorial_Ranking"},     {11, "UISubTutorial_Puzzle"},  {12, "UISubTutorial_Weekly"},
      {13, "UISubTutorial_Replay"},
  };
  if (auto it = names.find(static_cast<int32_t>(type)); it != names.end()) return it->second;
  return Korvet::Format("{0}", type);
}

}  // namespace Vantor
