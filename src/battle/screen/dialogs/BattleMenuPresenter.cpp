/*
 * Runs the battle's pause menu, from its layout for each battle type to the effect of each button.
 * The view turns a button press into an action, and the presenter records that action as a flag.
 * While the select state is Wait, the update takes one flag and moves to the matching state, whose
 * entry opens a dialog or a screen, sends a request, or ends the menu. Dialogs and front screens
 * lead back to Wait through BackToWait, which acts only if the menu is still in the state that
 * opened them.
 */
#include "battle/screen/dialogs/BattleMenuPresenter.h"

#include <memory>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleHost.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleTypeSettingUtility.h"
#include "battle/screen/BattleMenuPlayerDetail.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/hud/BattleHelpPresenter.h"
#include "battle/screen/hud/BattleStageRuleView.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "sequence/SequenceChange.h"
#include "sequence/SequenceManager.h"
#include "platform/engine/core/Time.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIController.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/DelayExecuter.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

using UIEvent::BattleMenuAction;

namespace {

// Body of the requests that carry nothing but their handler ID, the sync and the retire request.
const std::vector<uint8_t> kBattleMenuEmptyBody;

// An unset reference is skipped, so a layout may leave out a part without each caller checking for
// it.
void ShowMenuPart(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.get()) o->SetActive(active);
}

// Same for a component: it switches the whole scene object the component sits on.
template <class Part>
void ShowMenuComponent(const eng::Ref<Part>& part, bool active) {
  if (Part* p = part.get()) p->sceneObject().SetActive(active);
}

// Null without a VM or a cache; callers then fall back to an unknown battle type or to defaults.
std::shared_ptr<BattleMatchCache> MenuBattleMatch(VM* vm) {
  return vm && vm->cache ? vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
}

// The pointer is not owned; callers use it at once and don't keep it.
BattleMessageManager* MenuBattleConnection(VM* vm) { return vm ? vm->battleMessageManager().get() : nullptr; }

}  // namespace

// ---- view

void BattleMenuView::Setup(BattleController* battleController, const BattleData* yourData,
                           const BattleData* opponentData) {
  // The common base of the menu variants. It shows both player blocks and hides the reconnection
  // and replay buttons; the rule blocks, the retry button, Retire and Setting are left as they
  // are. The variants call it first and then change single parts, since calling it last would undo
  // their changes to the player blocks and the replay button.
  controller = battleController;
  const BattleDataManager* data = battleController ? battleController->battleDataManager : nullptr;
  if (data) {
    if (BattleMenuPlayerDetail* own = yourDetail.get(); own && yourData) own->Setup(this, *yourData, *data);
    if (BattleMenuPlayerDetail* other = opponentDetail.get(); other && opponentData) other->Setup(this, *opponentData, *data);
  }
  ShowMenuPart(m_PlayerAnchor, true);
  ShowMenuPart(m_opponentAnchor, true);
  ShowMenuPart(m_ReconnectionObj, false);
  ShowMenuPart(m_CancelReplayObj, false);
}

void BattleMenuView::SetupStoryMenu(BattleController* battleController, const BattleData* yourData,
                                    const BattleData* opponentData, const BattleStageRuleViewModel* ruleModel) {
  Setup(battleController, yourData, opponentData);
  BattleStageRuleView* rules = m_StageRuleView.get();
  // Without a rules block the opponent's block stays visible, so the place is not left empty.
  if (!rules) return;
  if (ruleModel) rules->Setup(*ruleModel);
  rules->sceneObject().SetActive(ruleModel != nullptr);
  // The rules block sits where the opponent's block is, so one of the two is shown: with a rule
  // model the rules, without one the opponent.
  ShowMenuPart(m_opponentAnchor, ruleModel == nullptr);
}

