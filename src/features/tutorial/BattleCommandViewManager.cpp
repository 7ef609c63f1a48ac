/*
 * Plays queued tutorial commands over a running battle. CreateCommand fills the queue from JSON,
 * OpenCommandView moves the front entry into nowCommand and starts it, and IsCommandViewEnd polls
 * for its end and clears it. Navigation commands end differently: the battle asks
 * CanNavigationCommand about an action of the player, and a matching one completes the step.
 * Pointer and target cursor are shared by the navigations, and a small state machine holds them
 * back until loading is done and the thing to point at is there. The position methods turn cards,
 * field objects and buttons into one common local space.
 */
#include "features/tutorial/BattleCommandViewManager.h"

#include <utility>

#include "api/PlayerActionType.h"
#include "api/PlayerNotifyActionAuth.h"
#include "assets/ManagedVoice.h"
#include "assets/PathUtility.h"
#include "battle/flow/BattleController.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/CameraTarget.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldAvatarAnimation.h"
#include "battle/rules/FieldAvatarFacade.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/TargetCursor.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/TutorialBattleCommandFactory.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

namespace {

using CT = TutorialBattleCommandType;

// Ties a navigation id to the player action reported to the server when that navigation opens.
struct NavigationReport {
  int32_t id;
  PlayerActionType action;
};
// An id without a row is logged but not reported: 8 sends SecondTutorialSpell, while 5 sends
// nothing.
constexpr NavigationReport kNavigationReports[] = {
    {1, PlayerActionType::FirstTutorialUseCard},
    {2, PlayerActionType::FirstTutorialMinionAttack},
    {3, PlayerActionType::SecondTutorialAlliance},
    {4, PlayerActionType::SecondTutorialMinionArcherAttack},
    {8, PlayerActionType::SecondTutorialSpell},
    {9, PlayerActionType::SecondTutorialAttackOpponentPlayer},
    {10, PlayerActionType::ThirdTutorialFirstPinch},
    {12, PlayerActionType::ThirdTutorialSecondPinch},
    {14, PlayerActionType::ThirdTutorialThirdPinch},
    {18, PlayerActionType::FourthTutorialManaPetals},
    {19, PlayerActionType::FourthTutorialFireBall},
};

// Positions here lie in the screen plane, so z is fixed at 0.
eng::Vector3 V3(float x, float y) { return eng::Vector3{x, y, 0}; }

std::string Text(eng::Vector3 v) { return Korvet::Format("({0}, {1}, {2})", v.x, v.y, v.z); }

// One frame, then the entrance of one side (or its direct display), then its status.
eng::Task AvatarEntrance(eng::Ref<FieldAvatarFacade> facade, NodeRef<IBehaviour> avatarNode, FieldAvatar* avatar,
                         bool direct) {
  co_await eng::NextFrame{};
  // Resolved after the wait, since the facade may have gone during that frame.
  FieldAvatarFacade* side = facade.get();
  FieldAvatarAnimation* animation = side ? side->avatarAnimation() : nullptr;
  // The avatar is a raw pointer, so it is used only while the node reference made from it still
  // resolves.
  auto showStatus = [avatarNode, avatar] {
    if (avatarNode) avatar->ShowStatus();
  };
  // Without an animation nothing would call back later, so the status is shown right away.
  if (!animation) {
    showStatus();
    co_return;
  }
  if (direct) {
    animation->DirectDisplay();
    showStatus();
  } else {
    // The status is handed over as the callback of the animation, where the direct display shows
    // it at once.
    animation->PlayEnterAnimation(showStatus);
  }
}

}  // namespace

BattleCommandViewManager::BattleCommandViewManager(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform) {}

BattleCommandViewManager::~BattleCommandViewManager() = default;

// Prefers the battle's own VM, then the one of this node, then the global one if Core is enabled.
// The result can be null, so callers have to test it.
VM* BattleCommandViewManager::Vm() const {
  if (VM* v = controller ? controller->vm() : nullptr) return v;
  if (VM* v = vm()) return v;
  return Core::IsEnable() ? Core::vm() : nullptr;
}

// Without a VM or a tutorial manager this is false. PreLoad then loads nothing and card drags are
// not restricted.
bool BattleCommandViewManager::TutorialRunning() const {
  VM* v = Vm();
  TutorialManager* tutorial = v ? v->tutorialManager.get() : nullptr;
  return tutorial && tutorial->IsRunning();
}

bool BattleCommandViewManager::FreeTutorialBattle() const {
  VM* v = Vm();
  TutorialManager* tutorial = v ? v->tutorialManager.get() : nullptr;
  return tutorial && tutorial->IsFreeBattle();
}

