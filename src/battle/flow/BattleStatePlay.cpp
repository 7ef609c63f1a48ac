/*
 * Plays the messages of a running battle one at a time. MessageDequeue takes the next one, the
 * kind of server call picks the state that handles it, and that state does its own entry work.
 * Most states then call ReadActions on each update, which leads to MessageState: it parses the
 * message's action texts in order and plays each through the card action manager or the battle
 * director. battleMessage holds all progress, and its subState marks where the reader stands. When
 * the texts run out, MessageState applies the final sync and deletions, releases the message and
 * goes back to MessageDequeue, so two messages do not overlap.
 */
#include "battle/flow/BattleStatePlay.h"

#include <exception>
#include <span>
#include <utility>
#include <variant>

#include "assets/SoundManager.h"
#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/BattleDirector.h"
#include "battle/flow/BattleBodyReader.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleHost.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleSelectManager.h"
#include "battle/flow/BattleStatusCode.h"
#include "battle/rules/BattleActionShareController.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleConstDefines.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleJson.h"
#include "battle/rules/IFieldBuffOwner.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/SelectTargetUtility.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattleLogManager.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/tutorial/BattleGuide.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/screen/UIType.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

using BattleType = BattleConstDefines::BattleType;
using CommandType = BattleDirector::CommandType;

// The weekend and puzzle overlays wait this long at the first turn start.
constexpr float kOverlayDelay = 1.2f;

// The body of the StorySkip request that UpdateStageEvent sends; that request carries no data
// beyond its handler ID.
const std::vector<uint8_t> kEmptyStoryBody;

// Can be null, so callers test it and then go on without master records, with null cards in the
// log or no scenario.
std::shared_ptr<MasterData::MasterDataSet> PlayMaster() { return MasterDataManager::MasterDataSet(); }

// The highest argument position each call's state reads; the call must carry it.
std::optional<size_t> RequiredArgument(SvCallID id) {
  // TakeMessage tests this position before it chooses a state. TurnStart reads positions 0, 1 and
  // 2, so it asks for 2; the calls listed with 0 read just their first argument. A call without an
  // entry here goes through untested, so a state that starts to dereference an argument needs its
  // call added.
  switch (id) {
    case SvCallID::TurnStart:
      return 2;
    case SvCallID::Play:
    case SvCallID::SyncCountDown:
    case SvCallID::StageEvent:
    case SvCallID::BattleEnd:
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace

// ---- BattleMessage

BattleStatePlay::BattleMessage::BattleMessage(MessageHandlerID handlerId, BattleMessageData data)
    : handlerID(handlerId), messageData(std::move(data)) {
  Fill();
}

// A response without a body is reported with the same exception type as data that ends too early,
// so a caller has one kind of failure to catch. Fill runs last because it reads the deserialized
// data.
BattleStatePlay::BattleMessage::BattleMessage(const ResponseMessage& response)
    : handlerID(static_cast<MessageHandlerID>(response.HandlerID)) {
  if (!response.Body)
    throw MessagePack::SerializationError(MessagePack::SerializationError::Kind::EndOfInput, "no body");
  messageData = BattleBodyReader::Deserialize<BattleMessageData>(std::span<const uint8_t>(*response.Body));
  Fill();
}

// Logs the message head and copies its action texts, in their order, into messageQueue; null
// entries are left out. The texts stay in messageData as well, because StatusCodeMessage reads
// them there as summon errors when the status is not a success.
void BattleStatePlay::BattleMessage::Fill() {
  Debug::Log(Korvet::Format("## handlerID = {0}", handlerID));
  Debug::Log(Korvet::Format("   StatusCode = {0}", messageData->StatusCode));
  Debug::Log(Korvet::Format("   MessageSeq = {0}", messageData->MessageSeq));
  Debug::Log(Korvet::Format("   SvCall.CallId = {0}", GetSvCallID()));
  if (!messageData->Messages) return;
  for (const std::optional<std::string>& text : *messageData->Messages)
    if (text) messageQueue.push_back(*text);
}

// The outer "r" is an object and the inner "r" is the reason text. For example
// {"r":{"u":17,"r":"full"}} gives uid 17 and reason "full". A reason that is absent or not a
// string leaves the field at its default, while the uid is needed to find the card.
BattleStatePlay::SummonError BattleStatePlay::ReadSummonError(std::string_view text) {
  const BattleJsonValue json = BattleJson::Parse(text);
  const BattleJsonReader root(json, "SummonError");
  const BattleJsonReader result(root.Value("r"), "SummonError");
  SummonError error;
  error.uid = result.Int("u");
  if (const BattleJsonValue* reason = result.Find("r"); reason && reason->is_string())
    error.reason = reason->get<std::string>();
  return error;
}

// ---- the play state

BattleStatePlay::BattleStatePlay(IBehaviour* parent, BattleController* battleController)
    : NUIBehaviour(parent, parent ? parent->refTransform() : nullptr),
      controller(battleController) {
  // Without a controller these pointers keep their defaults; the methods below test each of them
  // before use, and so must new code.
  if (controller) {
    battleDataManager = controller->battleDataManager;
    cardActionManager = controller->cardActionManager;
    fieldManager = controller->battleFieldManager;
    commandViewManager = controller->commandViewManager;
  }
  // The match cache tells the battle type. When it is missing, IsBattleType answers false for
  // every type, so replay, puzzle and weekend handling stay off.
  if (VM* v = vm(); v && v->cache) m_BattleMatchCache = v->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
}

BattleStatePlay::~BattleStatePlay() = default;

void BattleStatePlay::Setup() { SetState(State::MessageDequeue, true); }

// True just while a command view is on screen; the state alone is not enough, as it is also
// entered by a message whose commands could not be read.
bool BattleStatePlay::IsViewUI() {
  return state().IsState(static_cast<int32_t>(State::ViewUI)) && commandViewManager && commandViewManager->IsView();
}

// In Play the child state holds the ID of the action being played and 0 between actions, so Play
// counts as busy only with a nonzero child. The two waiting states are idle, and every other state
// counts as busy for as long as it lasts.
bool BattleStatePlay::IsPlayingAction() {
  switch (static_cast<State>(state().GetState())) {
    case State::Play:
      return state().GetChild().GetState() != 0;
    case State::MessageDequeue:
    case State::ViewUI:
      return false;
    default:
      return true;
  }
}

// Runs when a message is taken, before its actions play, while the field is synced after them in
// SyncAndDelete. The Draw action depends on this order: it looks up a discarded card in the
// cemetery data to log it.
void BattleStatePlay::BeforeUpdateSyncValues(const std::optional<SyncValues>& sync) {
  if (!sync || !battleDataManager) return;
  battleDataManager->UpdateHandCardData(sync->HandCards);
  battleDataManager->UpdateCemeteryCardData(sync->CemeteryCards);
}

// Returns true just for Success. The three summon errors first cancel the cards named in the
// message and then return false like any other code, so EnterPlay drops the message in each of
// these cases.
bool BattleStatePlay::StatusCodeMessage(const BattleMessageData& data) {
  switch (static_cast<BattleStatusCode>(data.StatusCode)) {
    case BattleStatusCode::Success:
      return true;
    case BattleStatusCode::E_Summon_NoSpace:
    case BattleStatusCode::E_Summon_NotEnoughMana:
    case BattleStatusCode::E_Summon_NotFoundTile:
      break;
    default:
      return false;
  }
  if (!data.Messages) return false;
  BattleCardManager* cards = cardActionManager ? cardActionManager->cardManager : nullptr;
  for (const std::optional<std::string>& text : *data.Messages) {
    if (!text) continue;
    SummonError error;
    try {
      error = ReadSummonError(*text);
    } catch (const BattleReadError& e) {
      // The other cards of the message are still cancelled.
      Debug::LogError(std::string("## Summon Error skipped: ") + e.what());
      continue;
    }
    // The error is logged even if the card is no longer found or there is no card manager.
    if (BattleCard* card = cards ? cards->FindCard(error.uid) : nullptr) card->PlayCancel();
    Debug::LogError("## Summon Error UID = " + std::to_string(error.uid) + ":" + error.reason);
  }
  return false;
}

// The pointer leads into battleMessage, so it must not be kept across a call that can release the
// message, such as ReadActions.
const SvCall* BattleStatePlay::Call() const {
  return battleMessage && battleMessage->messageData && battleMessage->messageData->SvCall
             ? &*battleMessage->messageData->SvCall
             : nullptr;
}

bool BattleStatePlay::StoryAlive() const { return storyInterpreter && storyInterpreter->Alive(); }

bool BattleStatePlay::IsBattleType(int32_t type) const {
  return m_BattleMatchCache && static_cast<int32_t>(m_BattleMatchCache->battleType) == type;
}

bool BattleStatePlay::IsReplay() const { return IsBattleType(static_cast<int32_t>(BattleType::Replay)); }

// Runs the handler of the current state on each update. Handlers do their one-time work under
// IsOnEnter and the rest on every call, so a new state needs a case here as well as a way in.
void BattleStatePlay::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::MessageDequeue:
      UpdateMessageDequeue();
      break;
    case State::TurnStart:
      UpdateTurnStart();
      break;
    case State::Play:
      UpdatePlay();
      break;
    case State::TurnEnd:
      UpdateTurnEnd();
      break;
    case State::StageEvent:
      UpdateStageEvent();
      break;
    case State::GameEnd:
      UpdateGameEnd();
      break;
    case State::ViewUI:
      UpdateViewUI();
      break;
    case State::StageEventStart:
      UpdateStageEventBoundary("## Stage Event Start");
      break;
    case State::StageEventEnd:
      UpdateStageEventBoundary("## Stage Event End");
      break;
    case State::Puzzle:
      UpdatePuzzle();
      break;
    case State::WeekEndChallenge:
      UpdateWeekEndChallenge();
      break;
    case State::MessageError:
      UpdateMessageError();
      break;
  }
}

