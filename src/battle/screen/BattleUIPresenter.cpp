/*
 * Runs the battle HUD: it loads the view, builds the field, player and timer screens on its
 * anchors, and opens windows on demand. Button presses and requests for the special or cemetery
 * windows set a flag, which the Wait state picks up to switch state; EnterWindow then opens the
 * matching window, and closing that window leads back to Wait. Card detail, active skill, replay
 * panel, banners and toasts live beside that state machine. Turn calls update timer, gauge and
 * buttons, and fire the turn listeners used by the special confirm dialog. Callbacks hold a
 * NodeRef to the HUD and test it before use.
 */
#include "battle/screen/BattleUIPresenter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/direction/cutin/BattleCutInLayouts.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleHost.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleStateController.h"
#include "battle/flow/WebSocketState.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/IFieldObjectExtention.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "battle/screen/ReplayControllPresenter.h"
#include "battle/screen/RericTile.h"
#include "battle/screen/dialogs/BattleActiveSkillPresenter.h"
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"
#include "battle/screen/dialogs/BattleCemeteryPresenter.h"
#include "battle/screen/dialogs/BattleMenuPresenter.h"
#include "battle/screen/dialogs/BattleMulliganPresenter.h"
#include "battle/screen/dialogs/BattlePickFromDeckPresenter.h"
#include "battle/screen/dialogs/BattlePickFromHandPresenter.h"
#include "battle/screen/dialogs/BattleSelectCardPresenter.h"
#include "battle/screen/dialogs/BattleSelectCounterPresenter.h"
#include "battle/screen/dialogs/BattleSelectTargetPresenter.h"
#include "battle/screen/dialogs/BattleSpecialActiveConfirmPresenter.h"
#include "battle/screen/dialogs/BattleSpecialSelectPresenter.h"
#include "battle/screen/hud/BattleDamagePresenter.h"
#include "battle/screen/hud/BattleFieldPresenter.h"
#include "battle/screen/hud/BattleHelpPresenter.h"
#include "battle/screen/log/BattleLogPresenter.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/NavigationTarget.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastType.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

using State = BattleUIPresenter::State;

// The two player panels and the turn timer, child screens of the HUD.
struct BattleUIPresenter::Panels {
  NodeRef<BattlePlayerPresenter> own, opponent;
  NodeRef<BattleTimerPresenter> timer;
};

namespace {

// A child counts as up until killed() turns true, so the checks below do not depend on a close
// handler having emptied the field.
template <class T>
bool HudChildUp(const NodeRef<T>& child) {
  return child && !child.killed();
}

// Closes a child the HUD opened (without an answer, so only its kill event fires) and forgets it.
template <class T>
void HudCloseAndForget(NodeRef<T>& child, bool force = false) {
  // The pointer is tested, so callers may pass an empty reference and need no check of their own.
  if (T* presenter = child.get()) presenter->Close(force);
  // Dropping the reference right after Close makes HudChildUp answer false at once, and lets the
  // caller store a successor in the same field without waiting for the old child.
  child.Reset();
}

}  // namespace

BattleUIPresenter::BattleUIPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : UIPresenter(parent, transform, std::move(setting)) {}

// Defined here and not in the header because Panels is complete only in this file, and deleting it
// through m_Panels needs the full type.
BattleUIPresenter::~BattleUIPresenter() = default;

// Creates a child screen of the HUD and returns it as T, not yet set up. Without a VM or UI
// controller, on an exception, or when the screen is of another type the result is null, so every
// caller has to test it before storing it or calling Setup.
template <class T>
T* BattleUIPresenter::CreateChildAt(UIType type, eng::Transform* anchor) {
  VM* v = vm();
  UIController* screens = v ? v->uiController.get() : nullptr;
  if (!screens) return nullptr;
  IUIPresenter* made = nullptr;
  try {
    made = screens->CreateChild(static_cast<IUIPresenter&>(*this), type, anchor);
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return nullptr;
  }
  auto* typed = dynamic_cast<T*>(made);
  // A screen of the wrong type already exists at this point and nobody would hold it, so it is
  // force closed before null goes back.
  if (!typed && made) made->Close(true);
  return typed;
}

// The controller has to be stored first, because SubscribeBattleEvents takes its event hub from it
// and OnLoaded hands it on to the children.
void BattleUIPresenter::Setup(BattleController* battleController) {
  controller = battleController;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  SubscribeBattleEvents();
  Open(false);
}

// Builds the children that stay for the whole battle. They hang on anchors of the view, so they
// cannot be created in Setup; until this has run, the panel and timer fields may be empty and the
// other methods test them.
void BattleUIPresenter::OnLoaded(BattleUIView& view) {
  view.Setup(controller);
  uiAnchor = view.m_UIAnchor.get();
  uiFrontAnchor = view.m_UIFrontAnchor.get();
  selectCardViewAnchor = view.m_SelectCardViewAnchor.get();
  storyViewAnchor = view.m_StoryViewAnchor.get();
  // The listener keeps a NodeRef and not a raw this, so a press that arrives after the HUD is gone
  // finds nothing to call.
  NodeRef<BattleUIPresenter> self(this);
  view.m_OnPressBattleUI.AddListener(eng::WeakForward(self, &BattleUIPresenter::OnPressBattleUI));

  if (auto* field = CreateChildAt<BattleFieldPresenter>(UIType::Battle_Field, view.m_FieldViewAnchor.get())) {
    fieldPresenter = field;
    field->Setup(controller);
  }
  BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  m_Panels = std::make_unique<Panels>();
  // One pass for each side, own side first; the flag picks the player record, the anchor and the
  // fields that receive the panel.
  for (bool isPlayer : {true, false}) {
    PlayerParam param;
    param.IsPlayer = isPlayer;
    if (data) {
      // This replaces the whole struct, including the IsPlayer set above, which matters only when
      // there is no data manager.
      param = data->CreatePlayerParam(isPlayer);
      // Before the first status the side's id comes from its player record.
      if (param.PlayerID == 0) param.PlayerID = (isPlayer ? data->playerBattleData : data->opponentBattleData).GetPlayerID();
    }
    eng::Transform* anchor = isPlayer ? view.m_PlayerViewAnchor.get() : view.m_opponentViewAnchor.get();
    auto* panel = CreateChildAt<BattlePlayerPresenter>(UIType::Battle_Player, anchor);
    // A side whose panel could not be made is skipped and the other is still built. While its
    // field is null, IsLoadingDonePresenterAll keeps answering false.
    if (!panel) continue;
    (isPlayer ? m_Panels->own : m_Panels->opponent) = panel;
    (isPlayer ? playerPresenter : opponentPresenter) = panel;
    // The fields are assigned before Setup, so code that Setup triggers can already reach the
    // panel through the HUD.
    panel->Setup(controller, param);
  }
  if (auto* timer = CreateChildAt<BattleTimerPresenter>(UIType::Battle_Timer, view.m_TimerAnchor.get())) {
    m_Panels->timer = timer;
    timerPresenter = timer;
    timer->Setup(controller);
  }
}

