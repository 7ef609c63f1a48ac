/*
 * Carries a battle from loading to play: OnUpdateState runs the handler of the current state,
 * first Preload, then Setup in three sub-steps, then Battle. Each handler returns early while
 * something is still loading and is tried again on the next update. The order matters, since the
 * screen supplies the anchors and presenters, the card and field managers come next, and the card
 * actions are wired from all of them. Managers are published as raw pointers, so a part that can
 * vanish early, the battle screen, is tracked by a NodeRef and its pointers are cleared. Once Fail
 * is called, no state handler runs again.
 */
#include "battle/flow/BattleController.h"

#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/BattleDirector.h"
#include "battle/flow/BattleHost.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattlePreloader.h"
#include "battle/flow/BattleSelectManager.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleActionShareController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleLogManager.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/tutorial/BattleGuide.h"
#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/screen/UIType.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Time.h"
#include "ui/screens/UICamera.h"
#include "ui/screens/UIController.h"

namespace Vantor {

BattleController::BattleController() = default;
// All other members start from their defaults, so a clone holds null manager pointers instead of
// the source's.
BattleController::BattleController(const BattleController& other) : ComponentT(other), m_FieldRoot(other.m_FieldRoot) {}
BattleController::~BattleController() = default;

void BattleController::RegisterTemplate(eng::PrefabRegistry& registry) {
  // Makes a repeated call harmless: a path already registered keeps its template.
  if (registry.Contains(kScenePath)) return;
  registry.Add(kScenePath, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root("BattleController");
    root.Rect(eng::Anchor::StretchAll);
    auto& controller = root.Add<BattleController>();
    eng::PrefabNode field = root.Child("FieldRoot");
    controller.m_FieldRoot = &field.transform();
  });
}

void BattleController::OnWake() {
  UIRootBehaviour::OnWake();
  // A VM set beforehand through Init, or a Core that is not enabled, skips Create, which leaves
  // the data manager, the subscription and the guide unset.
  if (vm() || !Core::IsEnable()) return;
  Create();
}

void BattleController::Create() {
  VM* owner = Core::vm();
  if (!owner) return;
  SetVm(owner);
  if (SharedObject::uiCamera) SharedObject::uiCamera->SetClearFlags(eng::CameraClearFlags::Depth);
  BattleMessageManager* connection = owner->battleMessageManager().get();
  // Shares the connection's battle data when there is some, so both work on the same object;
  // otherwise the controller starts with a fresh one. The shared pointer keeps it alive behind the
  // raw battleDataManager.
  m_DataManager = connection && connection->battleDataManager() ? connection->battleDataManager()
                                                                 : std::make_shared<BattleDataManager>();
  battleDataManager = m_DataManager.get();
  battleDataManager->InitializeBattleData(NodeRef<BattleController>(this));
  m_Subscription = std::make_unique<BattleEventSubscription>();
  subscription = m_Subscription.get();
  // The guide may be null, so each use of it is guarded.
  commandViewManager = BattleHost().MakeGuide(*this);
  if (commandViewManager) commandViewManager->Setup(this);
  SetBattleSetupProgress(1);
}

void BattleController::Init(VM& owner) { SetVm(&owner); }

void BattleController::Fail(const std::string& reason) {
  // Only the first reason is logged; later calls change nothing.
  if (m_Failed) return;
  m_Failed = true;
  Debug::LogError("The battle cannot go on: " + reason);
}

void BattleController::OnUpdateState() {
  // Runs ahead of the failure test, so stale screen pointers are dropped even in a battle that has
  // failed.
  ForgetBattleScreenWhenGone();
  if (m_Failed) return;
  switch (static_cast<State>(state().GetState())) {
    case State::Preload:
      UpdatePreload();
      break;
    case State::Setup:
      UpdateSetup();
      break;
    case State::Battle:
      if (state().IsOnEnter()) EnterBattle();
      break;
    case State::Debug:
      break;
  }
}

void BattleController::UpdatePreload() {
  BattlePreloader* preloader = vm() ? vm()->battlePreloader.get() : nullptr;
  if (state().IsOnEnter()) {
    SetBattleSetupProgress(2);
    if (preloader) preloader->Load();
  }
  // Without a preloader only the controller's own loading is waited for.
  if ((preloader && !preloader->IsDone()) || !IsLoadingDoneAll()) return;
  SetBattleSetupProgress(3);
  Debug::Log("プリロード完了");
  state().SetState(static_cast<int32_t>(State::Setup));
}

