// The VM's managers, made in their order: the one place that names the manager of every subsystem, so it sits
// above them all (the class itself is core's).
#include "core/app/VM.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "api/PlayerNotifyActionNoAuth.h"
#include "assets/AssetBundleManager.h"
#include "assets/DataCollector.h"
#include "assets/LocalizeManager.h"
#include "assets/PathUtility.h"
#include "assets/PersistentManager.h"
#include "assets/ResourceManager.h"
#include "assets/SoundManager.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattlePreloader.h"
#include "cards/CardPoolManager.h"
#include "core/app/ApplicationManager.h"
#include "core/app/GlobalTimer.h"
#include "core/app/RenderingManager.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/nsLanguageType.h"
#include "sequence/SequenceManager.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerLocalDataManager.h"
#include "features/entry/InviteManager.h"
#include "features/home/NotificationManager.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/kits/loc/SourceLoader.h"
#include "ui/common/BackGroundController.h"
#include "ui/common/BackKeyManager.h"
#include "ui/common/LocalizeLoadingCanvas.h"
#include "ui/screens/UIController.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace Vantor {

namespace {

// One start-up timing line: the format's {0} is the real time since the application started.
void LogStep(std::string_view format) { Debug::HushfinLog(Korvet::Format(format, eng::Time::realtimeSinceStartup())); }

// A child object of `parent` placed by its local values (the world position is not kept).
eng::SceneObject& CreateChild(std::string name, eng::Transform& parent, bool rect = false) {
  // Created without a parent and attached afterwards, so that the attachment can state that local
  // values are kept.
  eng::SceneObject& object = eng::CreateObject(std::move(name), nullptr, rect);
  object.transform().SetParent(&parent, false);
  return object;
}

}  // namespace

VM::VM() = default;
VM::VM(const VM&) = default;
VM::~VM() = default;

void VM::OnWake() {
  UIRootBehaviour::OnWake();
  sceneObject().world().DontDestroyOnLoad(sceneObject());
  eng::Ref<VM> self(this);
  // The id is kept so that the listener can be removed when this behaviour is destroyed.
  lowMemoryListener_ = eng::Application::AddLowMemoryListener(eng::WeakListener(self, &VM::OnLowMemory));
}

void VM::OnBehaviourDestroy() {
  // Zero means that no listener is registered; resetting the id keeps a second pass from removing
  // it again.
  if (lowMemoryListener_ != 0) {
    eng::Application::RemoveLowMemoryListener(lowMemoryListener_);
    lowMemoryListener_ = 0;
  }
  UIRootBehaviour::OnBehaviourDestroy();
}

// Unused assets are unloaded first, then the collector runs.
void VM::OnLowMemory() {
  eng::Resources::UnloadUnusedAssets();
  eng::GC::Collect();
}

// Passes a Ref, not this, because the task can outlive the VM.
eng::Task VM::Setup(std::function<void()> finished) { return Run(eng::Ref<VM>(this), std::move(finished)); }

// Runs the setup in two halves with the localisation between them. If the VM disappears before or
// during the wait, the task ends without calling finished.
eng::Task VM::Run(eng::Ref<VM> self, std::function<void()> finished) {
  VM* vm = self.get();
  if (!vm) co_return;
  vm->SetupBeforeLocalize();

  // The localisation runs as a task of its own on the shared runner; Setup goes on once it has ended.
  if (!CoroutineObject::Instance()) CoroutineObject::Create();
  eng::CoroutineHandle localize;
  if (CoroutineObject* runner = CoroutineObject::Instance()) {
    // The progress callback can run many frames later, so it holds a Ref to the canvas and tests
    // it each time.
    eng::Ref<LocalizeLoadingCanvas> canvas = vm->localizeLoadingCanvas;
    localize = runner->StartCoroutine(vm->localizeManager->Initialize([canvas](float process) {
      if (LocalizeLoadingCanvas* c = canvas.get()) c->SetLoadingProcess(process);
    }));
  }
  while (!localize.Done()) co_await eng::NextFrame{};

  // Fetched again because the VM may have been destroyed during the wait, which would leave the
  // earlier pointer dangling.
  vm = self.get();
  if (!vm) co_return;
  vm->SetupAfterLocalize();
  if (finished) finished();
}