// Both player panels and both hands must exist and be loaded. The field and timer screens are not
// part of the test, so a true result says nothing about them.
bool BattleUIPresenter::IsLoadingDonePresenterAll() const {
  for (const BattlePlayerPresenter* panel : {playerPresenter, opponentPresenter})
    if (!panel || !panel->IsLoadingDone() || !panel->handPresenter || !panel->handPresenter->IsLoadingDone()) return false;
  return true;
}

// ---- battle events

void BattleUIPresenter::SubscribeBattleEvents() {
  // Each handler below copies this reference and tests it on arrival, since an event may come
  // after the HUD has been killed.
  NodeRef<BattleUIPresenter> self(this);
  if (BattleEventSubscription* hub = controller ? controller->subscription : nullptr) {
    Using("OnSelectPermanent", hub->OnSelectPermanentAsObservable().Subscribe([self](IFieldObject* unit) {
      Debug::Log(Korvet::Format("OnSelectPermanent {0}", FieldObjectLogName(unit)));
      if (BattleUIPresenter* hud = self.get(); hud && unit) hud->OnSelectPermanent(unit);
    }));
    Using("OnTapField", hub->OnTapFieldAsObservable().Subscribe([self](const eng::Vector3&) {
      Debug::Log("OnTapField");
      if (BattleUIPresenter* hud = self.get()) {
        // A tap on empty field closes the details and then toggles the replay panel, which
        // OpenReplayControll limits to replays.
        hud->CloseDetails();
        hud->OpenReplayControll();
      }
    }));
    Using("OnSelectTile", hub->OnSelectTileAsObservable().Subscribe([self](const eng::Ref<BattleTile>& tile) {
      Debug::Log(Korvet::Format("OnSelectTile {0}", tile ? tile->sceneObject().name() : std::string("null")));
      BattleUIPresenter* hud = self.get();
      if (!hud) return;
      // A field object on the tile takes precedence over a reric one, so with both present the tap
      // selects the field object. A tile with neither, or a null tile, acts like a tap on empty
      // field.
      if (tile && tile->HasFieldObject()) {
        hud->OnSelectPermanent(tile->fieldObject());
      } else if (tile && tile->HasReric()) {
        hud->OnSelectPermanent(tile->rericObject());
      } else {
        hud->CloseDetails();
        hud->OpenReplayControll();
      }
    }));
    Using("OnSelectRericTile", hub->OnSelectRericTileAsObservable().Subscribe([self](const eng::Ref<RericTile>& tile) {
      Debug::Log(Korvet::Format("OnSelectRericTile {0}", tile ? tile->sceneObject().name() : std::string("null")));
      BattleUIPresenter* hud = self.get();
      if (!hud) return;
      // Without a unit on it this tile closes the details but, unlike an empty battle tile, leaves
      // the replay panel alone.
      if (IFieldObject* unit = tile ? tile->fieldObject() : nullptr)
        hud->OnSelectPermanent(unit);
      else
        hud->CloseDetails();
    }));
    Using("OnSelectCard", hub->OnSelectCardAsObservable().Subscribe([self](const std::shared_ptr<BattleCardData>& card) {
      Debug::Log(Korvet::Format("OnSelectCard {0}", card ? card->GetName() : std::string("null")));
      BattleUIPresenter* hud = self.get();
      if (!hud || !card) return;
      hud->OnSelectCard(card);
      // Hand the tap to the detail first, then drop the skill window of a unit tapped earlier; a
      // running guide may refuse that second step.
      hud->CloseActiveSkill();
    }));
    // Builds one handler for both drag events. It stores the name as a bare pointer, so pass
    // string literals or other text that outlives the subscription.
    auto closeDetailOnDrag = [self](const char* name) {
      return [self, name](const BattleEventSubscription::Card&) {
        Debug::Log(name);
        if (BattleUIPresenter* hud = self.get()) hud->CloseCardDetail();
      };
    };
    Using("OnStartCardDrag", hub->OnStartCardDragAsObservable().Subscribe(closeDetailOnDrag("OnStartCardDrag")));
    Using("OnCompleteCardDrag", hub->OnCompleteCardDragAsObservable().Subscribe(closeDetailOnDrag("OnCompleteCardDrag")));
    // This follows the hub's end phase event and is separate from SetTurnEnd, which handles the
    // timer and the m_OnTurnEnd listeners. A card play still in progress is cancelled here.
    Using("OnTurnEnd", hub->OnEndPhaseAsObservable().Subscribe([self] {
      Debug::Log("OnTurnEnd");
      BattleUIPresenter* hud = self.get();
      if (!hud) return;
      hud->CloseDetails();
      if (hud->playerPresenter && hud->playerPresenter->handPresenter) hud->playerPresenter->handPresenter->CardPlayCancel();
    }));
    Using("OnDeletePermanent", hub->OnDeletePermanentAsObservable().Subscribe([self](IFieldObject* unit) {
      Debug::Log(Korvet::Format("OnDeletePermanent {0}", FieldObjectLogName(unit)));
      BattleUIPresenter* hud = self.get();
      if (!hud || !unit || !HudChildUp(hud->activeSkillPresenter)) return;
      // Only the loss of the unit that owns the open skill window matters. If the window belongs
      // to uid 12 and uid 15 is deleted, both the window and the card detail stay.
      if (hud->activeSkillPresenter->invokerUid != unit->GetUID()) return;
      // The direct close skips the guide check in CloseActiveSkill, because the window's unit no
      // longer exists and the window must not outlive it.
      hud->CloseActiveSkillWindow();
      hud->CloseCardDetail();
    }));
    Using("OnActiveCounter", hub->OnActiveCounterAsObservable().Subscribe([self] {
      Debug::Log("OnActiveCounter");
      if (BattleUIPresenter* hud = self.get()) hud->OnActiveCounter();
    }));
  }
  VM* v = vm();
  if (SubscriptionManager* app = v ? v->subscription.get() : nullptr) {
    Using("OnConnectionChanged", app->OnConnectionChangedAsObservable().Subscribe(
                                     [self](const SubscriptionManager::ConnectionState& state) {
                                       BattleUIPresenter* hud = self.get();
                                       // Other connection changes are ignored; a closed socket
                                       // cancels the card play in progress.
                                       if (!hud || !state || state->state != WebSocketStateType::Close) return;
                                       Debug::Log("OnConnectionChanged Close");
                                       if (hud->playerPresenter && hud->playerPresenter->handPresenter)
                                         hud->playerPresenter->handPresenter->CardPlayCancel();
                                     }));
    Using("OnChangeReplayControll", app->OnChangeReplayControllTypeAsObservable().Subscribe(
                                        [self](const ReplayControllEventType& type) {
                                          Debug::Log(Korvet::Format("OnChangeReplayControll {0}", type));
                                          if (BattleUIPresenter* hud = self.get())
                                            hud->OnChangeReplayControll(static_cast<int32_t>(type));
                                        }));
  }
}