void BattleStatePlay::UpdateMessageDequeue() {
  if (state().IsOnEnter()) {
    Debug::Log("## State MessageDequeue");
    // The flag is set by EnterPlay on a BattleEnd call. It is looked at here, on the return to
    // this state, so that the actions of that last message have been played before GameEnd begins.
    if (flag.OneTimeFlag(Flag::BattleEnd)) {
      SetState(State::GameEnd, true);
      return;
    }
    if (VM* v = vm(); v && v->subscription) v->subscription->NotifyOnMessageWait();
  }
  // A wait request is answered between two messages: Waiting is raised and this update ends
  // without taking a message, so no message is half played when the wait begins.
  if (flag.OneTimeFlag(Flag::WaitRequest)) {
    flag.AddFlag(Flag::Waiting);
    return;
  }
  // A message still held blocks the next one. The paths that lead back to this state release
  // battleMessage first; a new path must do the same, or the battle stops here with this line
  // logged on each update.
  if (battleMessage) {
    Debug::Log(Korvet::Format("MessageDequeue Not Null battleMessage.handleID={0}", battleMessage->handlerID));
    return;
  }
  TakeMessage();
}

void BattleStatePlay::TakeMessage() {
  VM* v = vm();
  BattleMessageManager* manager = v ? v->battleMessageManager().get() : nullptr;
  // After a BattleEnd call the manager has been detached from the VM, so nothing further is taken
  // from it.
  if (!manager) return;
  auto [handlerId, data] = manager->Dequeue();
  if (!data) return;
  // The data moves into battleMessage first, and the reference below then points at the stored
  // copy, which lives until the message is released.
  battleMessage = std::make_unique<BattleMessage>(handlerId, std::move(*data));
  const BattleMessageData& message = *battleMessage->messageData;
  const SvCallID call = message.SvCallID();

  State next = State::Play;
  // Calls without a required argument skip this test and may have no SvCall at all. For the
  // others, the states read the tested argument without asking again.
  if (const std::optional<size_t> needed = RequiredArgument(call); needed && !message.SvCall->Arg(*needed)) {
    Debug::LogError(Korvet::Format("## {0} without its argument {1}: the message is dropped", call,
                                    static_cast<int32_t>(*needed)));
    next = State::MessageError;
  } else {
    switch (call) {
      case SvCallID::TurnStart:
        next = State::TurnStart;
        break;
      case SvCallID::TurnEnd:
        next = State::TurnEnd;
        break;
      // The ID is handed to the data manager before the state changes, because UpdateStageEvent
      // takes the event from there and not from the call.
      case SvCallID::StageEvent: {
        const int64_t id = *message.SvCall->Arg(0);
        Debug::Log(Korvet::Format("Stage Event id={0}", id));
        if (battleDataManager) battleDataManager->SetStageEventData(static_cast<int32_t>(id));
        next = State::StageEvent;
        break;
      }
      case SvCallID::StageEventStart:
        next = State::StageEventStart;
        break;
      case SvCallID::StageEventEnd:
        next = State::StageEventEnd;
        break;
      case SvCallID::ViewUI:
        next = State::ViewUI;
        break;
      // Every other call goes to Play, where EnterPlay sorts it further. A call that EnterPlay
      // does not know still has its actions played.
      default:
        break;
    }
  }
  SetState(next, true);
  // Done whichever state was chosen, so hand and cemetery data are brought up to date even when a
  // missing argument sends the message to MessageError.
  BeforeUpdateSyncValues(message.Updated);
}