// Makes only what the localisation needs, plus the HTTP manager and the settings. Run uses
// localizeManager and localizeLoadingCanvas right after this returns, so both must be set here.
void VM::SetupBeforeLocalize() {
  eng::Transform& own = transform();

  httpManager = MakeNode<HttpManager>(*this, &own, Korvet::nsLanguageType::JAPANESE);
  LogStep("VM HttpManager: {0}");

  // Needs the HTTP manager made just above, and goes out before the settings are loaded.
  httpManager->WWW(std::make_shared<PlayerNotifyActionNoAuth>(PlayerActionType::StartLoad, ""));

  SetVm(this);

  localSettings = GameLocalSettings::Load();
  remoteSettings = RemoteConfigDataAsset::Load();
  cardSizeData = CommonCardSizeDataAsset::Load();
  LogStep("VM Load Settings: {0}");

  localizeLoadingCanvas = &LocalizeLoadingCanvas::Create(sceneObject());

  // The localisation package's object belongs to the start scene; a start without one gets it here.
  if (!eng::FindObject(kit::loc::kPackageObjectName))
    sceneObject().world().DontDestroyOnLoad(kit::loc::CreatePackageObject().sceneObject());
  localizeManager = MakeNode<LocalizeManager>(*this, &own);
}

// The order follows the dependencies: a manager that is passed to another, or used as its parent,
// is made first. Move a step only after checking what it reads.
void VM::SetupAfterLocalize() {
  eng::Transform& own = transform();
  LogStep("VM LocalizeManager: {0}");

  eng::SceneObject& fixedObject = CreateChild("FixedUpdater", own);
  UIRootFixedBehaviour& fixed = fixedObject.AddComponent<UIRootFixedBehaviour>();
  // Given its VM before any node is made under it; the timer, asset bundles, resources and card
  // pool all use it as their parent.
  fixed.SetVm(this);
  fixedUpdater = &fixed;

  globalTimer = MakeNode<GlobalTimer>(fixed);
  LogStep("VM globalTimer: {0}");

  inviteManager = MakeNode<InviteManager>(*this, &own);
  LogStep("VM InviteManager: {0}");

  notificationManager = MakeNode<NotificationManager>(*this, &own);
  notificationManager->Setup();
  LogStep("VM NotificationManager: {0}");

  sequence = MakeNode<SequenceManager>(*this, &own);

  assetBundles = MakeNode<AssetBundleManager>(fixed);
  LogStep("VM AssetBundleManager: {0}");

  resources = MakeNode<ResourceManager>(fixed, &own);
  // Takes the bundle manager as it is now, so assetBundles has to be made before this.
  resources->Setup(assetBundles.get());
  LogStep("VM ResourceManager: {0}");

  persistent = MakeNode<PersistentManager>(*this, &own);
  LogStep("VM PersistentManager: {0}");

  battlePreloader = MakeNode<BattlePreloader>(*this);

  // Pooled card faces live here unseen and let every hit through.
  eng::SceneObject& pool = CreateChild("PoolCanvas", own, true);
  pool.AddComponent<eng::ui::Canvas>();
  auto& group = pool.AddComponent<eng::ui::CanvasGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  cardPoolManager = MakeNode<CardPoolManager>(fixed, &pool.transform());
  LogStep("VM CardPoolManager: {0}");

  soundManager = MakeNode<SoundManager>(*this, &own);
  soundManager->Initialize();
  LogStep("VM SoundManager: {0}");

  cache = std::make_shared<CacheManager>();
  LogStep("VM CacheManager: {0}");

  subscription = std::make_shared<SubscriptionManager>();
  LogStep("VM SubscriptionManager: {0}");

  eng::SceneObject& rendering = CreateChild("RenderingManager", own);
  RenderingManager& renderer = rendering.AddComponent<RenderingManager>();
  renderer.Attach(this);
  renderingManager = &renderer;
  LogStep("VM RenderingManager: {0}");

  tutorialManager = MakeNode<TutorialManager>(*this, &own);
  LogStep("VM TutorialManager: {0}");

  backKeyManager = MakeNode<BackKeyManager>(*this, &own);
  LogStep("VM BackKeyManager: {0}");

  dataCollector = MakeNode<DataCollector>(*this);
  LogStep("VM DataCollector: {0}");

  // The subscription object must exist by now, and both handlers must be in place before NotifyAll
  // below, or they would miss the stored settings.
  Using("System", subscription->OnChangeSystemConfigAsObservable().Subscribe(
                      [](const SubscriptionManager::NotifySystemConfig& notice) { OnChangeSystemConfig(notice); }));
  // A copy of the node reference is captured, so the handler does not depend on the VM and does
  // nothing once the sound manager is gone.
  NodeRef<SoundManager> sound = soundManager;
  Using("Sound", subscription->OnChangeSoundConfigAsObservable().Subscribe(
                     [sound](const SubscriptionManager::SoundConfig& config) {
                       if (SoundManager* s = sound.get()) s->UpdateVolume(config);
                     }));

  playerLocalData = std::make_shared<PlayerLocalDataManager>();
  // Sends the loaded settings through the subscriptions, which applies frame rate, resolution and
  // volume for the first time.
  playerLocalData->NotifyAll(*subscription);
  LogStep("VM PlayerLocalDataManager: {0}");

  LogStep("VM Setup End: {0}");

  // Hidden only at the very end, so the loading canvas stays up while the managers are made.
  if (LocalizeLoadingCanvas* canvas = localizeLoadingCanvas.get()) canvas->sceneObject().SetActive(false);
}