void BattleUIPresenter::OnPressBattleUI(BattleUIAction action) {
  Debug::Log(Korvet::Format("Action:{0}", action));
  VM* v = vm();
  const bool tutorial = BattleHost().IsTutorialRunning(v);
  BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  // A press that fails one of these tests is dropped, not kept for later. InMainState comes first
  // because it also proves the controller is not null before CanUsePause is called on it. A turn
  // count of 0 means that presses before the first turn do nothing.
  if (!InMainState() || tutorial || !controller->CanUsePause() || !data || data->turnCount() == 0) return;
  switch (action) {
    case BattleUIAction::Menu:
      // Only the flag is set here. The window opens once the HUD is in Wait and UpdateWait reaches
      // this flag.
      flags.AddFlag(Flag::OnMenu);
      break;
    case BattleUIAction::Rule:
      flags.AddFlag(Flag::OnRule);
      break;
    case BattleUIAction::Log:
      flags.AddFlag(Flag::OnLog);
      break;
    case BattleUIAction::Cemetery:
      flags.AddFlag(Flag::OnCemetery);
      break;
    case BattleUIAction::Tutorial:
      flags.AddFlag(Flag::OnTutorial);
      break;
  }
}

// ---- per-frame selection

void BattleUIPresenter::OnUpdateSelect(SubState& state) {
  // Wait looks at the flags on each update, while the window states act just once, on entry, and
  // then sit still until a close handler or BackToWait moves the HUD on.
  const int32_t current = state.GetState();
  if (current == static_cast<int32_t>(State::Wait)) {
    UpdateWait(state);
    return;
  }
  // The range check relies on Tutorial being the highest State value. A state added after it would
  // be ignored here until this bound is moved.
  if (current < 0 || current > static_cast<int32_t>(State::Tutorial)) return;
  if (state.IsOnEnter()) EnterWindow(static_cast<State>(current));
}

void BattleUIPresenter::UpdateWait(SubState& state) {
  // The order is the priority. With OnLog and OnMenu both set, the loop finds OnLog, switches to
  // Log and stops, so OnMenu is not even asked in this update and can be served once the HUD is
  // back in Wait.
  static constexpr std::pair<Flag, State> kOrder[] = {
      {Flag::OnLog, State::Log},           {Flag::OnMenu, State::Menu},
      {Flag::OnRule, State::Rule},         {Flag::OnRuleFirst, State::Rule_First},
      {Flag::OnCemetery, State::Cemetery}, {Flag::OnSpecial, State::Special},
      {Flag::OnSpecialOpponent, State::SpecialOpponent}, {Flag::OnTutorial, State::Tutorial},
  };
  for (const auto& [flag, window] : kOrder) {
    if (!flags.OneTimeFlag(flag)) continue;
    state.SetState(static_cast<int32_t>(window), false);
    break;
  }
  // Runs even when a window was just chosen, but not in later updates of that window's state, so
  // the waiting notice neither opens nor closes while a window holds the HUD.
  UpdateWaitOpponent();
}

void BattleUIPresenter::UpdateWaitOpponent() {
  // The notice lives by repeated requests: an update that finds the flag set opens or keeps it,
  // and the first one that finds it unset closes it. Whoever wants it to stay has to keep calling
  // WaitOpponent.
  const bool asked = flags.OneTimeFlag(Flag::WaitOpponent);
  if (asked && !waitOpponentPresenter) {
    BattleUIView* v = view();
    auto* notice = CreateChildAt<BattleWaitOpponentPresenter>(UIType::Battle_WaitOpponent,
                                                              v ? v->m_OpponentLogAnchor.get() : nullptr);
    if (!notice) return;
    waitOpponentPresenter = notice;
    NodeRef<BattleUIPresenter> self(this);
    NodeRef<BattleWaitOpponentPresenter> made(notice);
    // The field is cleared on kill and not on close, so a notice that is still on its way out
    // blocks a second one from being opened on top of it.
    notice->onKill().AddListener([self, made](UIAnswerPtr) {
      BattleUIPresenter* hud = self.get();
      // Compare with the notice this handler was made for, so that a late kill of an old one
      // cannot clear the reference to its successor.
      if (hud && hud->waitOpponentPresenter.get() == made.get()) hud->waitOpponentPresenter.Reset();
    });
    notice->Setup(UI::T::_("Battle_WaitOpponent"));
  } else if (!asked && waitOpponentPresenter && !waitOpponentPresenter->HasUIFlag(UIPresenterFlag::Close)) {
    // The Close flag tested above keeps this from being called again on each update while the
    // notice is closing.
    waitOpponentPresenter->Close(false);
  }
}