// The reader's place is remembered in the message. A state that keeps steps of its own in its
// child must set subState deeper before calling this, as UpdateStageEvent does; otherwise its step
// number would be taken for an action ID. With no message, MessageState returns to MessageDequeue.
int32_t BattleStatePlay::ReadActions() {
  if (!battleMessage) return MessageState(state().GetChild());
  if (!battleMessage->subState) battleMessage->subState = &state().GetChild();
  return MessageState(*battleMessage->subState);
}

void BattleStatePlay::UpdateTurnStart() {
  if (state().IsOnEnter()) {
    Debug::Log("## State TurnStart");
    if (m_BattleMatchCache) {
      // FirstTurn marks that the replay controls have been opened, so later turn starts leave them
      // as they are.
      if (IsReplay() && !flag.HasFlag(Flag::FirstTurn)) {
        if (controller && controller->uiPresenter) controller->uiPresenter->OpenReplayControll();
        flag.AddFlag(Flag::FirstTurn);
      }
      // The detour keeps battleMessage, and the overlay state returns to TurnStart, which is then
      // entered afresh with the same call. The overlay state raises its flag on entry, so the
      // second pass goes on below. For that reason both tests must stay ahead of the turn's own
      // entry work, which would otherwise run twice.
      if (IsBattleType(static_cast<int32_t>(BattleType::WeekEndChallenge)) && !flag.HasFlag(Flag::WeekEndChallenge)) {
        SetState(State::WeekEndChallenge, true);
        return;
      }
      if (IsBattleType(static_cast<int32_t>(BattleType::Puzzle)) && !flag.HasFlag(Flag::PuzzleMission)) {
        SetState(State::Puzzle, true);
        return;
      }
    }
    // TakeMessage sends a TurnStart on only if its argument 2 is there, so the call exists at this
    // point. Argument 0 is the active player, 2 the turn number.
    const SvCall& call = *Call();
    const auto activeId = static_cast<int32_t>(*call.Arg(0));
    const auto turn = static_cast<int32_t>(*call.Arg(2));
    if (controller && controller->subscription) controller->subscription->Notify(BattleEventType::OnBeginPhase);
    BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr;
    // Must come before ownActive is asked for below: the data manager answers IsPlayerActive from
    // the active player set here.
    if (battleDataManager) {
      battleDataManager->UpdatePlayerActive(activeId);
      battleDataManager->SetTurnCount(turn);
    }
    if (ui) ui->SetTurnChange(*call.Arg(1));
    if (controller && controller->battleLogManager) controller->battleLogManager->AddBattleLogTurnStart(turn);
    const bool ownActive = battleDataManager && battleDataManager->IsPlayerActive();
    // The first argument is true when the turn belongs to the other side. Without a data manager
    // ownActive is false and the turn is shown as the opponent's.
    if (ui) ui->OpenTurnChange(!ownActive, turn);
    if (BattlePlayerPresenter* own = controller ? controller->playerPresenter : nullptr) {
      if (own->handPresenter) own->handPresenter->Refresh();
      own->SetTurnEndButton(false);
    }
    const int32_t ownId = battleDataManager ? battleDataManager->tPlayerId() : 0;
    Debug::Log((ownActive ? "  TurnStartState Active!!! ## Player.ID = " : "  TurnStartState No Active!!! ## Player.ID = ") +
               std::to_string(ownId));
    battleMessage->subState = &state().GetChild();
  }
  BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr;
  // Holds back the message's actions until the turn-change display has ended; without a UI there
  // is nothing to wait for.
  if (ui && !ui->IsTurnChangeEnd()) return;
  // Term comes once, on the call that finishes the message, so the gauges are refreshed a single
  // time after the last action and the final sync. The message is already released by then and
  // must not be read below.
  if (ReadActions() != static_cast<int32_t>(MessageStateReuslt::Term)) return;
  for (BattlePlayerPresenter* panel :
       {controller ? controller->playerPresenter : nullptr, controller ? controller->opponentPresenter : nullptr})
    if (panel) panel->UpdateSpecialGauge();
}

void BattleStatePlay::UpdatePlay() {
  if (state().IsOnEnter()) {
    EnterPlay();
    // A refused message or a turn end has left this state; the turn end reads the actions itself.
    if (!state().IsState(static_cast<int32_t>(State::Play))) return;
  }
  // Also reached in the update that entered the state, so the first action text is taken without a
  // further update in between.
  ReadActions();
}