// Applies a system setting in two stages: the frame rate for every notice with a config, the rest
// only for an instant one. A notice without a config is ignored.
void VM::OnChangeSystemConfig(const SubscriptionManager::NotifySystemConfig& notice) {
  const auto& config = notice.config;
  if (!config) return;
  // Values other than 0 and 1 leave the frame rate as it is.
  if (config->power == 0) ApplicationManager::SetFPS(ApplicationManager::FPS::LOW);
  else if (config->power == 1) ApplicationManager::SetFPS(ApplicationManager::FPS::HIGH);
  if (!notice.isInstant) return;

  // Both of these are shared static values, so they affect paths and card loads from here on, not
  // what is already loaded.
  PathUtility::definition = config->useHD ? "hd" : "sd";
  CardLoadAsyncJob::usePremiumCardEffect = config->premiumCardEffect;

  const ApplicationManager* app = ApplicationManager::Instance();
  // Without an ApplicationManager the current screen size is used in place of the device's.
  const eng::Vector2 device = app ? app->GetDeviceScreenSize() : ApplicationManager::GetScreenSize();
  const float w = device.x;
  const float h = device.y;
  // Guards the division by h below and avoids asking for an empty resolution.
  if (w <= 0 || h <= 0) return;
  // A damaged store may hold any percentage; outside 0-100 the size would leave the 960-line floor or the
  // device's own height, down to nothing.
  const int32_t dpi = std::clamp<int32_t>(config->targetDPI, 0, 100);
  // Blends between 960 lines at 0 percent and the device's height at 100. For a device of 3840 by
  // 2160 at 50 percent this is 1200 * 0.5 + 960 = 1560.
  const float height = (h - 960.0f) * static_cast<float>(dpi) * 0.01f + 960.0f;
  // Keeps the device's aspect ratio: 3840 / 2160 * 1560 is about 2773.3, which the cast below cuts
  // to 2773.
  const float width = w / h * height;
  eng::Screen::SetResolution(static_cast<int>(width), static_cast<int>(height), true);
}

// Does nothing until SetupAfterLocalize has made the sequence manager, so it must be called after
// setup has finished.
void VM::Begin() {
  if (SequenceManager* manager = sequence.get())
    manager->ChangeSequence(SequenceType::Startup, ScreenEffectType::None, false);
}

// Replaces both managers with new ones, killing each old one before its successor is made.
// References taken to the old nodes must be fetched again.
void VM::ResetPersistentManager() {
  eng::Transform& own = transform();
  if (PersistentManager* old = persistent.get()) old->Kill();
  persistent = MakeNode<PersistentManager>(*this, &own);
  if (BattlePreloader* old = battlePreloader.get()) old->Kill();
  battlePreloader = MakeNode<BattlePreloader>(*this);
}

void VM::SetBattleMessageManager(NodeRef<BattleMessageManager> value) {
  // Setting the node that is already held must not kill it, so the old one is killed only when the
  // new value is different. Passing an empty reference kills the old manager and leaves none.
  if (BattleMessageManager* old = m_BattleMessageManager.get(); old && !(m_BattleMessageManager == value)) old->Kill();
  m_BattleMessageManager = std::move(value);
}

}  // namespace Vantor