// Every window state needs this way out. As long as the HUD is in another state the flags are not
// read, so a path that forgets it would leave the buttons without effect.
void BattleUIPresenter::BackToWait() { state().GetChild().SetState(static_cast<int32_t>(State::Wait), false); }

// Shared opening of the state windows: create the child, store it in the given field and hook its
// close. The caller still has to call Setup on the result. The states are those that belong to
// this window, and forgetOnClose says whether the field is emptied when it closes.
template <class T>
T* BattleUIPresenter::OpenWindow(NodeRef<T> BattleUIPresenter::*field, UIType type, eng::Transform* anchor,
                                 std::initializer_list<State> states, bool forgetOnClose) {
  T* window = CreateChildAt<T>(type, anchor);
  if (!window) {
    // The state was already switched when the window failed to appear, and no close event will
    // come, so the HUD has to go back by hand.
    BackToWait();
    return nullptr;
  }
  this->*field = window;
  NodeRef<BattleUIPresenter> self(this);
  // The handler compares against this reference before clearing the field, and it keeps its own
  // vector of the states because the array behind an initializer_list does not outlive the call.
  NodeRef<T> made(window);
  // Back to Wait on the window's own close, unless the HUD has moved on meanwhile.
  window->onClose().AddListener([self, made, field, forgetOnClose, states = std::vector<State>(states)](UIAnswerPtr) {
    BattleUIPresenter* hud = self.get();
    if (!hud) return;
    // Read once, before the loop. If Log closes while the state is already Menu, nothing matches
    // and Menu is left in place.
    const int32_t now = hud->state().GetChild().GetState();
    for (State s : states)
      if (now == static_cast<int32_t>(s)) hud->BackToWait();
    if (forgetOnClose && (hud->*field).get() == made.get()) (hud->*field).Reset();
  });
  return window;
}

// Called once on entering a state. Each case must end with a window whose close leads back to
// Wait, or go back to Wait itself. A battle event is sent only after its window was really
// created.
void BattleUIPresenter::EnterWindow(State window) {
  BattleUIView* v = view();
  BattleEventSubscription* hub = controller ? controller->subscription : nullptr;
  auto notify = [hub](BattleEventType type) {
    if (hub) hub->Notify(type);
  };
  switch (window) {
    case State::Wait:
      return;
    case State::Log:
      // The log, menu, rule and cemetery windows first press the field, so that open details do
      // not stay behind them.
      PressField();
      if (auto* log = OpenWindow(&BattleUIPresenter::logPresenter, UIType::Battle_Log,
                                 v ? v->m_LogViewAnchor.get() : nullptr, {State::Log}, true)) {
        log->Setup(controller);
        notify(BattleEventType::OnActiveLogUI);
      }
      return;
    case State::Menu:
      PressField();
      if (auto* menu = OpenWindow(&BattleUIPresenter::menuPresenter, UIType::Battle_Menu,
                                  v ? v->m_MenuViewAnchor.get() : nullptr, {State::Menu}, true)) {
        BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
        menu->Setup(controller, data ? &data->playerBattleData : nullptr, data ? &data->opponentBattleData : nullptr);
        notify(BattleEventType::OnActiveMenuUI);
      }
      return;
    case State::Rule:
    case State::Rule_First:
      PressField();
      // The closed rule window stays in its field until the next open or a counter.
      if (auto* rule = OpenWindow(&BattleUIPresenter::rulePresenter, UIType::WeekEndChallenge_Rule,
                                  v ? v->m_RuleViewAnchor.get() : nullptr, {State::Rule, State::Rule_First}, false)) {
        // Both rule states share this window; the last argument is true for Rule and false for
        // Rule_First.
        BattleHost().SetupWeekEndRule(rule, WeekEndChallengeId(), window == State::Rule);
        notify(BattleEventType::OnActiveMenuUI);
      }
      return;
    case State::Field:
      // This state has no window of its own, so it is left again at once.
      return BackToWait();
    case State::Cemetery:
      PressField();
      if (auto* cemetery = OpenWindow(&BattleUIPresenter::cemeteryPresenter, UIType::Battle_Cemetery,
                                      v ? v->m_CemeteryViewAnchor.get() : nullptr, {State::Cemetery}, true)) {
        // Shows the side last stored by OnOpenCemetery; the flag itself does not carry a side.
        cemetery->Setup(controller, cemeteryBattleData);
        notify(BattleEventType::OnActiveCemeteryUI);
      }
      return;
    case State::Special:
      return OpenSpecialActiveConfirm(false);
    case State::SpecialOpponent:
      return OpenSpecialActiveConfirm(true);
    case State::Tutorial:
      // Help goes on the front anchor and, unlike the other windows, neither presses the field nor
      // notifies the hub.
      if (auto* help = OpenWindow(&BattleUIPresenter::helpPresenter, UIType::Battle_Help, uiFrontAnchor,
                                  {State::Tutorial}, true))
        help->Setup();
      return;
  }
}

// ---- special confirm