// The one-time part of Play. It handles the server call itself; the action texts carried by the
// same message are left to ReadActions. The turn display is set before the status check, so a
// refused message updates it too.
void BattleStatePlay::EnterPlay() {
  BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr;
  BattleTimerPresenter* timer = ui ? ui->timerPresenter : nullptr;
  if (ui) ui->SetTurnStart(battleDataManager && battleDataManager->IsPlayerActive(),
                           battleDataManager ? battleDataManager->turnCount() : 0);
  // The refused message goes to MessageError with its action texts unread.
  if (!StatusCodeMessage(*battleMessage->messageData)) {
    SetState(State::MessageError, true);
    return;
  }
  battleMessage->subState = &state().GetChild();
  const SvCall* call = Call();
  switch (battleMessage->messageData->SvCallID()) {
    case SvCallID::Play:
      Debug::Log("  == SvCallID Play ==");
      // Sets the new time and then lifts a pause that an earlier TimePause call may have left.
      if (timer) {
        timer->SetTimer(*call->Arg(0), true);
        timer->PauseTimer(false);
      }
      break;
    case SvCallID::SkillSelectTarget:
    case SvCallID::CounterSelectTarget: {
      const bool counter = battleMessage->messageData->SvCallID() == SvCallID::CounterSelectTarget;
      Debug::Log(counter ? "  == SvCallID CounterSelectTarget ==" : "  == SvCallID SkillSelectTarget ==");
      // A replay opens no target selection, and a call without extra arguments has nothing to
      // build a request from. In both cases the message's actions still play.
      if (IsReplay() || !call->ExistEtcArgs()) break;
      // A request that does not read is logged there and not queued.
      if (std::shared_ptr<ISelectTarget> request = SelectTargetUtility::CreateFromCall(*call))
        if (controller && controller->battleSelectManager) controller->battleSelectManager->Add(std::move(request));
      break;
    }
    case SvCallID::TurnEnd:
      Debug::Log("  == SvCallID TurnEnd ==");
      SetState(State::TurnEnd, true);
      break;
    // Closes the connection side of the battle at once but leaves the screen running: the rest of
    // the message is played first, and the flag leads to GameEnd afterwards.
    case SvCallID::BattleEnd: {
      Debug::Log("  == SvCallID BattleEnd ==");
      if (battleDataManager) battleDataManager->winnerPlayerID = static_cast<int32_t>(*call->Arg(0));
      if (VM* v = vm(); v && v->battleMessageManager()) {
        // Set before the VM lets go of the manager on the next line, since it can no longer be
        // reached through the VM after that.
        v->battleMessageManager()->lastSendHandlerId = MessageHandlerID::Result;
        v->SetBattleMessageManager(nullptr);
      }
      if (controller && controller->actionShareController) {
        controller->actionShareController->Kill();
        controller->actionShareController = nullptr;
      }
      // Changing the state here instead would leave this message's remaining actions unplayed.
      flag.AddFlag(Flag::BattleEnd);
      break;
    }
    case SvCallID::ForceSelect:
      Debug::Log("  == SvCallID ForceSelect ==");
      CloseSelection();
      break;
    case SvCallID::TimePause:
      Debug::Log("  == SvCallID TimePause ==");
      if (timer) timer->PauseTimer(true);
      break;
    case SvCallID::SyncCountDown: {
      Debug::Log("  == SvCallID SyncCountDown ==");
      const int64_t endTime = *call->Arg(0);
      // On the player's own turn the count goes to the own timer, otherwise to the opponent's
      // panel. A missing data manager counts as the opponent's turn.
      if (battleDataManager && battleDataManager->IsPlayerActive()) {
        // The server's timestamp whole: 32 bits end in 2038.
        if (timer) timer->SetTimer(endTime, true);
      } else if (BattlePlayerPresenter* opponent = controller ? controller->opponentPresenter : nullptr) {
        opponent->SetOpponentTimer(true, endTime);
      }
      break;
    }
    default:
      break;
  }
}

// Ends just the selection now open; nothing is taken from the manager's queue here. Called on
// ForceSelect and when a spell or skill starts to play. The reference is cleared after the kill,
// so a second call finds nothing to do.
void BattleStatePlay::CloseSelection() {
  BattleSelectManager* select = controller ? controller->battleSelectManager : nullptr;
  if (!select || !select->playing) return;
  select->playing->Kill();
  select->playing.Reset();
}

void BattleStatePlay::UpdateTurnEnd() {
  if (state().IsOnEnter()) {
    Debug::Log("## State TurnEnd");
    if (controller && controller->uiPresenter) controller->uiPresenter->SetTurnEnd();
    if (controller && controller->playerPresenter) controller->playerPresenter->SetTurnEndButton(false);
    // Listeners hear of the phase end before the first action of the turn-end message is read,
    // because ReadActions runs after this entry block.
    if (controller && controller->subscription) controller->subscription->Notify(BattleEventType::OnEndPhase);
    battleMessage->subState = &state().GetChild();
  }
  ReadActions();
}

// Three steps kept in the child state: 0 builds the story and waits for its setup, 1 runs it to
// its end, 2 brings the music back, reports to the server and plays the message's actions. Each
// step also moves on when the interpreter is gone, so a story that fails to open does not hold the
// battle.
void BattleStatePlay::UpdateStageEvent() {
  SubState& step = state().GetChild();
  switch (step.GetState()) {
    case 0:
      if (step.IsOnEnter()) {
        const auto master = PlayMaster();
        const auto event = battleDataManager ? battleDataManager->stageBattleEvent : nullptr;
        const auto scenario = master && event ? master->GetScenario(event->m_scenario_id) : nullptr;
        VM* v = vm();
        // Remembered before the story can change the music; step 2 starts it again under this
        // name.
        if (SoundManager* sound = v ? v->soundManager.get() : nullptr) bgmName = sound->GetPlayingBGM();
        if (!scenario || !scenario->asset_path) {
          // Nothing to play: the message goes on as after a skipped story.
          Debug::LogError("## StageEvent without its scenario");
          // Jumps over the running step. Step 2 still sends StorySkip and reads the actions, and
          // releasing the message depends on that.
          step.SetState(2, true);
          return;
        }
        BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr;
        storyInterpreter = BattleHost().MakeStageStory(*this, refTransform(), *scenario->asset_path, ui,
                                                       ui ? ui->storyViewAnchor : nullptr);
      }
      if (!StoryAlive() || storyInterpreter->IsSetupDone()) step.Next(true);
      break;
    case 1:
      if (step.IsOnEnter() && StoryAlive()) storyInterpreter->Run();
      // An interpreter that has died counts as finished: the wait is passed, Kill is left out, and
      // the pointer is still cleared.
      if (StoryAlive() && !storyInterpreter->IsComplete()) return;
      if (StoryAlive()) storyInterpreter->Kill();
      storyInterpreter.reset();
      step.Next(true);
      break;
    case 2:
      if (step.IsOnEnter()) {
        VM* v = vm();
        // With no name recorded there is no music to return to, and the current sound is left
        // alone.
        if (SoundManager* sound = v ? v->soundManager.get() : nullptr; sound && !bgmName.empty())
          sound->PlayBgm(bgmName, false, 0.0f);
        Debug::Log("  State.StageEvent Skip");
        // Sent after a story that played to its end as well as after one that could not be shown.
        if (BattleMessageManager* manager = v ? v->battleMessageManager().get() : nullptr)
          manager->Send(RequestMessage::Create(MessageHandlerID::StorySkip), kEmptyStoryBody);
        // The reader keeps its action below the story's own steps.
        battleMessage->subState = &step.GetChild();
      }
      // Until the message's actions have been played, not just once: a story message with actions would
      // otherwise hold the battle.
      ReadActions();
      break;
    default:
      break;
  }
}