// Sub-step 0 makes the screen and waits for it, 1 makes the managers and waits for the field, 2
// makes the rest and moves on to Battle. The IsOnEnter blocks do the making once; the checks after
// them are repeated on each update.
void BattleController::UpdateSetup() {
  SubState& step = state().GetChild();
  switch (step.GetState()) {
    case 0:
      if (step.IsOnEnter()) {
        SetBattleSetupProgress(4);
        uiPresenter = CreateBattleScreen();
        if (!uiPresenter) {
          Debug::LogError("Battle_UI is not a BattleUIPresenter");
          Fail("no battle screen");
          return;
        }
        // The raw uiPresenter cannot tell that its node was destroyed; this reference can, and
        // ForgetBattleScreenWhenGone relies on it.
        m_BattleScreen = NodeRef<IBehaviour>(uiPresenter);
        m_BattleScreenMade = true;
        uiPresenter->Setup(this);
      }
      // Gone before it loaded (the screen stack closed it): it never will.
      if (!uiPresenter) {
        Fail("the battle screen is gone before it loaded");
        return;
      }
      if (!uiPresenter->IsLoadingDone() || !uiPresenter->IsLoadingDonePresenterAll()) return;
      Debug::Log("基于UI的读取完成");
      SetBattleSetupProgress(5);
      step.Next(true);
      break;
    case 1:
      if (step.IsOnEnter()) EnterSetupManagers();
      if (!battleFieldManager || !battleFieldManager->IsReady()) return;
      SetBattleSetupProgress(7);
      Debug::Log("Battle Setup LoadingDoneAll");
      step.Next(true);
      break;
    case 2:
      if (step.IsOnEnter()) EnterSetupFlow();
      state().SetState(static_cast<int32_t>(State::Battle), true);
      break;
    default:
      break;
  }
}

// Must follow the screen's loading, because the anchors and both player presenters are copied from
// it here.
void BattleController::EnterSetupManagers() {
  SetBattleSetupProgress(6);
  uiAnchor = uiPresenter->uiAnchor;
  uiFrontAnchor = uiPresenter->uiFrontAnchor;
  playerPresenter = uiPresenter->playerPresenter;
  opponentPresenter = uiPresenter->opponentPresenter;
  if (commandViewManager) commandViewManager->PreLoad(uiAnchor);
  NodeRef<BattleCardManager> cards = MakeNode<BattleCardManager>(*this, &transform());
  cardManager = cards.get();
  cardManager->Setup(this);
  battleFieldManager = CreateFieldManager();
  m_LogManager = std::make_unique<BattleLogManager>(this);
  battleLogManager = m_LogManager.get();
}

BattleFieldManager* BattleController::CreateFieldManager() {
  eng::Transform* rect = rectTransform();
  // Parents the field to the rect transform if there is one, else to the plain transform.
  NodeRef<BattleFieldManager> field = MakeNode<BattleFieldManager>(*this, rect ? rect : &transform());
  field->Setup(this, battleDataManager->GetBackgroundId());
  return field.get();
}

void BattleController::ForgetBattleScreenWhenGone() {
  // The flag separates a screen that was made and has gone from one not made yet. Clearing it lets
  // the clean-up run once per screen.
  if (!m_BattleScreenMade || m_BattleScreen) return;
  m_BattleScreenMade = false;
  uiPresenter = nullptr;
  playerPresenter = opponentPresenter = nullptr;
  uiAnchor = uiFrontAnchor = nullptr;
  // The card actions were handed their own copies of these pointers in EnterSetupFlow, so clearing
  // the controller's alone would leave them dangling.
  if (cardActionManager) {
    cardActionManager->uiPresenter = nullptr;
    cardActionManager->playerPresenter = cardActionManager->opponentPresenter = nullptr;
  }
}

BattleUIPresenter* BattleController::CreateBattleScreen() {
  UIController* screens = vm() ? vm()->uiController.get() : nullptr;
  if (!screens) return nullptr;
  // A presenter of another type gives null here, which UpdateSetup turns into a failure.
  return dynamic_cast<BattleUIPresenter*>(screens->Create(UIType::Battle_UI));
}