void BattleMenuView::SetupPuzzleMenu(BattleController* battleController, const BattleData* yourData,
                                     const BattleData* opponentData, const BattleStageRuleViewModel* ruleModel) {
  Setup(battleController, yourData, opponentData);
  ShowMenuComponent(m_RetryPuzzleButton, true);
  // A puzzle hides the player's own block whether or not there are rules to show.
  ShowMenuPart(m_PlayerAnchor, false);
  BattleStageRuleView* rules = m_PuzzleRuleView.get();
  if (rules && ruleModel) rules->Setup(*ruleModel);
  if (rules) rules->sceneObject().SetActive(ruleModel != nullptr);
  ShowMenuPart(m_opponentAnchor, ruleModel == nullptr);
}

void BattleMenuView::SetupReplayMenu(BattleController* battleController, const BattleData* yourData,
                                     const BattleData* opponentData) {
  Setup(battleController, yourData, opponentData);
  ShowMenuPart(m_SettingObj, false);
  // The cancel button lies at the same position as Retire, so Retire has to be hidden before it
  // can take its place.
  ShowMenuPart(m_RetireObj, false);
  ShowMenuPart(m_CancelReplayObj, true);
}

void BattleMenuView::OnPressRetire() {
  Debug::Log("OnPressRetire");
  m_OnPressBattleMenu.Invoke(BattleMenuAction::Retire);
}

void BattleMenuView::OnPressSetting() {
  Debug::Log("OnPressSetting");
  m_OnPressBattleMenu.Invoke(BattleMenuAction::Setting);
}

void BattleMenuView::OnPressReturnBattle() {
  Debug::Log("OnPressReturnBattle");
  m_OnPressBattleMenu.Invoke(BattleMenuAction::ReturnBattle);
}

void BattleMenuView::OnPressHelp() {
  Debug::Log("OnPressHelp");
  // Help goes out through an event of its own; the presenter binds both events to the same
  // handler, so it ends up as a flag like the others.
  m_OnPressIBattleMenu.Invoke(BattleMenuAction::Help);
}

void BattleMenuView::OnPressRetry() {
  Debug::Log("OnPressRetry");
  m_OnPressBattleMenu.Invoke(BattleMenuAction::Retry);
}

void BattleMenuView::OnPressReconnection() {
  Debug::Log("OnPressReconnection");
  m_OnPressBattleMenu.Invoke(BattleMenuAction::Reconnection);
  // Locked after the press is reported, so the request can't be repeated at will; the delayed call
  // below unlocks it after kReconnectionLockSeconds. That call holds a weak reference because the
  // view may be gone by then.
  if (CommonButtonViewItem* button = m_ReconnectionButton.get()) button->SetInteractable(false);
  eng::Ref<BattleMenuView> self(this);
  SetReconnectionButtonLock(MakeNode<DelayExecuter>(*this, [self] {
    if (BattleMenuView* v = self.get())
      if (CommonButtonViewItem* button = v->m_ReconnectionButton.get()) button->SetInteractable(true);
  }, kReconnectionLockSeconds));
}

void BattleMenuView::OnPressCancelReplay() {
  Debug::Log("OnPressCancel");
  m_OnPressBattleMenu.Invoke(BattleMenuAction::CancelReplay);
}

void BattleMenuView::SetReconnectionButtonLock(NodeRef<DelayExecuter> lock) {
  if (DelayExecuter* pending = m_ReconnectionButtonLock->get(); pending && !pending->IsKilled()) pending->Kill();
  m_ReconnectionButtonLock = std::move(lock);
}

// ---- presenter

void BattleMenuPresenter::Setup(BattleController* battleController, const BattleData* yourData,
                                const BattleData* opponentData) {
  // Holds the start time until ConfirmRetire replaces it with the time passed since.
  battleTimer = eng::Time::realtimeSinceStartup();
  // These pointers are not owned. They are set before the load because OnLoaded passes them to the
  // view, and the two data pointers are read again when the player retires, so they must stay
  // valid as long as the menu.
  playerData = yourData;
  this->opponentData = opponentData;
  controller = battleController;
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleMenuView::kViewAsset));
  Open(false);
}