// Nothing here leads out of this state, so no further message is taken once it is entered.
void BattleStatePlay::UpdateGameEnd() {
  if (state().IsOnEnter()) Debug::Log("## State GameEnd");
}

// Shows the commands one view after another. The message is released here directly and does not
// pass through MessageState, so its action texts are not played and its final sync and deletions
// are not run.
void BattleStatePlay::UpdateViewUI() {
  if (state().IsOnEnter()) {
    Debug::Log("## State ViewUI");
    const SvCall* call = Call();
    if (call && call->ExistEtcArgs() && commandViewManager) {
      const std::optional<std::string> text = call->EtcArg(0);
      try {
        // Thrown into the handler just below, so a missing text ends the same way as one that does
        // not parse.
        if (!text) throw BattleReadError("ViewUI", "e", "no command text");
        commandViewManager->CreateCommand(BattleJson::Parse(*text));
        commandViewManager->OpenCommandView();
      } catch (const std::exception& e) {
        // Commands that do not read show nothing: the message is still dropped once the views have ended.
        Debug::LogError(std::string("## ViewUI commands dropped: ") + e.what());
      }
    }
  }
  // Each update waits for the open view to end, then opens the next command if one is left. With
  // three commands this opens the second and third in turn, and the message is released after the
  // third has ended.
  if (commandViewManager && !commandViewManager->IsCommandViewEnd()) return;
  if (commandViewManager && commandViewManager->IsExistCommand()) {
    commandViewManager->OpenCommandView();
    return;
  }
  battleMessage.reset();
  SetState(State::MessageDequeue, true);
}

// Shared by the start and the end of a stage event, which differ here just in the logged line;
// both then play the message's actions.
void BattleStatePlay::UpdateStageEventBoundary(const char* line) {
  if (state().IsOnEnter()) {
    Debug::Log(line);
    battleMessage->subState = &state().GetChild();
  }
  ReadActions();
}

// Holds the first turn until the mission overlay is answered. battleMessage still carries the
// TurnStart call meanwhile, so nothing here may release it.
void BattleStatePlay::UpdatePuzzle() {
  if (state().IsOnEnter()) {
    // Raised before anything can leave this state; without it TurnStart would send the battle
    // straight back here.
    flag.AddFlag(Flag::PuzzleMission);
    if (!m_BattleMatchCache) {
      SetState(State::TurnStart, true);
      return;
    }
  }
  SubState& step = state().GetChild();
  switch (step.GetState()) {
    case 0:
      if (step.WaitTime(kOverlayDelay)) step.Next(true);
      break;
    case 1:
      if (step.IsOnEnter()) {
        // Clears what an earlier pass may have left, so the wait below concerns just the overlay
        // opened now. If none opens, m_PuzzleAnswered stays null and the wait is passed.
        m_PuzzleAnswered.reset();
        m_PuzzleOverlay.Reset();
        if (IsBattleType(static_cast<int32_t>(BattleType::Puzzle))) {
          if (IUIPresenter* overlay = OpenPuzzleMission()) {
            m_PuzzleAnswered = std::make_shared<bool>(false);
            // The listener holds a weak pointer, because the overlay may close after this step has
            // let go of the flag; the lock then fails and nothing is written.
            overlay->onClose().AddListener(
                [answered = std::weak_ptr<bool>(m_PuzzleAnswered)](const UIAnswerPtr&) {
                  if (auto flagged = answered.lock()) *flagged = true;
                });
            m_PuzzleOverlay = NodeRef<IBehaviour>(&overlay->node());
          }
        }
      }
      // No overlay to wait for, or it has answered (closed or gone).
      if (m_PuzzleAnswered && !*m_PuzzleAnswered && m_PuzzleOverlay && !m_PuzzleOverlay.killed()) return;
      // Releasing the flag also disarms the listener, and the return to TurnStart then runs the
      // turn that was put off.
      m_PuzzleAnswered.reset();
      m_PuzzleOverlay.Reset();
      SetState(State::TurnStart, true);
      break;
    default:
      break;
  }
}

// Reads m_BattleMatchCache without a test: the caller comes here only for a battle of type Puzzle,
// which IsBattleType cannot confirm without the cache.
IUIPresenter* BattleStatePlay::OpenPuzzleMission() {
  VM* v = vm();
  UIController* screens = v ? v->uiController.get() : nullptr;
  if (!screens) return nullptr;
  const auto master = PlayMaster();
  // The overlay shows the puzzle's missions; without the record it still holds the first turn until closed.
  const auto puzzle = master ? master->GetPuzzle(m_BattleMatchCache->puzzleId) : nullptr;
  if (!puzzle) Debug::LogError(Korvet::Format("## Puzzle {0} not found", m_BattleMatchCache->puzzleId));
  IUIPresenter* overlay = screens->CreateChild(*this, UIType::Puzzle_Mission, controller ? controller->uiAnchor : nullptr);
  BattleHost().SetupPuzzleMission(overlay, puzzle ? *puzzle : MasterData::MPuzzle{});
  return overlay;
}

// Like the puzzle detour, but with no answer to wait for: after the delay it raises a flag on the
// UI presenter and returns to TurnStart in the same update. The held TurnStart message is kept
// throughout.
void BattleStatePlay::UpdateWeekEndChallenge() {
  if (state().IsOnEnter()) {
    // Keeps TurnStart from coming back here when it is entered the second time.
    flag.AddFlag(Flag::WeekEndChallenge);
    if (!m_BattleMatchCache) SetState(State::TurnStart, true);
    return;
  }
  SubState& step = state().GetChild();
  switch (step.GetState()) {
    case 0:
      if (step.WaitTime(kOverlayDelay)) step.Next(true);
      break;
    case 1:
      if (step.IsOnEnter() && IsBattleType(static_cast<int32_t>(BattleType::WeekEndChallenge)) && controller &&
          controller->uiPresenter)
        controller->uiPresenter->flags.AddFlag(BattleUIPresenterFlag::OnRuleFirst);
      SetState(State::TurnStart, true);
      break;
    default:
      break;
  }
}