void BattleController::EnterSetupFlow() {
  SetBattleSetupProgress(8);
  // The field manager makes its map itself and seats it once the field is ready.
  if (battleFieldManager && !mapManager) {
    // Reached only while mapManager is still null, so a map already seated is not replaced. Its
    // Setup is skipped when the battle has no map data.
    NodeRef<BattleMapManager> map = MakeNode<BattleMapManager>(*battleFieldManager, battleFieldManager);
    mapManager = map.get();
    if (battleDataManager->mapData) mapManager->Setup(*battleDataManager->mapData);
  }
  NodeRef<BattleDirector> director = MakeNode<BattleDirector>(*this, refTransform());
  battleDirector = director.get();
  battleDirector->Setup(this);
  NodeRef<BattleCardActionManager> actions = MakeNode<BattleCardActionManager>(*this, &transform());
  cardActionManager = actions.get();
  // Needs the field, card and screen pointers from the earlier sub-steps, so it cannot move ahead
  // of them.
  cardActionManager->Setup(battleDataManager, battleFieldManager, cardManager, uiPresenter, playerPresenter,
                           opponentPresenter);
  NodeRef<BattleSelectManager> select = MakeNode<BattleSelectManager>(*this, refTransform());
  battleSelectManager = select.get();
  battleSelectManager->Setup(this);
  NodeRef<BattleActionShareController> share = MakeNode<BattleActionShareController>(*this, refTransform(), this);
  actionShareController = share.get();
}

void BattleController::EnterBattle() {
  SetBattleSetupProgress(9);
  // Sent before the state machine exists: a listener that looks at stateController during this
  // call finds null.
  subscription->Notify(BattleEventType::OnSetupReady);
  m_StateController = MakeNode<BattleStateController>(*this, this);
  stateController = m_StateController.get();
  stateController->Setup();
}

bool BattleController::IsNotPlayable() const {
  // A missing part counts as not playable, so before EnterBattle, with stateController still null,
  // the result is true.
  const bool playable = battleDataManager && battleDataManager->IsPlayerActive() && stateController &&
                        stateController->IsPlayable() && uiPresenter && !uiPresenter->HasActivePresenter() &&
                        battleDirector && battleDirector->IsDone() && cardActionManager &&
                        cardActionManager->IsDone();
  return !playable;
}

bool BattleController::CanUsePause() const {
  // Unlike IsNotPlayable, this ignores whose turn it is and whether the director or card actions
  // are busy.
  return stateController && stateController->IsPlayable() && uiPresenter && !uiPresenter->HasActivePresenter();
}

// Here a missing director or card action manager counts as idle, the reverse of IsNotPlayable.
bool BattleController::CanDisplayOpponentTimer() const {
  if (battleDataManager && battleDataManager->IsPlayerActive()) return false;
  if (battleDirector && !battleDirector->IsDone()) return false;
  return !cardActionManager || cardActionManager->IsDone();
}

void BattleController::OnCemeteryOpen(int32_t playerID) {
  if (!uiPresenter || !battleDataManager) return;
  // Any ID other than the own player's selects the opponent's data.
  const bool own = playerID == battleDataManager->tPlayerId();
  uiPresenter->OnOpenCemetery(own ? battleDataManager->playerBattleData : battleDataManager->opponentBattleData);
}

void BattleController::OnPressAvatar(int32_t playerID) {
  if (!uiPresenter || !battleDataManager) return;
  // The flag is true for the opponent's avatar, false for the own.
  uiPresenter->OnSpecialActive(playerID != battleDataManager->tPlayerId());
}

void BattleController::OnKill() {
  if (VM* owner = vm())
    if (BattlePreloader* preloader = owner->battlePreloader.get()) preloader->Clear();
  // Fast play must not outlive a battle left before its end.
  eng::Time::SetTimeScale(1.0f);
  UIRootBehaviour::OnKill();
}

void BattleController::OnBehaviourDestroy() {
  // The raw pointers are nulled before the hub they refer to is freed and before the base class
  // tears down, so later code can test them for null.
  stateController = nullptr;
  subscription = nullptr;
  m_Subscription.reset();
  UIRootBehaviour::OnBehaviourDestroy();
}

}  // namespace Vantor