// Built on first use with the sound manager found at that moment, which is null without a VM;
// later calls return the same object.
ManagedVoice& BattleCommandViewManager::vareridVoice() {
  if (!m_VareridVoice) {
    VM* v = Vm();
    m_VareridVoice = std::make_unique<ManagedVoice>(v ? v->soundManager.get() : nullptr);
  }
  return *m_VareridVoice;
}

// Creates the holder on first use. Code that only wants to know whether a pointer exists tests
// m_HandPrefab itself, so that asking does not create one.
ManagedPrefab<BattleTutorialNavigationView>& BattleCommandViewManager::handPrefab() {
  if (!m_HandPrefab) m_HandPrefab = std::make_unique<ManagedPrefab<BattleTutorialNavigationView>>(this, false, nullptr);
  return *m_HandPrefab;
}

ManagedPrefab<TargetCursorView>& BattleCommandViewManager::targetCursorView() {
  if (!m_TargetCursorView) m_TargetCursorView = std::make_unique<ManagedPrefab<TargetCursorView>>(this, false, nullptr);
  return *m_TargetCursorView;
}

// Looks without creating, unlike targetCursorView(), which suits the check made on each update.
TargetCursorView* BattleCommandViewManager::targetCursorOrNull() const {
  return m_TargetCursorView ? m_TargetCursorView->entity() : nullptr;
}

void BattleCommandViewManager::Setup(BattleController* battleController) {
  // Set before the voice is touched, because creating the voice looks for the VM through the
  // controller first.
  controller = battleController;
  vareridVoice().LoadAsync(*this, kVoiceCueSheet, kVoiceAcbFile, nullptr);
  BattleEventSubscription* events = controller ? controller->subscription : nullptr;
  // Without a subscription the voice still loads, but the mulligan hook below is left out.
  if (!events) return;
  NodeRef<BattleCommandViewManager> self(this);
  // A main explanation may already be open when the mulligan is ready. It is then moved to the end
  // of its siblings and made interactable; with none open, nothing happens.
  Using("MulliganSetupReady", events->OnMulliganSetupReadyAsObservable().Subscribe([self](rx::Unit) {
    BattleCommandViewManager* manager = self.get();
    IUIPresenter* explanation = manager ? manager->explanationMainPresenter.get() : nullptr;
    ViewBase* view = explanation ? explanation->viewBase() : nullptr;
    if (!view) return;
    view->transform().SetAsLastSibling();
    if (auto* group = view->sceneObject().GetComponent<eng::ui::CanvasGroup>()) group->interactable = true;
  }));
}

void BattleCommandViewManager::PreLoad(eng::Transform* anchor) {
  if (!TutorialRunning()) return;
  // No navigation is open at this point, so the pointer is loaded without one and given its
  // command later by OpenNavigation.
  LoadPointers(anchor, false);
}

void BattleCommandViewManager::LoadPointers(eng::Transform* anchor, bool withNavigation) {
  NodeRef<BattleCommandViewManager> self(this);
  handPrefab().SetOverwriteTrans(anchor);
  // The flag travels with the callback, so that OnHandLoaded knows whether this load was made for
  // a navigation.
  handPrefab().LoadAsync(*this, PathUtility::GetLocalUIPrefabTutorialPath(kHandAsset), [self, withNavigation] {
    if (BattleCommandViewManager* manager = self.get()) manager->OnHandLoaded(withNavigation);
  });
  // The cursor starts switched off; EnterPlayNavigation switches it on for moves only.
  enableTargetCursor = false;
  targetCursorView().SetOverwriteTrans(anchor);
  targetCursorView().LoadAsync(*this, PathUtility::GetLocalUIPrefabTutorialPath(kTargetCursorAsset),
      eng::WeakListener(self, &BattleCommandViewManager::OnTargetCursorLoaded));
}

void BattleCommandViewManager::OnHandLoaded(bool withNavigation) {
  // The entity can still be null here, in which case navigationView stays empty and the other
  // methods skip the pointer.
  navigationView = m_HandPrefab ? m_HandPrefab->entity() : nullptr;
  if (BattleTutorialNavigationView* hand = navigationView.get())
    hand->Setup(this, withNavigation ? navigationCommand : nullptr);
}

void BattleCommandViewManager::OnTargetCursorLoaded() {
  TargetCursorView* cursor = targetCursorOrNull();
  if (!cursor) return;
  cursor->SetEnable(enableTargetCursor);
  // The object starts inactive even if the cursor is already enabled; the Wait state activates it
  // on one of its updates.
  cursor->sceneObject().SetActive(false);
}