// Gives the message up as a whole: unread actions, field sync and deletions go with it. Hand and
// cemetery data were already updated when it was taken.
void BattleStatePlay::UpdateMessageError() {
  if (!state().IsOnEnter()) return;
  Debug::LogWarning("State MessageError");
  battleMessage.reset();
  SetState(State::MessageDequeue, true);
}

// ---- the action reader

int32_t BattleStatePlay::MessageState(SubState& sub) {
  // Each call does one piece of work: it starts the next action, advances the running one, or
  // closes the message. sub is 0 between actions and otherwise holds the ID of the action in play.
  // With two texts, Draw then Attack, one call parses Draw, later calls play it until sub is 0
  // again, the next parses Attack, and after that ends one more call syncs and returns Term.
  if (!battleMessage) {
    SetState(State::MessageDequeue, true);
    return static_cast<int32_t>(MessageStateReuslt::Term);
  }
  BattleMessage& message = *battleMessage;
  if (!message.messageQueue.empty() || sub.GetState() != 0) {
    if (sub.GetState() == 0) {
      // Taken off the queue before parsing, so a text that does not read is gone and the next call
      // goes on with the one behind it.
      const std::string text = std::move(message.messageQueue.front());
      message.messageQueue.pop_front();
      try {
        message.nowExecCommand = std::make_shared<ActionCommand>(BattleJson::Parse(text));
      } catch (const BattleReadError& e) {
        Debug::LogError(std::string("## Action dropped: ") + e.what());
        return static_cast<int32_t>(MessageStateReuslt::Continue);
      }
      const ActionID id = message.nowExecCommand->actionId;
      // Wait is refused before it can become the reader's state; its command is cleared and the
      // next text follows.
      if (id == ActionID::Wait) {
        Debug::LogError(Korvet::Format("Unknown Action ID - {0}", static_cast<int32_t>(id)));
        message.nowExecCommand.reset();
        return static_cast<int32_t>(MessageStateReuslt::Continue);
      }
      // Starts the action's state only; PlayAction runs on the next call and finds the state just
      // entered.
      sub.SetState(static_cast<int32_t>(id), true);
      return static_cast<int32_t>(MessageStateReuslt::Continue);
    }
    const auto id = static_cast<ActionID>(sub.GetState());
    // Once the battle's end is known, actions that IsEnableEndExec does not allow are completed
    // without being played. The test is made on each call, so it also cuts short one that is
    // already running.
    if (battleDataManager && battleDataManager->flag.HasFlag(BattleDataManager::Flag::HasBattleEndMessage) &&
        !EndExecAction::IsEnableEndExec(id)) {
      CompleteAction(sub);
      return static_cast<int32_t>(MessageStateReuslt::Continue);
    }
    if (PlayAction(sub)) CompleteAction(sub);
    return static_cast<int32_t>(MessageStateReuslt::Continue);
  }
  // Needs the message's own records, so it must stay ahead of the reset. After the reset the
  // reference named message points at nothing and must not be used.
  SyncAndDelete(message.messageData->Updated, message.messageData->Deleted);
  battleMessage.reset();
  if (fieldManager) fieldManager->DirectionComplete();
  Debug::Log("## Direction Complete");
  // Runs after the whole message, when its actions have added their entries to the log.
  if (controller && controller->battleLogManager) controller->battleLogManager->ExecuteLog();
  SetState(State::MessageDequeue, true);
  return static_cast<int32_t>(MessageStateReuslt::Term);
}

// Clears both commands and puts the reader back to 0, which tells MessageState to take the next
// text or to close the message. The message itself stays.
void BattleStatePlay::CompleteAction(SubState& sub) {
  if (battleMessage) {
    battleMessage->nowExecCommand.reset();
    battleMessage->nowExecSummonCommand.reset();
  }
  sub.SetState(0, false);
}

void BattleStatePlay::SyncAndDelete(const std::optional<SyncValues>& updated,
                                    const BattleRecordArray<DeletedValue>& deleted) {
  // New values reach the field before objects are removed from it. A message without updated
  // values can still carry deletions.
  if (updated && fieldManager) fieldManager->MessageSyncValues(*updated);
  DeleteByObjType(deleted);
}

// A missing list and null entries are passed over. A hand card that is no longer found is skipped,
// and a cemetery entry needs nothing here, as that data came with the sync when the message was
// taken.
void BattleStatePlay::DeleteByObjType(const BattleRecordArray<DeletedValue>& deleted) {
  if (!deleted) return;
  for (const std::optional<DeletedValue>& entry : *deleted) {
    if (!entry) continue;
    switch (static_cast<DeletedObjType>(entry->ObjType)) {
      case DeletedObjType::FieldObject:
        if (fieldManager) fieldManager->DeleteFieldObject(entry->Id);
        break;
      case DeletedObjType::HandCard: {
        Debug::Log("## BattleState DeleteByObjType UID = " + std::to_string(entry->Id));
        BattleCardManager* cards = cardActionManager ? cardActionManager->cardManager : nullptr;
        if (BattleCard* card = cards ? cards->FindCard(entry->Id) : nullptr) card->Kill();
        break;
      }
      case DeletedObjType::Cemetery:
      default:
        break;
    }
  }
}

// A missing manager counts as done, as does a missing director below; otherwise an action that
// nobody plays would hold the message for good.
bool BattleStatePlay::CardActionsDone() const { return !cardActionManager || cardActionManager->IsDone(); }

bool BattleStatePlay::DirectorDone() const {
  return !controller || !controller->battleDirector || controller->battleDirector->IsDone();
}

// The command travels as std::any, so it must be taken out with exactly the type put in: a
// shared_ptr<AttackCommand> cannot be cast to a pointer to a base type. Without a director it is
// dropped, and DirectorDone then lets the action end.
void BattleStatePlay::QueueDirection(int32_t type, std::any command) {
  if (controller && controller->battleDirector)
    controller->battleDirector->Add(static_cast<CommandType>(type), std::move(command));
}