void BattleUIPresenter::OpenSpecialActiveConfirm(bool isOpponent) {
  // An earlier dialog goes first, together with its two turn listeners; otherwise the tokens
  // stored below would overwrite the old ones and those listeners could no longer be removed.
  CloseSpecialActiveConfirm();
  PressField();
  BattleUIView* v = view();
  auto* confirm = CreateChildAt<BattleSpecialActiveConfirmPresenter>(UIType::Battle_SpecialActiveConfirm,
                                                                     v ? v->m_SpecialAnchor.get() : nullptr);
  if (!confirm) return BackToWait();
  specialActiveConfirmPresenter = confirm;
  confirm->Setup(controller, isOpponent);
  NodeRef<BattleUIPresenter> self(this);
  NodeRef<BattleSpecialActiveConfirmPresenter> dialog(confirm);
  // While the dialog is open it follows the turn. On a turn change it either closes itself and is
  // forgotten, or has its view set up again with false; the turn start listener below sets it up
  // with true.
  m_ConfirmTurnChangeToken = m_OnTurnChange.AddListener([self, dialog] {
    BattleUIPresenter* hud = self.get();
    BattleSpecialActiveConfirmPresenter* open = dialog.get();
    if (!hud || !open || hud->specialActiveConfirmPresenter.get() != open) return;
    if (open->CheckTurnEndWithClose())
      hud->specialActiveConfirmPresenter.Reset();
    else
      open->SetupView(false);
  });
  m_ConfirmTurnStartToken = m_OnTurnStart.AddListener([self, dialog] {
    BattleUIPresenter* hud = self.get();
    if (hud && dialog && hud->specialActiveConfirmPresenter.get() == dialog.get()) dialog->SetupView(true);
  });
  confirm->onClose().AddListener([self, dialog](UIAnswerPtr) {
    BattleUIPresenter* hud = self.get();
    if (!hud) return;
    // The player asked for the special in this dialog. The Request flag stays set until the next
    // SetTurnEnd fires m_OnTurnEnd.
    if (dialog && dialog->requestSpecial) {
      hud->specialFlags.AddFlag(SpecialFlag::Request);
      // Remove a listener left from an earlier request in the same turn, so that at most one is
      // registered and its token is the stored one.
      hud->m_OnTurnEnd.RemoveListener(hud->m_RequestTurnEndToken);
      hud->m_RequestTurnEndToken = hud->m_OnTurnEnd.AddListener([self] {
        BattleUIPresenter* owner = self.get();
        if (!owner) return;
        owner->specialFlags.DelFlag(SpecialFlag::Request);
        // The listener takes itself out after its first run, so later turn ends do not touch a new
        // request.
        owner->m_OnTurnEnd.RemoveListener(owner->m_RequestTurnEndToken);
        owner->m_RequestTurnEndToken = 0;
      });
    }
    hud->BackToWait();
    // The turn listeners belong to this dialog and end with it. Token 0 stands for no listener.
    hud->m_OnTurnChange.RemoveListener(hud->m_ConfirmTurnChangeToken);
    hud->m_OnTurnStart.RemoveListener(hud->m_ConfirmTurnStartToken);
    hud->m_ConfirmTurnChangeToken = hud->m_ConfirmTurnStartToken = 0;
    if (hud->specialActiveConfirmPresenter.get() == dialog.get()) hud->specialActiveConfirmPresenter.Reset();
  });
  if (BattleEventSubscription* hub = controller ? controller->subscription : nullptr)
    hub->Notify(BattleEventType::OnActiveSpecialUI);
}

// Takes the dialog down from the HUD's side; does nothing when none is held.
void BattleUIPresenter::CloseSpecialActiveConfirm() {
  if (!specialActiveConfirmPresenter) return;
  HudCloseAndForget(specialActiveConfirmPresenter);
  // Closed without an answer: the dialog's own close handling does not run, so its state goes here.
  m_OnTurnChange.RemoveListener(m_ConfirmTurnChangeToken);
  m_OnTurnStart.RemoveListener(m_ConfirmTurnStartToken);
  m_ConfirmTurnChangeToken = m_ConfirmTurnStartToken = 0;
  // The state is reset only if it still belongs to this dialog, so another window opened meanwhile
  // keeps its state.
  const int32_t now = state().GetChild().GetState();
  if (now == static_cast<int32_t>(State::Special) || now == static_cast<int32_t>(State::SpecialOpponent)) BackToWait();
}

void BattleUIPresenter::OnSpecialActive(bool isOpponent) {
  if (!InMainState()) return;
  // During a guided battle the special button works only when the guide allows it; a refused press
  // is logged and leaves no flag.
  if (!CanNavigation(NavigationTarget::Build(NavigationTargetType::UI,
                                             static_cast<int32_t>(NavigationTargetUIId::SpecialButton), 0, 0))) {
    Debug::LogWarning("ナビゲーションが違います");
    return;
  }
  flags.AddFlag(isOpponent ? Flag::OnSpecialOpponent : Flag::OnSpecial);
}

void BattleUIPresenter::OnSpecialUse(bool isOpponent) {
  if (isOpponent) {
    if (opponentPresenter) opponentPresenter->SetSpecialUsed(true);
    return;
  }
  // The Used flag records the player's own special only. For the opponent just the panel changes,
  // so the two must not be mixed up by the caller.
  specialFlags.AddFlag(SpecialFlag::Used);
  if (playerPresenter) playerPresenter->SetSpecialUsed(true);
}

void BattleUIPresenter::OnOpenCemetery(const BattleData& side) {
  if (!InMainState()) return;
  // Keeps a pointer to the caller's data, not a copy, so that side has to stay alive until the
  // window has been set up from it. It is stored before the flag, which leads to its use in a
  // later update.
  cemeteryBattleData = &side;
  flags.AddFlag(Flag::OnCemetery);
}

// Clears the way for a counter. The special confirm dialog, the help window and the card detail
// are not closed here.
void BattleUIPresenter::OnActiveCounter() {
  HudCloseAndForget(menuPresenter);
  HudCloseAndForget(rulePresenter);
  HudCloseAndForget(logPresenter);
  HudCloseAndForget(cemeteryPresenter);
  // Closing without an answer skips the onClose handlers that normally lead back to Wait, so the
  // state is put back here, but only if it belongs to one of the windows just closed.
  const int32_t now = state().GetChild().GetState();
  for (State s : {State::Log, State::Menu, State::Rule, State::Rule_First, State::Cemetery})
    if (now == static_cast<int32_t>(s)) BackToWait();
  CloseActiveSkill();
  CloseSpecialSelectPresenter(false);
}

// ---- taps on the field

bool BattleUIPresenter::CanNavigation(const NavigationTarget& source) const {
  // Without a guide everything is allowed; with one, it decides on each target.
  IBattleGuide* navigation = controller ? controller->commandViewManager : nullptr;
  return !navigation || navigation->CanNavigationCommand(source, nullptr);
}

// With a field manager the press is passed to it and nothing is closed here directly; closing the
// details is the fallback when there is none.
void BattleUIPresenter::PressField() {
  if (BattleFieldManager* field = controller ? controller->battleFieldManager : nullptr)
    field->OnPressField();
  else
    CloseDetails();
}