// Replaces the queue and leaves the command now open alone. Input that is not an object with a
// "list" array gives an empty queue. An entry that cannot be read is dropped on its own: of three
// entries with a bad second one, the first and third are queued in order.
void BattleCommandViewManager::CreateCommand(const nlohmann::json& commandList) {
  commandQueue.clear();
  if (!commandList.is_object()) return;
  const auto list = commandList.find("list");
  if (list == commandList.end() || !list->is_array()) return;
  for (const nlohmann::json& element : *list) {
    try {
      commandQueue.emplace_back(element);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("tutorial command not readable: ") + e.what());
    }
  }
}

// A navigation is left out, because the player has to act in the battle while the pointer shows.
bool BattleCommandViewManager::IsView() const {
  return nowCommand.has_value() && nowCommand->type != CT::Navigation;
}

// Builds a list with a single description and sends it through the same JSON path as a scripted
// list, so it is read, opened and ended by the same code.
void BattleCommandViewManager::OpenDescription(BattleGuideDescription type, const std::string& progressTitle,
                                               int32_t progress, const std::string& contents, bool item) {
  const nlohmann::json data = TutorialBattleCommandFactory::CreateDescriptionCommand(
      static_cast<DescriptionType>(type), progressTitle, progress, "", contents, item, "");
  TutorialBattleUICommand command;
  command.list.emplace().push_back(TutorialBattleCommand::Create(CT::Description, data));
  // Filling the queue clears it first, so commands still waiting are dropped in favour of this
  // description.
  CreateCommand(nlohmann::json::parse(command.ToJson()));
  OpenCommandView();
}

// Null when there is no UI controller; the callers accept that and open nothing.
IUIPresenter* BattleCommandViewManager::CreateOverlay(UIType type) {
  VM* v = Vm();
  UIController* screens = v ? v->uiController.get() : nullptr;
  return screens ? screens->CreateChild(*this, type, screens->uiTransform()) : nullptr;
}

// Null means that the type has no overlay whose closing would end it, as with navigation,
// entrances and the turn end.
UIPresenterRef* BattleCommandViewManager::SlotOf(TutorialBattleCommandType type) {
  switch (type) {
    case CT::Description: return &descriptionPresenter;
    case CT::ExplanationMain: return &explanationMainPresenter;
    case CT::ExplanationSub: return &explanationSubPresenter;
    case CT::Message: return &messagePresenter;
    case CT::Manual: return &manualPresenter;
    case CT::CharacterSpeak: return &characterSpeakPresenter;
    case CT::ManualMini: return &manualMiniPresenter;
    default: return nullptr;
  }
}

namespace {

// Creates the overlay of `type` into `slot` and sets it up with the record the command reads into.
template <class Presenter, class Record>
void OpenOverlay(BattleCommandViewManager& manager, IUIPresenter* created, UIPresenterRef& slot,
                 const TutorialBattleCommand& command) {
  // An empty slot is deliberate when creation fails: IsCommandViewEnd takes it as a closed overlay
  // and lets the battle go on.
  slot = created ? UIPresenterRef(created) : UIPresenterRef();
  auto* presenter = dynamic_cast<Presenter*>(created);
  if (!presenter) {
    // An overlay of another type cannot take this record, so it is closed instead of staying on
    // screen without a setup.
    if (created) created->Close(true);
    return;
  }
  presenter->Setup(&manager, Record(command));
}

}  // namespace