// Returns true when the action is over. PlayEntry runs once, on the first call for an action;
// later calls just ask whether the player of that action has finished. Summon goes its own way
// because it waits for the cards first and the director second.
bool BattleStatePlay::PlayAction(SubState& sub) {
  const auto id = static_cast<ActionID>(sub.GetState());
  try {
    if (id == ActionID::Summon) return PlaySummon(sub);
    if (sub.IsOnEnter() && PlayEntry(id, sub)) return true;
  } catch (const std::exception& e) {
    // A record the client cannot read, or a case it does not handle: the action is over.
    Debug::LogError(Korvet::Format("## Action {0} dropped: {1}", id, e.what()));
    // Reported as over rather than thrown on, so the reader reaches the following actions and the
    // message can still be closed.
    return true;
  }
  // The four IDs listed are those that PlayEntry hands to the card action manager; the rest wait
  // for the director. An action moved from one to the other must move here too, or it would wait
  // for the wrong one.
  switch (id) {
    case ActionID::Draw:
    case ActionID::Spell:
    case ActionID::UnknownCardPlay:
    case ActionID::HandCardReturn:
      return CardActionsDone();
    default:
      return DirectorDone();
  }
}

// The entry of every action but the summon; true when the action is over at once.
bool BattleStatePlay::PlayEntry(ActionID id, SubState& /*sub*/) {
  // The raw record belongs to the message until CompleteAction. Each case reads it into a command
  // of its own, and those for the director are shared pointers because they are played after this
  // method has returned.
  const ActionCommand& command = *battleMessage->nowExecCommand;
  const auto master = PlayMaster();
  BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr;
  BattleLogManager* log = controller ? controller->battleLogManager : nullptr;
  auto unitOf = [this](int32_t uid) -> IFieldObject* {
    return fieldManager ? fieldManager->FindFieldObject(TargetType::FieldObject, uid) : nullptr;
  };
  auto card = [&master](int32_t cardId) { return master ? master->GetCard(cardId) : nullptr; };
  auto play = [this](std::shared_ptr<IBattleCardActionData> data) {
    if (cardActionManager) cardActionManager->Play(std::move(data));
  };

  switch (id) {
    case ActionID::Draw: {
      const DrawCommand draw(command);
      auto data = std::make_shared<BattleCardDrawActionData>();
      data->drawUId = draw.drawUId;
      data->playerId = draw.playerId;
      data->state = draw.state;
      play(std::move(data));
      // A card drawn straight into the cemetery is logged with the card found there, which the
      // hand and cemetery update made when the message was taken. If it is not found, the draw
      // plays without a log entry.
      if (draw.state == DrawState::DiscardToCemetery && log && battleDataManager)
        if (const auto discarded = battleDataManager->FindCemeteryCardData(draw.playerId, draw.drawUId))
          log->AddHandOver(draw.playerId, card(discarded->CardId).get());
      return false;
    }
    case ActionID::Spell: {
      const SpellCommand spell(command);
      Debug::Log(spell.ToLog());
      auto data = std::make_shared<BattleCardSpellActionData>();
      data->cardId = spell.cardId;
      data->cardUId = spell.cardUId;
      data->playerId = spell.playerId;
      data->cardCost = spell.cardCost;
      play(std::move(data));
      // Kept in members because the spell's own action data does not carry the position.
      spellUsePosX = spell.x;
      spellUsePosY = spell.y;
      CloseSelection();
      if (log) log->AddSpellInvoke(spell.playerId, card(spell.cardId));
      return false;
    }
    case ActionID::Attack: {
      if (ui) ui->CloseActiveSkill();
      // Any target but a unit or a player is a not-implemented error, caught as a dropped action.
      auto attack = ReadAttackCommand(command);
      if (auto* units = std::get_if<AttackCommand>(&attack)) {
        // The attacker is read from the first result, and before the command is moved to the
        // director on the line below, which leaves it empty.
        if (!units->results.empty() && log)
          if (IFieldObject* from = unitOf(units->results.front().fromUId)) log->AddNormalAttack(*from);
        QueueDirection(static_cast<int32_t>(CommandType::Attack), std::make_shared<AttackCommand>(std::move(*units)));
      } else {
        auto& player = std::get<PlayerAttackCommand>(attack);
        if (log)
          if (IFieldObject* from = unitOf(player.fromUId)) log->AddNormalAttack(*from);
        QueueDirection(static_cast<int32_t>(CommandType::PlayerAttack),
                       std::make_shared<PlayerAttackCommand>(std::move(player)));
      }
      return false;
    }
    case ActionID::Ambush: {
      auto ambush = std::make_shared<AmbushCommand>(command);
      // The result pointer leads into the ambush command, so the log entry is made before that
      // command is handed over. An ambush without an attack result is played but not logged.
      if (const DamageResult* first = ambush->GetAmbushAttackResult(); first && log)
        if (IFieldObject* from = unitOf(first->fromUId)) log->AddNormalAttack(*from);
      QueueDirection(static_cast<int32_t>(CommandType::Ambush), std::move(ambush));
      return false;
    }
    // Sets the side's numbers and is over at once, with no direction to wait for. A command with
    // mana 3 and maxMana 5 passes those values on as they are, not as amounts to add.
    case ActionID::ManaAdd: {
      const ManaGainCommand mana(command);
      if (battleDataManager) {
        BattleData& side = battleDataManager->GetPlayerByID(mana.playerId);
        side.UpdateMana(mana.mana);
        side.UpdateMaxMana(mana.maxMana);
      }
      return true;
    }
    case ActionID::Skill: {
      auto skill = std::make_shared<SkillCommand>(command);
      Debug::Log(skill->ToLog());
      // A spell is left out because the Spell action has logged it already. A card that was found
      // also means that master is not null, so it is used without a further test.
      if (const auto skillCard = card(skill->cardId); skillCard && !skillCard->IsSpell() && log)
        log->AddSkillInvoke(skill->playerId, skillCard, master->GetCardSkill(skill->skillId));
      CloseSelection();
      QueueDirection(static_cast<int32_t>(CommandType::Skill), std::move(skill));
      return false;
    }
    case ActionID::SkillEffectDelete: {
      const DeleteSkillEffectCommand removal(command);
      for (const TargetCommand& target : removal.targetCommands) {
        // Other target kinds are passed over, as are targets no longer on the field; the rest of
        // the list is still handled.
        if (target.targetType != TargetType::Player && target.targetType != TargetType::FieldObject) continue;
        IFieldObject* object = fieldManager ? fieldManager->FindFieldObject(target.targetType, target.uid) : nullptr;
        if (!object) continue;
        const IFieldBuffOwner* buffs = object->GetBuffOwner();
        // Logged before the removal, so the line shows the buffs as they were.
        Debug::Log(Korvet::Format("Skill解除{0}:{1}", object->GetName(), buffs ? buffs->ToBuffLog() : std::string()));
        object->RemoveBuff(removal.sid);
      }
      return true;
    }
    case ActionID::GameEnd: {
      auto end = std::make_shared<BattleEndCommand>(command);
      // The turn-end button and open panels go before the closing direction is queued, so they do
      // not stay usable while it plays.
      if (controller && controller->playerPresenter) controller->playerPresenter->SetTurnEndButton(false);
      if (ui) {
        ui->CloseDetails();
        ui->CloseSpecialActiveConfirm();
      }
      QueueDirection(static_cast<int32_t>(CommandType::BattleEnd), std::move(end));
      return false;
    }
    case ActionID::UnknownCardPlay: {
      const PlaySecretCardCommand secret(command);
      if (log) log->AddSummonSercret(secret.playerId);
      auto data = std::make_shared<BattleCardSecretActionData>();
      data->playerId = secret.playerId;
      data->cardUId = secret.cardUId;
      data->cost = secret.cost;
      play(std::move(data));
      return false;
    }
    case ActionID::Special: {
      auto special = std::make_shared<SpecialCommand>(command);
      if (battleDataManager && ui) {
        // The flag is false for the own side and true for the opponent. An ID that belongs to
        // neither leaves the UI unchanged.
        if (battleDataManager->IsPlayer(special->playerId))
          ui->OnSpecialUse(false);
        else if (battleDataManager->opponentBattleData.IsPlayerID(special->playerId))
          ui->OnSpecialUse(true);
      }
      if (log && battleDataManager)
        log->AddSpecialInvoke(battleDataManager->GetPlayerByID(special->playerId),
                              master ? master->GetSpecial(special->specialId) : nullptr);
      QueueDirection(static_cast<int32_t>(CommandType::Special), std::move(special));
      return false;
    }
    case ActionID::HandCardReturn: {
      const BounceCommand bounce(command);
      // The unit is looked up before the bounce is started, while it can still be found on the
      // field.
      if (log)
        if (IFieldObject* unit = unitOf(bounce.uid)) log->AddSummonFailure(*unit);
      auto data = std::make_shared<BattleCardBounceActionData>();
      data->uid = bounce.uid;
      data->state = bounce.state;
      play(std::move(data));
      return false;
    }
    case ActionID::Move: {
      auto move = std::make_shared<MoveCommand>(command);
      if (log)
        if (IFieldObject* unit = unitOf(move->uid)) log->AddSummonFailure(*unit);
      QueueDirection(static_cast<int32_t>(CommandType::Move), std::move(move));
      return false;
    }
    case ActionID::SelectCounter: {
      auto notify = std::make_shared<SelectNotifyCommand>(command);
      // Queued for the own player only. The action is over at once either way, so the reader goes
      // on to the next text without waiting for this direction.
      if (battleDataManager && battleDataManager->IsPlayer(notify->playerId))
        QueueDirection(static_cast<int32_t>(CommandType::WaitCounter), std::move(notify));
      return true;
    }
    case ActionID::SpecialReady:
      // The record is just read: one that does not parse is logged by PlayAction as a dropped
      // action, and one that does shows nothing here.
      SpecialReadyCommand{command};
      return true;
    case ActionID::Destruct:
      QueueDirection(static_cast<int32_t>(CommandType::Destruct), std::make_shared<DestructCommand>(command));
      return false;
    case ActionID::Error:
      // The server reports a failure of its own: nothing to play, and the message must still end.
      Debug::LogAssertion("Has Error");
      Debug::LogError("Has Error");
      return true;
    default:
      Debug::LogAssertionFormat("Unknown Action ID - {0}", static_cast<int32_t>(id));
      Debug::LogError(Korvet::Format("Unknown Action ID - {0}", static_cast<int32_t>(id)));
      return true;
  }
}