void BattleUIPresenter::OnSelectPermanent(IFieldObject* fieldObject) {
  if (!fieldObject) return;
  // Player objects have no detail, so the tap ends here with an error in the log.
  if (fieldObject->IsFieldType(FieldType::Player)) {
    Debug::LogError("Playerタップは未対応");
    return;
  }
  const int32_t uid = fieldObject->GetUID();
  if (!CanNavigation(NavigationTarget::Build(NavigationTargetType::Permanent, uid, 0, 0))) {
    Debug::LogWarning(Korvet::Format("ナビゲーションが違います type={0} id={1}", "Permanent", uid));
    return;
  }
  // Objects that are not permanents get no detail but still go on to the skill check below.
  if (IFieldObjectExtention::IsPermanent(*fieldObject)) {
    const auto type = fieldObject->IsOpponent() ? BattleCardDetailType::FieldEnemy : BattleCardDetailType::FieldYour;
    OpenCardDetail(BattleCardDetailViewModel::Build(BattleCardDetailModel::Build(type, *fieldObject), false), false);
  }
  std::shared_ptr<const FieldObject> record = fieldObject->GetFieldObject();
  // A unit without skills also closes the window of the unit tapped before, so it does not stay
  // next to the wrong detail, unless the guide refuses the close.
  if (record && record->Skills && !record->Skills->empty()) {
    OpenActiveSkill(*fieldObject);
  } else {
    Debug::Log(Korvet::Format("{0}はアクティブスキルを保持していません", fieldObject->GetName()));
    CloseActiveSkill();
  }
}

void BattleUIPresenter::OnSelectCard(const std::shared_ptr<BattleCardData>& card) {
  if (!card) return;
  // The detail opens before the guide is asked, and a refusal below is only logged. This differs
  // from OnSelectPermanent, where a refusal stops the tap.
  OpenCardDetail(BattleCardDetailViewModel::Build(
                     BattleCardDetailModel::Build(BattleCardDetailType::FieldYour, card->uid(), card), false),
                 false);
  // The tap may be what a tutorial tap step waits for.
  if (!CanNavigation(NavigationTarget::Build(NavigationTargetType::Card, card->uid(), 0, 0)))
    Debug::LogWarning(Korvet::Format("ナビゲーションが違います type={0} id={1}", "Card", card->uid()));
}

// Without force this works as a toggle. The first tap on the card with uid 7 opens its detail, a
// second tap finds the same uid and card id and only closes it, and a tap on uid 8 replaces it.
// With force the detail is reopened even for the same card.
void BattleUIPresenter::OpenCardDetail(std::shared_ptr<BattleCardDetailViewModel> detailModel, bool force) {
  if (HudChildUp(cardDetailPresenter)) {
    const BattleCardDetailModel* first = detailModel ? detailModel->First() : nullptr;
    // Must be worked out before the old detail is closed, because it asks that presenter which
    // card it shows. A missing model counts as a different card.
    const bool same = !force && first && cardDetailPresenter->IsCard(first->uid, first->CardId(), 0);
    HudCloseAndForget(cardDetailPresenter);
    if (same) return;
  }
  BattleUIView* v = view();
  auto* detail = CreateChildAt<BattleCardDetailPresenter>(UIType::Battle_CardDetailSimple, v ? &v->transform() : nullptr);
  if (!detail) return;
  cardDetailPresenter = detail;
  NodeRef<BattleUIPresenter> self(this);
  NodeRef<BattleCardDetailPresenter> made(detail);
  // Hooked up before Setup, so a close during Setup still clears the field. The comparison
  // protects a newer detail from the late close of the old one.
  detail->onClose().AddListener([self, made](UIAnswerPtr) {
    BattleUIPresenter* hud = self.get();
    if (hud && hud->cardDetailPresenter.get() == made.get()) hud->cardDetailPresenter.Reset();
  });
  detail->Setup(std::move(detailModel), controller ? controller->mapManager : nullptr);
}

void BattleUIPresenter::CloseCardDetail() { HudCloseAndForget(cardDetailPresenter); }

// The card detail closes in any case, the skill window only if the guide allows it.
void BattleUIPresenter::CloseDetails() {
  CloseCardDetail();
  CloseActiveSkill();
}

void BattleUIPresenter::OpenActiveSkill(IFieldObject& invoker) {
  if (HudChildUp(activeSkillPresenter)) {
    // A second tap on the same unit leaves its skill window open, although the same tap toggles
    // the card detail.
    if (activeSkillPresenter->IsInvoker(invoker)) return;
    HudCloseAndForget(activeSkillPresenter);
  }
  BattleUIView* v = view();
  auto* window =
      CreateChildAt<BattleActiveSkillPresenter>(UIType::Battle_ActiveSkill, v ? v->m_ActiveSkillViewAnchor.get() : nullptr);
  if (!window) return;
  activeSkillPresenter = window;
  NodeRef<BattleUIPresenter> self(this);
  NodeRef<BattleActiveSkillPresenter> made(window);
  window->onClose().AddListener([self, made](UIAnswerPtr) {
    BattleUIPresenter* hud = self.get();
    if (hud && hud->activeSkillPresenter.get() == made.get()) hud->activeSkillPresenter.Reset();
  });
  window->Setup(controller, invoker);
}

// The close for player input: a running guide may insist that the window stays open. Code that
// must get rid of the window in any case calls CloseActiveSkillWindow.
void BattleUIPresenter::CloseActiveSkill() {
  if (!activeSkillPresenter) return;
  const int32_t cancel = static_cast<int32_t>(NavigationTargetUIId::CancelActiveSkill);
  if (!CanNavigation(NavigationTarget::Build(NavigationTargetType::UI, cancel, 0, 0))) {
    Debug::LogWarning(Korvet::Format("ナビゲーションが違います id={0}", cancel));
    return;
  }
  CloseActiveSkillWindow();
}

void BattleUIPresenter::CloseActiveSkillWindow() { HudCloseAndForget(activeSkillPresenter); }

// ---- replays

void BattleUIPresenter::OpenReplayControll() {
  // A toggle for replays: it closes the panel when it is up and opens it otherwise. In other
  // battle types it does nothing, so the tap handlers can call it without a check.
  BattleStateController* flow = controller ? controller->stateController : nullptr;
  if (!flow || !flow->IsBattleType(std::vector<BattleConstDefines::BattleType>{BattleConstDefines::BattleType::Replay})) return;
  if (HudChildUp(replayControllPresenter)) {
    HudCloseAndForget(replayControllPresenter);
    return;
  }
  auto* panel = CreateChildAt<ReplayControllPresenter>(UIType::ReplayController, nullptr);
  if (!panel) return;
  replayControllPresenter = panel;
  panel->Setup(flow->IsOldVersion());
}