void BattleCommandViewManager::OpenCommandView() {
  if (commandQueue.empty()) return;
  // Moved out before the pop, which destroys the front element.
  nowCommand = std::move(commandQueue.front());
  commandQueue.pop_front();
  // A copy, because some branches below reset nowCommand while the record is still being worked
  // with.
  const TutorialBattleCommand command = *nowCommand;
  Debug::Log(Korvet::Format("Command Type: {0}", command.type));
  try {
    switch (command.type) {
      case CT::Description:
        OpenOverlay<BattleTutorialDescriptionPresenter, TutorialBattleDescriptionCommand>(
            *this, CreateOverlay(UIType::Battle_TutorialDescription), descriptionPresenter, command);
        break;
      case CT::ExplanationMain:
      case CT::ExplanationSub:
        // Both explanations use one presenter class but have a slot each, so each is tracked to
        // its own end.
        OpenOverlay<BattleTutorialExplanationPresenter, TutorialBattleExplanationCommand>(
            *this, CreateOverlay(UIType::Battle_TutorialExplanation),
            command.type == CT::ExplanationMain ? explanationMainPresenter : explanationSubPresenter, command);
        break;
      case CT::Message:
        OpenOverlay<BattleTutorialMessagePresenter, TutorialBattleMessageCommand>(
            *this, CreateOverlay(UIType::Battle_TutorialMessage), messagePresenter, command);
        break;
      case CT::Navigation:
        OpenNavigation(command);
        break;
      case CT::Manual:
        OpenOverlay<BattleTutorialManualPresenter, TutorialBattleManualCommand>(
            *this, CreateOverlay(UIType::Battle_TutorialManual), manualPresenter, command);
        break;
      case CT::ReactionVoice: {
        // Opened without OpenOverlay, because this Setup also takes a position: where the pointer
        // was when the last navigation was completed.
        IUIPresenter* created = CreateOverlay(UIType::Battle_TutorialReaction);
        reactionPresenter = created ? UIPresenterRef(created) : UIPresenterRef();
        if (auto* reaction = dynamic_cast<BattleTutorialReactionPresenter*>(created))
          reaction->Setup(this, TutorialBattleReactionCommand(command), reactionPosition);
        // The reaction plays on while the next command opens.
        nowCommand.reset();
        break;
      }
      case CT::CharacterSpeak:
        Debug::Log("创建CharacterSpeak");
        OpenOverlay<BattleTutorialCharacterSpeakPresenter, TutorialBattleCharacterSpeakCommand>(
            *this, CreateOverlay(UIType::Battle_TutorialCharacterSpeak), characterSpeakPresenter, command);
        break;
      case CT::FaceEnter:
        // Only starts the entrance; the command stays open until IsCommandViewEnd finds the
        // avatars ready.
        RunAvatarEntrances(TutorialBattleAvatarEnterCommand(command).type);
        break;
      case CT::ManualMini:
        OpenOverlay<BattleTutorialManualMiniPresenter, TutorialBattleManualMiniCommand>(
            *this, CreateOverlay(UIType::Battle_TutorialManualMini), manualMiniPresenter, command);
        break;
      case CT::TurnEnd:
        // Nothing is left to wait for, and the next IsCommandViewEnd call clears the command.
        DoTurnEnd();
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    // A command whose record does not read is shown as nothing: the battle goes on.
    Debug::LogError(std::string("tutorial command not shown: ") + e.what());
    nowCommand.reset();
  }
}

void BattleCommandViewManager::DoTurnEnd() {
  if (BattlePlayerPresenter* player = controller ? controller->playerPresenter : nullptr) player->DoTurnEndStuff();
}

void BattleCommandViewManager::OpenNavigation(const TutorialBattleCommand& command) {
  // Shared ownership, because the pointer view is given the command as well.
  navigationCommand = std::make_shared<TutorialBattleNavigationCommand>(command);
  Debug::Log(Korvet::Format("ナビゲーション作成 {0}", static_cast<int32_t>(navigationCommand->type)));
  eng::Transform* anchor = controller ? controller->uiAnchor : nullptr;
  if (m_HandPrefab && m_HandPrefab->IsLoadingDone() && navigationView) {
    // The pointer may have been hung under the UI root by an earlier step, so it goes back to the
    // battle's anchor before it is set up again.
    if (anchor) navigationView->transform().SetParent(anchor, false);
    navigationView->Setup(this, navigationCommand);
  } else if (!m_HandPrefab || m_HandPrefab->path().empty()) {
    // Nothing has been requested so far, so the load starts now and the pointer takes the current
    // navigation when it arrives.
    LoadPointers(anchor, true);
  }
  // The report goes out when the step is shown, not when the player completes it.
  NotifyAction(navigationCommand->id);
  // A wait begun for an earlier card must not count towards this one.
  m_CardInHandFor.reset();
  state().SetState(static_cast<int32_t>(State::WaitLoadUI));
}

// Sends at most one report, for the first row with this id, and skips it when there is no HTTP
// manager.
void BattleCommandViewManager::NotifyAction(int32_t id) {
  Debug::Log(Korvet::Format("Tutorial Battle Notify Player Action - navigation id: {0}", id));
  for (const NavigationReport& report : kNavigationReports) {
    if (report.id != id) continue;
    VM* owner = Core::IsEnable() ? Core::vm() : nullptr;
    if (HttpManager* http = owner ? owner->httpManager.get() : nullptr)
      http->WWW(std::make_shared<PlayerNotifyActionAuth>(report.action, ""));
    return;
  }
}

// Starts the entrance of one or both sides without waiting for it. Each side runs as its own
// coroutine, so with Both the two play side by side and not one after the other.
void BattleCommandViewManager::RunAvatarEntrances(TutorialAvatarEnterType type) {
  BattleFieldManager* fields = controller ? controller->battleFieldManager : nullptr;
  BattleScene::Field* field = fields ? fields->field() : nullptr;
  const bool direct = type == TutorialAvatarEnterType::DirectDisplayBoth;
  auto run = [&](bool isOpponent) {
    FieldAvatarFacade* facade = field ? field->GetFieldAvatarFacade(isOpponent) : nullptr;
    FieldObjectManager* objects = fields ? fields->fieldObjectManager() : nullptr;
    auto* avatar = objects ? dynamic_cast<FieldAvatar*>(objects->GetAvatar(isOpponent)) : nullptr;
    // The shared coroutine object is made on demand, so an entrance does not depend on someone
    // having created it before.
    if (!CoroutineObject::Instance()) CoroutineObject::Create();
    CoroutineObject::Instance()->StartCoroutine(
        AvatarEntrance(eng::Ref<FieldAvatarFacade>(facade), NodeRef<IBehaviour>(avatar), avatar, direct));
  };
  switch (type) {
    case TutorialAvatarEnterType::PlayerAvatar: run(false); break;
    case TutorialAvatarEnterType::OpponentAvatar: run(true); break;
    case TutorialAvatarEnterType::Both:
    case TutorialAvatarEnterType::DirectDisplayBoth:
      run(false);
      run(true);
      break;
    default:
      // Nothing would ever make it ready: the command ends at once instead of holding the battle.
      Debug::LogError(Korvet::Format("FaceEnter of unknown type {0}", static_cast<int32_t>(type)));
      nowCommand.reset();
      break;
  }
}

// A side without a facade counts as ready, since it could never become so and would hold the
// command open. PlayerAvatar looks at the player alone, while a type other than the two single
// ones needs both sides.
bool BattleCommandViewManager::AvatarsReady(TutorialAvatarEnterType type) const {
  BattleFieldManager* fields = controller ? controller->battleFieldManager : nullptr;
  BattleScene::Field* field = fields ? fields->field() : nullptr;
  auto ready = [field](bool isOpponent) {
    FieldAvatarFacade* facade = field ? field->GetFieldAvatarFacade(isOpponent) : nullptr;
    return !facade || facade->AvatarReady();
  };
  switch (type) {
    case TutorialAvatarEnterType::PlayerAvatar: return ready(false);
    case TutorialAvatarEnterType::OpponentAvatar: return ready(true);
    default: return ready(false) && ready(true);
  }
}

// More than a question: when the current command is over, this also clears it. With none open it
// returns true, which is how a completed navigation or a started reaction voice is seen as
// finished, since both have reset nowCommand themselves.
bool BattleCommandViewManager::IsCommandViewEnd() {
  if (!nowCommand) return true;
  const CT type = nowCommand->type;
  if (UIPresenterRef* slot = SlotOf(type)) {
    // An overlay counts as over once it is killed, so one that is still closing keeps the command
    // open.
    if (slot->get() && !slot->killed()) return false;
    slot->Reset();
    nowCommand.reset();
    return true;
  }
  switch (type) {
    case CT::FaceEnter: {
      // Used when the record cannot be read, so that both avatars are waited for.
      TutorialAvatarEnterType enter = TutorialAvatarEnterType::Both;
      try {
        enter = TutorialBattleAvatarEnterCommand(*nowCommand).type;
      } catch (const std::exception&) {
      }
      if (!AvatarsReady(enter)) return false;
      nowCommand.reset();
      return true;
    }
    case CT::TurnEnd:
      nowCommand.reset();
      return true;
    default:
      return false;
  }
}

void BattleCommandViewManager::OnUpdateState() {
  switch (GetState()) {
    case State::Wait: {
      TargetCursorView* cursor = targetCursorOrNull();
      // Applied on each update and not just once, so a cursor whose prefab arrives after it was
      // enabled still appears.
      if (!cursor || !enableTargetCursor) break;
      if (!cursor->sceneObject().activeSelf()) cursor->sceneObject().SetActive(true);
      cursor->SetEnable(true);
      break;
    }
    case State::WaitLoadUI:
      UpdateWaitLoadUI(state());
      break;
    case State::PlayNavigation:
      // Lasts a single update: the pointer starts and the state goes back to Wait, so the
      // animation is not restarted on each update.
      EnterPlayNavigation();
      state().SetState(static_cast<int32_t>(State::Wait));
      break;
  }
}

// Holds the navigation back until the prefabs are loaded and its target can be pointed at. How
// long that takes depends on the target: a button must have a stored position, a card must be in
// the hand for a while, and a unit is taken at once.
void BattleCommandViewManager::UpdateWaitLoadUI(SubState& s) {
  if (!IsLoadingDoneAll()) return;
  const auto go = [&s] { s.SetState(static_cast<int32_t>(State::PlayNavigation), true); };
  // Without a navigation there is no target to wait for, and EnterPlayNavigation copes with a
  // missing one.
  if (!navigationCommand) {
    go();
    return;
  }
  const TutorialBattleNavigationCommand& navigation = *navigationCommand;
  if (navigation.type == NavigationType::Move) {
    const NavigationMove* move = navigation.move();
    // A move that starts on the board or in the hand goes on as soon as loading is done, with no
    // wait for a card delay.
    if (move && move->start.type != NavigationTargetType::UI) go();
    return;
  }
  if (navigation.type != NavigationType::Tap) return;
  const NavigationTarget* target = navigation.target();
  if (!target) return;
  switch (target->type) {
    case NavigationTargetType::UI:
      // Before the button has stored its position, the pointer would be sent to the world origin
      // instead.
      if (uiPositions.count(static_cast<NavigationTargetUIId>(target->targetUid))) go();
      break;
    case NavigationTargetType::Card: {
      BattlePlayerPresenter* player = controller ? controller->playerPresenter : nullptr;
      BattleHandPresenter* hand = player ? player->handPresenter.get() : nullptr;
      // The timer is empty until the hand holds the card, then starts at 0 and grows by the frame
      // time from the next update on. At 0.02 seconds a frame it reads 0, 0.02, 0.04 and so on
      // until it reaches kCardInHandDelay. The hand is not asked again while it counts.
      if (!m_CardInHandFor) {
        if (hand && hand->Contains(target->targetUid)) m_CardInHandFor = 0.0f;
        return;
      }
      *m_CardInHandFor += eng::Time::deltaTime();
      if (*m_CardInHandFor >= kCardInHandDelay) {
        // Emptied so that the next card navigation starts by looking in the hand again.
        m_CardInHandFor.reset();
        go();
      }
      break;
    }
    case NavigationTargetType::Permanent:
      go();
      break;
    default:
      break;
  }
}

void BattleCommandViewManager::EnterPlayNavigation() {
  if (BattleTutorialNavigationView* hand = navigationView.get()) hand->Play();
  // A tap needs no second marker, so the cursor stays as it was and only the pointer plays.
  if (!navigationCommand || navigationCommand->type != NavigationType::Move) return;
  const NavigationMove* move = navigationCommand->move();
  TargetCursorView* cursor = targetCursorOrNull();
  // The pointer covers the movement itself, and the cursor marks where it ends.
  if (move && cursor) cursor->transform().SetLocalPosition(GetNavigationPosition(move->end));
  // Only the wish is recorded here; the Wait state that follows makes the cursor visible.
  enableTargetCursor = true;
}

// Outside a guided battle each card may be dragged. Inside one, only the start card of the open
// move may: with a move from card 12, dragging 12 is allowed and 13 is refused. During a tap, or
// between navigations, no card can be dragged.
bool BattleCommandViewManager::CanDragNavigationCard(const std::shared_ptr<BattleCardData>& card) {
  if (!TutorialRunning() || FreeTutorialBattle()) return true;
  if (!navigationCommand || navigationCommand->type != NavigationType::Move || !card) return false;
  const NavigationMove* move = navigationCommand->move();
  return move && move->start.type == NavigationTargetType::Card && move->start.targetUid == card->uid();
}

// Tells whether the player may do this action, where target is null for a plain press or a drag
// just begun. A matching action also completes the navigation, so this is to be called when the
// action is really about to happen and not as a preview.
bool BattleCommandViewManager::CanNavigationCommand(const NavigationTarget& source, const NavigationTarget* target) {
  // With no step open, a guided tutorial refuses the action, while a free battle or no tutorial
  // allows it.
  if (!navigationCommand) return !TutorialRunning() || FreeTutorialBattle();
  // The local pointer keeps the command alive: step and move point into it, and FulfilNavigation
  // resets the member.
  const std::shared_ptr<TutorialBattleNavigationCommand> open = navigationCommand;
  if (open->type == NavigationType::Tap) {
    const NavigationTarget* step = open->target();
    if (!step) return false;
    Debug::NsLogFormat("now navigation type={0} id={1}", static_cast<int32_t>(step->type), step->targetUid);
    // A tap step is a press on one thing, so an action that also names a target cannot be it.
    if (target) return false;
    if (source.IsEqualTarget(*step)) {
      FulfilNavigation();
      return true;
    }
    const bool cancelPress = source.type == NavigationTargetType::UI &&
                             source.targetUid == static_cast<int32_t>(NavigationTargetUIId::CancelActiveSkill);
    // While the step asks for one of the UI buttons 1 to 3, cancelling the active skill is allowed
    // as well, but completes nothing. With step button 2 the cancel returns true and the
    // navigation stays open; with button 4 it is refused.
    const bool buttonStep = step->type == NavigationTargetType::UI && step->targetUid >= 1 && step->targetUid <= 3;
    return cancelPress && buttonStep;
  }
  if (open->type == NavigationType::Move) {
    const NavigationMove* move = open->move();
    if (!move) return false;
    // The action has no destination yet, so it is judged by its source alone and completes
    // nothing. Uid -1 passes for any type, and a permanent passes with any uid but 0: permanent 7
    // is allowed, card 7 is not.
    if (!target) return source.targetUid == -1 || (source.type == NavigationTargetType::Permanent && source.targetUid != 0);
    const bool movable =
        move->start.type == NavigationTargetType::Card || move->start.type == NavigationTargetType::Permanent;
    // Both ends have to match. For a move from card 12 to a given tile, card 12 on another tile is
    // refused and the step stays open.
    if (!movable || !source.IsEqualTarget(move->start) || !target->IsEqualTarget(move->end)) return false;
    FulfilNavigation();
    DisableTargetCursor();
    return true;
  }
  return false;
}

// Closes the open navigation and returns the state machine to rest, so that the next command can
// be opened.
void BattleCommandViewManager::FulfilNavigation() {
  if (BattleTutorialNavigationView* hand = navigationView.get()) {
    // Read before the pointer stops, and kept for a reaction that may be the next command.
    reactionPosition = hand->actionPosition();
    hand->Stop();
  }
  // This is what lets IsCommandViewEnd report the navigation as over.
  nowCommand.reset();
  navigationCommand.reset();
  m_CardInHandFor.reset();
  // Also covers a player who is faster than the pointer: a step completed while still waiting to
  // play is not played afterwards.
  state().SetState(static_cast<int32_t>(State::Wait));
}

void BattleCommandViewManager::DisableTargetCursor() {
  // Cleared along with the view, because the Wait state would otherwise switch the cursor on again
  // at its next update.
  enableTargetCursor = false;
  if (TargetCursorView* cursor = targetCursorOrNull()) {
    cursor->SetEnable(false);
    cursor->sceneObject().SetActive(false);
  }
}

void BattleCommandViewManager::PlayNavigationVoice(const std::string& voice) {
  // Blank text stands for a step without a voice line.
  if (IsBlankText(voice)) return;
  vareridVoice().Play(voice);
}

// ---- positions

eng::Vector3 BattleCommandViewManager::UiScreenPoint(eng::Vector3 world) const {
  // Cards and buttons are projected with the UI camera, unlike things on the field. Without a
  // camera the world point is returned unchanged.
  UICamera* ui = SharedObject::uiCamera.get();
  eng::Camera* camera = ui ? ui->camera() : nullptr;
  return camera ? camera->WorldToScreenPoint(world) : world;
}

eng::Vector3 BattleCommandViewManager::FieldScreenPoint(eng::Vector3 world) const {
  // Units, tiles and avatars are seen by the field's own camera, so projecting them with the UI
  // camera would put the pointer in the wrong place.
  BattleFieldManager* fields = controller ? controller->battleFieldManager : nullptr;
  BattleScene::Field* field = fields ? fields->field() : nullptr;
  CameraTarget* rig = field ? field->GetCameraTarget() : nullptr;
  eng::Camera* camera = rig ? rig->camera() : nullptr;
  return camera ? camera->WorldToScreenPoint(world) : world;
}

eng::Vector3 BattleCommandViewManager::AvatarScreenPoint(bool isOpponent) const {
  BattleFieldManager* fields = controller ? controller->battleFieldManager : nullptr;
  IFieldObject* avatar = fields ? fields->GetFieldAvatar(isOpponent) : nullptr;
  // A missing avatar is projected from the world origin instead of stopping the step.
  return FieldScreenPoint(avatar ? avatar->GetActorPosition() : eng::Vector3{});
}

// Turns a screen point, whichever camera it came from, into the local space of the battle screen's
// rectangle.
eng::Vector3 BattleCommandViewManager::ToScreenLocal(eng::Vector3 screenPoint) const {
  BattleUIPresenter* screen = controller ? controller->uiPresenter : nullptr;
  ViewBase* view = screen ? screen->viewBase() : nullptr;
  eng::RectTransform* rect = view ? view->sceneObject().rectTransform() : nullptr;
  // With no battle screen there is no rectangle to measure in, so the screen coordinates are used
  // directly.
  if (!rect) return V3(screenPoint.x, screenPoint.y);
  UICamera* ui = SharedObject::uiCamera.get();
  eng::Vector2 local{0, 0};
  eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {screenPoint.x, screenPoint.y},
                                                                ui ? ui->camera() : nullptr, local);
  return V3(local.x, local.y);
}