void BattleMenuPresenter::OnLoaded(BattleMenuView& view) {
  std::shared_ptr<BattleMatchCache> match = MenuBattleMatch(vm());
  using Type = BattleConstDefines::BattleType;
  // Without a cached match the type is Unknown and the plain menu is built. The branches below can
  // therefore use match without a check: their types can only come from an existing one.
  const Type type = match ? match->battleType : Type::Unknown;
  if (type == Type::Story || type == Type::EventStory) {
    // The rules live on the stack, so the view may read them only during the setup call.
    const BattleStageRuleViewModel rules = BattleStageRuleViewModel::Build(match->stageBattleId, match->eventId);
    view.SetupStoryMenu(controller, playerData, opponentData, &rules);
  } else if (type == Type::Puzzle) {
    const BattleStageRuleViewModel rules = BattleStageRuleViewModel::BuildForPuzzle(match->puzzleId);
    view.SetupPuzzleMenu(controller, playerData, opponentData, &rules);
  } else if (type == Type::Replay) {
    view.SetupReplayMenu(controller, playerData, opponentData);
  } else {
    view.Setup(controller, playerData, opponentData);
  }
  NodeRef<BattleMenuPresenter> self(this);
  // One weak handler serves both events; it does nothing once the presenter is gone.
  auto press = eng::WeakForward(self, &BattleMenuPresenter::OnPressBattleMenu);
  view.onPressBattleMenu().AddListener(press);
  view.onPressIBattleMenu().AddListener(press);
}

// Only records the press. Nothing is opened here, so a press made while another state is active
// does not interrupt it; UpdateWait looks at the flags when the menu is waiting.
void BattleMenuPresenter::OnPressBattleMenu(BattleMenuAction action) {
  Debug::Log(Korvet::Format("Action:{0}", action));
  switch (action) {
    case BattleMenuAction::Retire:
      return flags.AddFlag(Flag::OnRetire);
    case BattleMenuAction::Setting:
      return flags.AddFlag(Flag::OnSetting);
    case BattleMenuAction::ReturnBattle:
      return flags.AddFlag(Flag::OnReturnBattle);
    case BattleMenuAction::Help:
      return flags.AddFlag(Flag::OnHelp);
    case BattleMenuAction::Retry:
      return flags.AddFlag(Flag::OnRetry);
    case BattleMenuAction::Reconnection:
      return flags.AddFlag(Flag::OnReconnection);
    case BattleMenuAction::CancelReplay:
      return flags.AddFlag(Flag::OnCancelReplay);
  }
}

void BattleMenuPresenter::OnUpdateSelect(SubState& state) {
  const int32_t current = state.GetState();
  if (current == static_cast<int32_t>(State::Wait)) return UpdateWait(state);
  // The comparison relies on the enum order: a new action state has to lie between Retire and
  // CancelReplay, or it would never be entered.
  if (current < static_cast<int32_t>(State::Retire) || current > static_cast<int32_t>(State::CancelReplay)) return;
  // Acts on entry alone; without this check an open dialog would be opened again on every update.
  if (state.IsOnEnter()) EnterState(static_cast<State>(current), state);
}

void BattleMenuPresenter::UpdateWait(SubState& state) {
  static constexpr std::pair<Flag, State> kOrder[] = {
      {Flag::OnRetire, State::Retire},           {Flag::OnSetting, State::Setting},
      {Flag::OnReturnBattle, State::ReturnBattle}, {Flag::OnHelp, State::Help},
      {Flag::OnRetry, State::Retry},             {Flag::OnReconnection, State::Reconnection},
      {Flag::OnCancelReplay, State::CancelReplay},
  };
  // Array order is priority. With Retire and Help both flagged, Retire is taken and the loop
  // returns before Help is tested, so one update starts at most one action.
  for (const auto& [flag, next] : kOrder) {
    if (!flags.OneTimeFlag(flag)) continue;
    state.SetState(static_cast<int32_t>(next), false);
    return;
  }
}