// Works in two steps in the child of sub, as sub itself holds the action ID: 0 plays the card out
// of the hand, 1 lets the director place the unit. True after step 1 lets MessageState complete
// the action.
bool BattleStatePlay::PlaySummon(SubState& sub) {
  SubState& step = sub.GetChild();
  switch (step.GetState()) {
    case 0:
      if (step.IsOnEnter()) {
        // Stored in the message because step 1 needs it on a later call; CompleteAction clears it.
        battleMessage->nowExecSummonCommand = std::make_shared<SummonCommand>(*battleMessage->nowExecCommand);
        const SummonCommand& summon = *battleMessage->nowExecSummonCommand;
        Debug::Log("## BattleState Summon CardUID=" + std::to_string(summon.cardUId) +
                   " playerID=" + std::to_string(summon.playerId));
        // A summon from elsewhere has no hand card to play and makes no log entry here; it passes
        // step 0 as soon as the card manager is idle.
        if (summon.summonFrom == SummonFrom::Hand) {
          auto data = std::make_shared<BattleCardSummonActionData>();
          data->playerId = summon.playerId;
          data->cardUId = summon.cardUId;
          data->cardId = summon.fieldObject.CardId;
          data->cardCost = summon.cardCost;
          if (cardActionManager) cardActionManager->Play(std::move(data));
          const auto master = PlayMaster();
          if (controller && controller->battleLogManager)
            controller->battleLogManager->AddSummon(summon.playerId,
                                                    master ? master->GetCard(summon.fieldObject.CardId) : nullptr);
        }
      }
      if (CardActionsDone()) step.Next(true);
      return false;
    case 1:
      if (step.IsOnEnter())
        QueueDirection(static_cast<int32_t>(CommandType::Summon), battleMessage->nowExecSummonCommand);
      return DirectorDone();
    default:
      return true;
  }
}

}  // namespace Vantor
