#pragma once
// The root component that owns every application-wide manager. Setup creates them in a fixed order;
// the managers that run on fixed steps live under the "FixedUpdater" root.

#include <functional>
#include <memory>

#include "core/app/GameLocalSettings.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "core/app/SubscriptionManager.h"
#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"

namespace Vantor {

class AssetBundleManager;
class BackGroundController;
class BackKeyManager;
class BattleMessageManager;
class BattlePreloader;
class CacheManager;
class CardPoolManager;
class DataCollector;
class GlobalTimer;
class HttpManager;
class InviteManager;
class LocalizeLoadingCanvas;
class LocalizeManager;
class MasterDataManager;
class NotificationManager;
class PersistentManager;
class PlayerDataManager;
class PlayerLocalDataManager;
class RenderingManager;
class ResourceManager;
class SequenceManager;
class SoundManager;
class TutorialManager;
class UIController;
class UIRootFixedBehaviour;
struct CommonCardSizeDataAsset;

class VM : public eng::ComponentT<VM, UIRootBehaviour> {
 public:
  VM();
  VM(const VM&);
  ~VM() override;

  // Creates the managers, waiting for the localisation to load; `finished` runs at the end.
  eng::Task Setup(std::function<void()> finished);
  // Starts the first sequence: a change to Startup without an effect.
  void Begin();

  // A new PersistentManager and a new BattlePreloader, appended to the VM's children; the old ones are
  // killed. Used when the asset cache is cleared.
  void ResetPersistentManager();

  const NodeRef<BattleMessageManager>& battleMessageManager() const { return m_BattleMessageManager; }
  // Kills the previous connection node (unless it is the one given again) and keeps the new one.
  void SetBattleMessageManager(NodeRef<BattleMessageManager> value);

  // Unloads every unused asset and collects garbage.
  virtual void OnLowMemory();

  // The system settings handler: frame rate, then (when instant) asset variant, card effects and screen
  // resolution.
  static void OnChangeSystemConfig(const SubscriptionManager::NotifySystemConfig& notice);

  void OnBehaviourDestroy() override;

  std::shared_ptr<eng::Settings<GameLocalSettings>> localSettings;
  std::shared_ptr<eng::Settings<RemoteConfigDataAsset>> remoteSettings;
  std::shared_ptr<eng::Settings<CommonCardSizeDataAsset>> cardSizeData;
  eng::Ref<LocalizeLoadingCanvas> localizeLoadingCanvas;
  NodeRef<LocalizeManager> localizeManager;
  NodeRef<HttpManager> httpManager;
  std::shared_ptr<PlayerLocalDataManager> playerLocalData;
  NodeRef<SequenceManager> sequence;
  NodeRef<AssetBundleManager> assetBundles;
  NodeRef<ResourceManager> resources;
  NodeRef<PersistentManager> persistent;
  NodeRef<BattlePreloader> battlePreloader;
  NodeRef<SoundManager> soundManager;
  NodeRef<NotificationManager> notificationManager;
  NodeRef<InviteManager> inviteManager;
  std::shared_ptr<CacheManager> cache;
  std::shared_ptr<SubscriptionManager> subscription;
  eng::Ref<UIController> uiController;
  eng::Ref<BackGroundController> backGroundController;
  eng::Ref<UIRootFixedBehaviour> fixedUpdater;
  NodeRef<GlobalTimer> globalTimer;
  eng::Ref<RenderingManager> renderingManager;
  NodeRef<TutorialManager> tutorialManager;
  NodeRef<BackKeyManager> backKeyManager;
  NodeRef<CardPoolManager> cardPoolManager;
  NodeRef<DataCollector> dataCollector;
  // Declared only: both are singletons of their own, reached through their static accessors.
  eng::Ref<MasterDataManager> masterData;
  eng::Ref<PlayerDataManager> playerData;

 protected:
  // Keeps the object across scene loads and listens to the low-memory notice.
  void OnWake() override;

 private:
  static eng::Task Run(eng::Ref<VM> self, std::function<void()> finished);
  // Each Setup step up to the localisation, and each one after it.
  void SetupBeforeLocalize();
  void SetupAfterLocalize();

  NodeRef<BattleMessageManager> m_BattleMessageManager;
  int lowMemoryListener_ = 0;
};

}  // namespace Vantor