void BattleMenuPresenter::EnterState(State entered, SubState& select) {
  VM* v = vm();
  switch (entered) {
    case State::Wait:
      return;
    // Story battles differ in the message alone; title, button and the way the answer is handled
    // are the same.
    case State::Retire: {
      std::shared_ptr<BattleMatchCache> match = MenuBattleMatch(v);
      // Without a cached request, or for a type without a setting, the plain text.
      const bool story = match && BattleTypeSettingUtility::GetSetting(match->battleType).isStory;
      return OpenDialog(State::Retire, "Battle_MenuRetireTitle",
                        story ? "Battle_MenuRetire_MainStory" : "Battle_MenuRetire_Main", "Battle_MenuRetire_Yes");
    }
    case State::Setting:
      BattleHost().SetupBattleConfig(OpenFrontScreen(State::Setting, UIType::Battle_Config),
                                     v ? v->playerLocalData : nullptr);
      return;
    // Reached by the return button and also at the end of ConfirmRetire.
    case State::ReturnBattle:
      // The default answer tells the HUD that the menu closed.
      return Close(UIAnswerPtr(), false);
    case State::Help:
      // If the screen could not be opened, the cast of null gives null and Setup is skipped;
      // OpenFrontScreen has already gone back to Wait.
      if (auto* help = dynamic_cast<BattleHelpPresenter*>(OpenFrontScreen(State::Help, UIType::Battle_Help)))
        help->Setup();
      return;
    case State::Retry:
      return OpenDialog(State::Retry, "Battle_MenuRetryTitle", "Battle_MenuRetry_Main", "Battle_MenuRetry_Yes");
    case State::Reconnection:
      if (BattleMessageManager* connection = MenuBattleConnection(v))
        connection->SendSystem(RequestMessage::Create(MessageHandlerID::SyncError), kBattleMenuEmptyBody);
      // Waits for no reply: the menu is usable again at once, and even without a connection it
      // does not get stuck in this state.
      return select.SetState(static_cast<int32_t>(State::Wait), false);
    case State::CancelReplay:
      ChangeSequenceWithItsEffect(v, SequenceType::Replay, true);
      // Ends the select state instead of returning to Wait, because the sequence change leaves
      // this screen.
      return select.Term();
  }
}

// Takes text keys, not finished texts, and ties the dialog to the state that opened it. Both
// listeners hold the menu weakly and also check IsKilled, since the dialog can outlast it.
void BattleMenuPresenter::OpenDialog(State state, const char* title, const char* message, const char* yes) {
  VM* v = vm();
  NodeRef<BattleMenuPresenter> self(this);
  auto model = SystemDialogViewModel::BuildYesNoNegative(UI::T::_(title), UI::T::_(message), UI::T::_(yes),
                                                         UI::T::_("Common_Cancel"))
                   ->CloseListener([self, state](const UIAnswerPtr& answer) {
                     if (BattleMenuPresenter* menu = self.get(); menu && !menu->IsKilled()) menu->OnDialogAnswer(state, answer);
                   });
  SystemDialogPresenter* dialog = v ? model->Presenter(*v) : nullptr;
  // With no dialog there would be no listener to leave the state, so it is left here.
  if (!dialog) return BackToWait(state);
  // A dialog that goes without an answer of its own (closed by someone else) leaves the menu waiting again.
  dialog->onKill().AddListener([self, state](UIAnswerPtr) {
    if (BattleMenuPresenter* menu = self.get(); menu && !menu->IsKilled()) menu->BackToWait(state);
  });
}

// Ignores an answer that comes when the menu has already left the state that asked. Only Select01
// confirms; a null answer, one of another kind or any other button fails the test and leads back
// to Wait.
void BattleMenuPresenter::OnDialogAnswer(State state, const UIAnswerPtr& answer) {
  SubState* select = selectState();
  if (!select || !select->IsState(static_cast<int32_t>(state))) return;
  auto choice = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(answer);
  if (!choice || choice->answerType != UIAnswer::SystemDialog::AnswerType::Select01) return BackToWait(state);
  if (state == State::Retire) return ConfirmRetire();
  if (state == State::Retry) return ConfirmRetry();
}