// Finds where the pointer or cursor has to be for a target. A target that cannot be found falls
// back to the world origin. For some buttons this also changes the battle screen and the pointer's
// parent, so it is not a free query.
eng::Vector3 BattleCommandViewManager::GetNavigationPosition(const NavigationTarget& target) {
  eng::Vector3 screenPoint{0, 0, 0};
  switch (target.type) {
    case NavigationTargetType::Card: {
      BattleCard* card = controller && controller->cardManager ? controller->cardManager->FindCard(target.targetUid) : nullptr;
      // The card node hangs under its hand's transform; the card shows, and is touched, where its face is.
      BattleCardFacade* face = card ? card->view() : nullptr;
      // Falls back from the face to the card's own transform, and then to the origin.
      eng::Transform* at = face ? &face->transform() : card ? card->refTransform() : nullptr;
      screenPoint = UiScreenPoint(at ? at->position() : eng::Vector3{});
      break;
    }
    case NavigationTargetType::Permanent: {
      BattleFieldManager* fields = controller ? controller->battleFieldManager : nullptr;
      FieldPermanent* unit = fields ? fields->FindFieldByUID(target.targetUid) : nullptr;
      screenPoint = FieldScreenPoint(unit ? unit->GetDefaultPosition() : eng::Vector3{});
      break;
    }
    case NavigationTargetType::Avatar:
      // For avatars the uid is only a side: 1 is the opponent, anything else the player.
      screenPoint = AvatarScreenPoint(target.targetUid == 1);
      break;
    case NavigationTargetType::Tile: {
      BattleFieldManager* fields = controller ? controller->battleFieldManager : nullptr;
      BattleScene::Field* field = fields ? fields->field() : nullptr;
      // A tile is named by its x and y, so its uid plays no part.
      BattleTile* tile = field ? field->GetTile(target.x, target.y) : nullptr;
      screenPoint = FieldScreenPoint(tile ? tile->transform().position() : eng::Vector3{});
      break;
    }
    case NavigationTargetType::UI: {
      const auto id = static_cast<NavigationTargetUIId>(target.targetUid);
      const auto stored = uiPositions.find(id);
      // The stored value is a world position and still needs projecting; a button that has stored
      // none gives the origin.
      screenPoint = UiScreenPoint(stored == uiPositions.end() ? eng::Vector3{} : stored->second);
      Debug::Log(Korvet::Format("Navigation UI={0} screenPoint={1}", target.targetUid, Text(screenPoint)));
      BattleUIPresenter* screen = controller ? controller->uiPresenter : nullptr;
      // Before this button is pointed at, the special is marked as not used and an open active
      // skill is closed.
      if (id == NavigationTargetUIId::SpecialButton) {
        if (BattlePlayerPresenter* player = controller ? controller->playerPresenter : nullptr)
          player->SetSpecialUsed(false);
        if (screen) screen->CloseActiveSkill();
      } else if (id == NavigationTargetUIId::SpecialExecButton || id == NavigationTargetUIId::CounterButton) {
        // For these two buttons the pointer moves under the UI root. It stays there until the next
        // OpenNavigation puts it back under the anchor.
        VM* v = Vm();
        UIController* screens = v ? v->uiController.get() : nullptr;
        if (navigationView && screens && screens->uiTransform())
          navigationView->transform().SetParent(screens->uiTransform(), false);
        if (screen) screen->CloseActiveSkill();
      }
      break;
    }
  }
  // All cases leave a screen point, so a single conversion serves them all.
  const eng::Vector3 local = ToScreenLocal(screenPoint);
  Debug::Log(Korvet::Format("<color=\"green\">NavigationTarget {0}!!!</color>", static_cast<int32_t>(target.type)));
  Debug::Log(Korvet::Format("  targetUid={0} position={1}", target.targetUid, Text(local)));
  return local;
}

// Works like GetNavigationPosition for the places a mask can uncover, but changes nothing on
// screen. An unknown mask gives screen point 0, 0, which after the conversion need not be local 0,
// 0.
eng::Vector3 BattleCommandViewManager::GetMaskPosition(TutorialMask mask) {
  eng::Vector3 screenPoint{0, 0, 0};
  switch (mask) {
    case TutorialMask::PlayerAvatar: screenPoint = AvatarScreenPoint(false); break;
    case TutorialMask::OpponentAvatar: screenPoint = AvatarScreenPoint(true); break;
    case TutorialMask::Mana: {
      // The mana display shares the map with the buttons, under an id of its own.
      const auto stored = uiPositions.find(NavigationTargetUIId::ManaMaskAnchor);
      screenPoint = UiScreenPoint(stored == uiPositions.end() ? eng::Vector3{} : stored->second);
      break;
    }
    default: break;
  }
  return ToScreenLocal(screenPoint);
}

}  // namespace Vantor