void BattleUIPresenter::OnChangeReplayControll(int32_t eventType) {
  BattleUIView* v = view();
  if (!v) return;
  const auto type = static_cast<ReplayControllEventType>(eventType);
  if (HudChildUp(replayControllToast)) {
    // The toast for this type is already showing, so it is not restarted. One for another type is
    // force closed before the new one is made.
    if (replayControllToast->eventType == type) return;
    HudCloseAndForget(replayControllToast, true);
  }
  auto* toast = CreateChildAt<ReplayControllToastPresenter>(UIType::ReplayControllToast, &v->transform());
  if (!toast) return;
  replayControllToast = toast;
  toast->Setup(type);
}

// ---- turns and overlays

void BattleUIPresenter::SetTurnChange(int64_t timestamp) {
  // The timestamp is the end of the turn and goes to the timer unchanged, while the gauge gets the
  // time left. With an end of 1060 and a clock of 1000 the gauge gets 60; if the call comes late,
  // at 1065, the difference of -5 is raised to 1.
  if (timerPresenter) {
    timerPresenter->SetPosType(BattleTimerPresenter::PosType::Turn);
    timerPresenter->SetTimer(timestamp, true);
    timerPresenter->ShowTimer(true, false);
  }
  // The gauge divides by the turn's length; the server sends the turn's end, so the length is what is left of
  // it now (at least a second, so the gauge never divides by zero or by a Unix time).
  if (BattlePlayerOpponentTimer* gauge = opponentPresenter ? opponentPresenter->opponentTimerGuage.get() : nullptr)
    gauge->SetTime(std::max<int64_t>(1, timestamp - TimeData::NowTimestamp()));
  // Fired last, so listeners such as the special confirm dialog run after the timer and gauge have
  // been updated.
  m_OnTurnChange.Invoke();
}

void BattleUIPresenter::SetTurnStart(bool isActive, int32_t turnCount) {
  m_OnTurnStart.Invoke();
  // The listeners above run on every turn start, but the turn end button is enabled only for an
  // active turn with a count above 0. This method does not disable it.
  if (turnCount > 0 && isActive && playerPresenter) playerPresenter->SetTurnEndButton(true);
}

void BattleUIPresenter::SetTurnEnd() {
  if (timerPresenter) {
    timerPresenter->SetTimer(0, false);
    timerPresenter->ShowTimer(false, false);
  }
  if (BattlePlayerOpponentTimer* gauge = opponentPresenter ? opponentPresenter->opponentTimerGuage.get() : nullptr)
    gauge->SetShow(false);
  // Besides other listeners, this ends a pending special request by clearing its flag.
  m_OnTurnEnd.Invoke();
}

void BattleUIPresenter::OpenTurnChange(bool isOpponent, int32_t turn) {
  // A banner that is still running is cut off, so IsTurnChangeEnd afterwards speaks of the new one
  // only.
  HudCloseAndForget(turnChangePresenter, true);
  BattleUIView* v = view();
  auto* banner =
      CreateChildAt<BattleTurnChangePresenter>(UIType::Battle_TurnChange, v ? v->m_TurnChangeAnchor.get() : nullptr);
  if (!banner) return;
  turnChangePresenter = banner;
  banner->Setup(isOpponent, turn);
}

// Meant for polling. It is also true when no banner was opened or its creation failed, so a caller
// waiting on it does not hang. The reference to a killed banner is dropped on the way.
bool BattleUIPresenter::IsTurnChangeEnd() const {
  if (HudChildUp(turnChangePresenter)) return false;
  turnChangePresenter.Reset();
  return true;
}

void BattleUIPresenter::OpenDeckOut(bool isOpponent) {
  HudCloseAndForget(deckOutPresenter, true);
  BattleUIView* v = view();
  // Uses the same anchor as the turn change banner.
  auto* deckOut = CreateChildAt<BattleDeckOutPresenter>(UIType::Battle_DeckOut, v ? v->m_TurnChangeAnchor.get() : nullptr);
  if (!deckOut) return;
  deckOutPresenter = deckOut;
  deckOut->Setup(isOpponent);
}

bool BattleUIPresenter::IsDeckOutEnd() const {
  if (HudChildUp(deckOutPresenter)) return false;
  deckOutPresenter.Reset();
  return true;
}