void BattleMenuPresenter::ConfirmRetire() {
  // Turns the start time into a duration: set up at 100 s and confirmed at 130 s gives 30. This
  // works once per Setup, which holds because the menu moves on to ReturnBattle and closes.
  battleTimer = eng::Time::realtimeSinceStartup() - battleTimer;
  // A missing side is reported with ID 0.
  const int64_t own = playerData ? playerData->GetPlayerID() : 0;
  const int64_t opponent = opponentData ? opponentData->GetPlayerID() : 0;
  BattleHost().ReportSurrender(own, opponent, static_cast<double>(battleTimer));
  if (BattleMessageManager* connection = MenuBattleConnection(vm()))
    connection->Send(RequestMessage::Create(MessageHandlerID::BattleRetire), kBattleMenuEmptyBody);
  // The menu closes whether or not there was a connection to send the retirement. When the dialog
  // is killed afterwards, BackToWait finds a state other than Retire and leaves it alone.
  if (SubState* select = selectState()) select->SetState(static_cast<int32_t>(State::ReturnBattle), false);
}

void BattleMenuPresenter::ConfirmRetry() {
  VM* v = vm();
  if (BattleMessageManager* connection = MenuBattleConnection(v)) connection->ExitGame();
  std::shared_ptr<BattleMatchCache> current = MenuBattleMatch(v);
  // A fresh entry that takes over just the battle type and the puzzle; everything else starts at
  // its default, so nothing else of the finished match carries over.
  auto retry = std::make_shared<BattleMatchCache>();
  if (current) {
    retry->battleType = current->battleType;
    retry->puzzleId = current->puzzleId;
  }
  // Stored before the sequence change, so whatever reads the match during the change finds the new
  // entry.
  if (v && v->cache) v->cache->Set(CacheKey::BattleMatch, retry);
  if (SequenceManager* sequence = v ? v->sequence.get() : nullptr)
    sequence->ChangeSequence(SequenceType::BattleMatch,
                             BattleTypeSettingUtility::GetSetting(retry->battleType).screenEffectType, false);
  // Inert from now on: the sequence change removes the menu with the battle screen.
  if (SubState* select = selectState()) select->Term();
}

// Opens a screen in front of the menu and returns it for further setup, or null after going back
// to Wait. Under a HUD the screen becomes the HUD's child at its front anchor; otherwise the menu
// itself is the parent.
IUIPresenter* BattleMenuPresenter::OpenFrontScreen(State state, UIType type) {
  VM* v = vm();
  UIController* screens = v ? v->uiController.get() : nullptr;
  auto* hud = dynamic_cast<BattleUIPresenter*>(parent());
  IUIPresenter* made = nullptr;
  if (screens) {
    // A screen that throws while being made is logged and treated like one that was not made, so
    // the battle goes on.
    try {
      made = hud ? screens->CreateChild(static_cast<IUIPresenter&>(*hud), type, hud->uiFrontAnchor)
                 : screens->CreateChild(static_cast<IUIPresenter&>(*this), type, nullptr);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  if (!made) {
    BackToWait(state);
    return nullptr;
  }
  NodeRef<BattleMenuPresenter> self(this);
  auto back = [self, state](UIAnswerPtr) {
    if (BattleMenuPresenter* menu = self.get(); menu && !menu->IsKilled()) menu->BackToWait(state);
  };
  // Bound to both events because a screen may be killed without being closed first. If both fire,
  // the second finds the menu already waiting and changes nothing.
  made->onClose().AddListener(back);
  made->onKill().AddListener(back);
  return made;
}

// The check on `from` lets several listeners call this in any order: a late call from a dialog or
// screen can't pull the menu out of a state it has since moved to.
void BattleMenuPresenter::BackToWait(State from) {
  SubState* select = selectState();
  if (select && select->IsState(static_cast<int32_t>(from))) select->SetState(static_cast<int32_t>(State::Wait), false);
}

}  // namespace Vantor