// Unlike the other overlays the result screen is made with Create and not CreateChild, so it is
// not a child of this HUD. If it cannot be made, the method returns before Setup takes over
// onClose, and IsWinLoseEnd answers true at once.
void BattleUIPresenter::OpenWinLose(bool isWin, bool isPuzzleStage, std::function<void()> onClose) {
  HudCloseAndForget(winLosePresenter, true);
  VM* v = vm();
  UIController* screens = v ? v->uiController.get() : nullptr;
  IUIPresenter* made = nullptr;
  try {
    made = screens ? screens->Create(UIType::Battle_WinLose) : nullptr;
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
  auto* result = dynamic_cast<BattleWinLosePresenter*>(made);
  if (!result) {
    if (made) made->Close(true);
    return;
  }
  winLosePresenter = result;
  result->Setup(isWin, isPuzzleStage, std::move(onClose));
}

bool BattleUIPresenter::IsWinLoseEnd() const {
  if (HudChildUp(winLosePresenter)) return false;
  winLosePresenter.Reset();
  return true;
}

void BattleUIPresenter::WaitOpponent() { flags.AddFlag(Flag::WaitOpponent); }

IUIPresenter* BattleUIPresenter::CreateSpecialSelectPresenter(const std::vector<int32_t>& specialIds) {
  // An open dialog is returned as it is and the new ids are ignored. To show other ids, call
  // CloseSpecialSelectPresenter first.
  if (HudChildUp(specialSelectPresenter)) return specialSelectPresenter.get();
  BattleUIView* v = view();
  auto* dialog = CreateChildAt<BattleSpecialSelectPresenter>(UIType::Battle_SpecialSelect,
                                                             v ? v->m_SpecialSelectAnchor.get() : nullptr);
  if (!dialog) return nullptr;
  specialSelectPresenter = dialog;
  dialog->Setup(controller, specialIds);
  return dialog;
}

void BattleUIPresenter::CloseSpecialSelectPresenter(bool force) { HudCloseAndForget(specialSelectPresenter, force); }

// The list has six fixed places, with null for each screen that is not up, so every entry has to
// be tested. Rule, help, card detail, active skill and special confirm are not in it, and
// HasActivePresenter therefore does not see them.
std::vector<IUIPresenter*> BattleUIPresenter::battleUIPresenters() const {
  auto up = [](const auto& child) -> IUIPresenter* { return HudChildUp(child) ? child.get() : nullptr; };
  return {up(specialSelectPresenter), up(logPresenter),        up(menuPresenter),
          up(cemeteryPresenter),      up(turnChangePresenter), up(waitOpponentPresenter)};
}

bool BattleUIPresenter::HasActivePresenter() const {
  for (IUIPresenter* child : battleUIPresenters())
    if (child) return true;
  return false;
}

void BattleUIPresenter::RequestToast(const std::string& title, const std::string& message) {
  // A toast that cannot be built or started is logged and lost; the exception does not reach the
  // caller.
  try {
    StartSubState(ToastData::Build(ToastType::CommonFailed, title, message)->SubState(*this));
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void BattleUIPresenter::SetViewAlpha(float alpha) {
  if (BattleUIView* v = view())
    if (eng::ui::CanvasGroup* group = v->BaseCanvasGroup()) group->alpha = alpha;
}

// Also serves as the null check for the controller, which OnPressBattleUI relies on.
bool BattleUIPresenter::InMainState() const {
  return controller && controller->stateController && controller->stateController->IsMain();
}

int32_t BattleUIPresenter::WeekEndChallengeId() const {
  VM* v = vm();
  std::shared_ptr<BattleMatchCache> match = v && v->cache ? v->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
  // 0 stands for no challenge and is also the answer when the VM, its cache or the match entry is
  // missing.
  return match ? match->mWecId : 0;
}

// Ties the UI types to their presenter classes and then registers the view layouts. It has to run
// before the first of these screens is created, since CreateChildAt asks for them by type.
void RegisterBattleScreens() {
  UIPresenterFactory::Register<BattleUIPresenter>(UIType::Battle_UI);
  UIPresenterFactory::Register<BattleLogPresenter>(UIType::Battle_Log);
  UIPresenterFactory::Register<BattleMenuPresenter>(UIType::Battle_Menu);
  UIPresenterFactory::Register<BattleCemeteryPresenter>(UIType::Battle_Cemetery);
  UIPresenterFactory::Register<BattleFieldPresenter>(UIType::Battle_Field);
  UIPresenterFactory::Register<BattleActiveSkillPresenter>(UIType::Battle_ActiveSkill);
  UIPresenterFactory::Register<BattleSelectTargetPresenter>(UIType::Battle_SelectTarget);
  UIPresenterFactory::Register<BattleSelectCounterPresenter>(UIType::Battle_SelectCounter);
  UIPresenterFactory::Register<BattleCardDetailPresenter>(UIType::Battle_CardDetailSimple);
  UIPresenterFactory::Register<BattleSpecialSelectPresenter>(UIType::Battle_SpecialSelect);
  UIPresenterFactory::Register<BattleSpecialActiveConfirmPresenter>(UIType::Battle_SpecialActiveConfirm);
  UIPresenterFactory::Register<BattleDamagePresenter>(UIType::Battle_Damage);
  UIPresenterFactory::Register<BattleHelpPresenter>(UIType::Battle_Help);
  UIPresenterFactory::Register<BattleHandPresenter>(UIType::Battle_Hand);
  UIPresenterFactory::Register<BattlePlayerPresenter>(UIType::Battle_Player);
  UIPresenterFactory::Register<BattleTimerPresenter>(UIType::Battle_Timer);
  UIPresenterFactory::Register<BattleMulliganPresenter>(UIType::Battle_Mulligan);
  UIPresenterFactory::Register<BattlePickFromDeckPresenter>(UIType::Battle_PickFromDeck);
  UIPresenterFactory::Register<BattlePickFromHandPresenter>(UIType::Battle_PickFromHand);
  UIPresenterFactory::Register<BattleSelectCardPresenter>(UIType::Battle_SelectCard);
  // The two replay screens may have been registered elsewhere already; an existing entry is kept.
  if (!UIPresenterFactory::Has(UIType::ReplayController))
    UIPresenterFactory::Register<ReplayControllPresenter>(UIType::ReplayController);
  if (!UIPresenterFactory::Has(UIType::ReplayControllToast))
    UIPresenterFactory::Register<ReplayControllToastPresenter>(UIType::ReplayControllToast);
  RegisterBattleOverlayScreens();
  BattleHost().RegisterScreens();
  // The layouts need the registry of a running engine. Without one the presenter classes above are
  // still registered and only the layouts are left out.
  if (!eng::Engine::HasCurrent()) return;
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  RegisterBattleUILayout(registry);
  RegisterBattleFieldLayout(registry);
  RegisterBattleHelpLayout(registry);
  RegisterBattleHandLayouts(registry);
  RegisterBattlePlayerLayouts(registry);
  RegisterBattleTimerLayout(registry);
  RegisterBattleCardLayouts(registry);
  RegisterBattleOverlayLayouts(registry);
  RegisterBattleCardDetailLayouts(registry);
  RegisterBattleCemeteryLayouts(registry);
  RegisterBattleLogLayouts(registry);
  RegisterBattleMenuLayouts(registry);
  RegisterBattleCardChoiceLayouts(registry);
  RegisterBattleActiveSkillLayouts(registry);
  RegisterBattleSelectTargetLayouts(registry);
  RegisterBattleSelectCounterLayouts(registry);
  RegisterBattleSpecialSelectLayouts(registry);
  RegisterBattleSpecialActiveConfirmLayouts(registry);
  RegisterBattleDamageLayouts(registry);
  layouts::RegisterBattleCutInVSLayout(registry);
  RegisterPendingLayouts(registry);
}

}  // namespace Vantor
