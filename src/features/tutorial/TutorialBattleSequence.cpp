/*
 * Runs one tutorial battle as a state machine: report the begin step, connect and load, play,
 * report the end step, then move on to the next sequence. Message, socket and loading callbacks
 * mostly store data or raise flags, which the update methods pick up on a later pass. The battle
 * index and the guide mode travel from one sequence to the next in the TutorialBattle cache entry.
 * In guide mode both step reports are skipped and the battle ends at the menu. Failed reports,
 * lost connections and time-outs lead to the title.
 */
#include "features/tutorial/TutorialBattleSequence.h"

#include <limits>
#include <stdexcept>

#include "api/PlayerActionType.h"
#include "api/PlayerNotifyActionAuth.h"
#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleSequence.h"
#include "battle/rules/BattleConstDefines.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "core/app/Core.h"
#include "core/app/GameLocalSettings.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/tutorial/TutorialBattleSteps.h"
#include "features/tutorial/TutorialConnectionStates.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

using BS = TutorialBattleSequence::BattleSubState;
using TS = TutorialBattleSequence::State;

int32_t StateValue(TS s) { return static_cast<int32_t>(s); }
int32_t StateValue(BS s) { return static_cast<int32_t>(s); }

// Ties a battle index to the steps reported before and after that battle.
struct StepRow {
  int32_t index;
  TutorialStep begin;
  TutorialStep end;
};
constexpr StepRow kSteps[] = {
    {1, TutorialStep::Battle1, TutorialStep::BattleEnd1},
    {2, TutorialStep::Battle2, TutorialStep::BattleEnd2},
    {3, TutorialStep::Battle3, TutorialStep::BattleEnd3},
    {4, TutorialStep::Battle4, TutorialStep::BattleEnd4},
};

const StepRow& RowOf(int32_t index) {
  for (const StepRow& row : kSteps)
    if (row.index == index) return row;
  // An index outside 1 to 4 throws, and so do GetBeginStep and GetEndStep, which rely on this
  // lookup.
  throw std::invalid_argument(Korvet::Format("no tutorial battle {0}", index));
}

}  // namespace

TutorialBattleSequence::TutorialBattleSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  // The bits are built from HeaderFlag and cast for the footer, so FooterFlag has to use the same
  // values for them.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

TutorialBattleSequence::~TutorialBattleSequence() = default;

// Maps the stored step to the battle to play now. A battle that was begun is played again, and a
// finished one leads to its successor: Battle2 gives 2, BattleEnd2 gives 3. BattleEnd4 has no
// successor and throws.
int32_t TutorialBattleSequence::GetBattleIndex(TutorialStep step) {
  switch (step) {
    case TutorialStep::Battle1: return 1;
    case TutorialStep::BattleEnd1:
    case TutorialStep::Battle2: return 2;
    case TutorialStep::BattleEnd2:
    case TutorialStep::Battle3: return 3;
    case TutorialStep::BattleEnd3:
    case TutorialStep::Battle4: return 4;
    default: throw std::invalid_argument(Korvet::Format("no tutorial battle for step {0}", static_cast<int32_t>(step)));
  }
}

TutorialStep TutorialBattleSequence::GetBeginStep(int32_t index) { return RowOf(index).begin; }
TutorialStep TutorialBattleSequence::GetEndStep(int32_t index) { return RowOf(index).end; }

// Sends the player action that belongs to a step. Steps without one, such as BattleEnd2, return
// before any request is made.
void TutorialBattleSequence::NotifyAction(TutorialStep step) {
  PlayerActionType action;
  switch (step) {
    case TutorialStep::Battle1: action = PlayerActionType::FirstTutorial; break;
    case TutorialStep::BattleEnd1: action = PlayerActionType::FirstTutorialFinish; break;
    case TutorialStep::Battle2: action = PlayerActionType::SecondTutorial; break;
    case TutorialStep::Battle3: action = PlayerActionType::ThirdTutorial; break;
    case TutorialStep::Battle4: action = PlayerActionType::FourthTutorial; break;
    default: return;
  }
  VM* owner = Core::IsEnable() ? Core::vm() : nullptr;
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr)
    http->WWW(std::make_shared<PlayerNotifyActionAuth>(action, ""));
}

// In guide mode the id comes from the player record, otherwise from the tutorial record. The mode
// is read from cache, so UpdateBeginConnection has to have filled it first. A missing id or one
// beyond 32 bits is logged and gives no value.
std::optional<int32_t> TutorialBattleSequence::GetPlayerId() const {
  const auto player = PlayerDataManager::PlayerDataSet();
  std::optional<int64_t> id;
  if (player && cache && cache->isGuide) {
    if (player->t_player) id = player->t_player->id;
  } else if (player && player->t_tutorial) {
    id = player->t_tutorial->t_player_id;
  }
  if (!id) {
    Debug::LogError("tutorial battle without the player's id");
    return std::nullopt;
  }
  // The battle protocol carries 32-bit player ids.
  if (*id < std::numeric_limits<int32_t>::min() || *id > std::numeric_limits<int32_t>::max()) {
    Debug::LogError("tutorial battle: the player's id does not fit the battle's 32-bit id");
    return std::nullopt;
  }
  return static_cast<int32_t>(*id);
}

// Creates the holder on first use. Code that just wants to know whether a battle scene exists has
// to test m_BattleAsset or call battleController(), which creates nothing.
ManagedPrefab<BattleController>& TutorialBattleSequence::battleAsset() {
  if (!m_BattleAsset) m_BattleAsset = std::make_unique<ManagedPrefab<BattleController>>(this, false, nullptr);
  return *m_BattleAsset;
}

ManagedPrefab<BattleSetupProgress>& TutorialBattleSequence::setupProgress() {
  if (!m_BattleSetupProgress) {
    VM* owner = vm();
    UIController* screens = owner ? owner->uiController.get() : nullptr;
    m_BattleSetupProgress = std::make_unique<ManagedPrefab<BattleSetupProgress>>(
        this, false, screens ? screens->screenEffectTransform() : nullptr);
  }
  return *m_BattleSetupProgress;
}

BattleController* TutorialBattleSequence::battleController() const {
  return m_BattleAsset ? m_BattleAsset->entity() : nullptr;
}

// Values set before the progress view has loaded are dropped, so callers need not wait for it.
void TutorialBattleSequence::SetProgress(int32_t value) {
  if (BattleSetupProgress* view = m_BattleSetupProgress ? m_BattleSetupProgress->entity() : nullptr)
    view->SetProgress(value);
}

void TutorialBattleSequence::HideSetupProgress() {
  if (eng::SceneObject* view = m_BattleSetupProgress ? m_BattleSetupProgress->go() : nullptr) view->SetActive(false);
}

void TutorialBattleSequence::OnCreate() {
  // Ready is withheld from here until the battle reaches BS::Ready or a step report fails.
  DelSequenceFlag(SequenceFlag::Ready);
  NodeRef<TutorialBattleSequence> self(this);
  setupProgress().LoadAsync(*this, PathUtility::GetLocalUIPrefabTutorialPath(kSetupProgressAsset),
                            eng::WeakListener(self, &TutorialBattleSequence::SetProgress, 100));
}

void TutorialBattleSequence::OnUpdateSequence(SubState& state) {
  switch (static_cast<TS>(state.GetState())) {
    case TS::BeginConnection:
      UpdateBeginConnection(state);
      break;
    case TS::Battle:
      UpdateBattle(state);
      break;
    case TS::EndConnection:
      UpdateEndConnection(state);
      break;
    case TS::Complete:
      if (state.IsOnEnter()) EnterComplete();
      // Complete lasts a single pass: EnterComplete has requested the next sequence by now.
      state.Term();
      break;
    case TS::TimeOut:
      // This state does not end itself; it stays here while OnPost waits for the exit request to
      // leave.
      if (state.IsOnEnter()) EnterTimeOut();
      break;
  }
}

void TutorialBattleSequence::StartStepReport(TutorialStep step) {
  m_StepState = MakeNode<TutorialUpdateStepState>(*this, step);
  connectionStateBase = NodeRef<ConnectionStateBase>(m_StepState.get());
}

// Returns true once, when the report has succeeded. False means either that it is still running or
// that it failed and the change to the title has been requested, so callers go on to the next
// state on true alone. A missing report counts as a failure.
bool TutorialBattleSequence::PollStepReport(SubState& state) {
  TutorialUpdateStepState* report = m_StepState.get();
  if (report && !report->IsSucceed() && !report->IsFailed() && !report->IsCanceled()) return false;
  // The result is read before the node is killed and its references are dropped.
  const bool succeeded = report && report->IsSucceed();
  if (report) report->Kill();
  m_StepState = {};
  connectionStateBase = {};
  if (succeeded) return true;
  AddSequenceFlag(SequenceFlag::Ready);
  ChangeTo(SequenceType::Title, false);
  state.Term();
  return false;
}

void TutorialBattleSequence::UpdateBeginConnection(SubState& state) {
  if (state.IsOnEnter()) {
    VM* owner = vm();
    // An entry left by the previous battle takes precedence. Without one, the index is derived
    // from the stored step, so BattleEnd1 starts battle 2.
    cache = owner && owner->cache ? owner->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle) : nullptr;
    const auto player = PlayerDataManager::PlayerDataSet();
    const TutorialStep stored =
        static_cast<TutorialStep>(player && player->t_tutorial ? player->t_tutorial->step : 0);
    if (!cache) {
      cache = std::make_shared<TutorialBattleCache>();
      cache->battleIndex = GetBattleIndex(stored);
      if (owner && owner->cache) owner->cache->Set(CacheKey::TutorialBattle, cache);
    }
    if (cache->isGuide) {
      state.SetState(StateValue(TS::Battle), true);
      // Returning here matters: no report was started, and PollStepReport would take that for a
      // failure and leave for the title.
      return;
    }
    // The action follows the step stored on entry, not the begin step about to be reported. A
    // player stored at Battle3 sends ThirdTutorial; one stored at BattleEnd2 sends nothing.
    NotifyAction(stored);
    StartStepReport(GetBeginStep(cache->battleIndex));
  }
  if (PollStepReport(state)) state.SetState(StateValue(TS::Battle), true);
}

void TutorialBattleSequence::EnterBattle() {
  SetProgress(101);
  VM* owner = vm();
  if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->StopBgm();
  const std::optional<int32_t> playerId = GetPlayerId();
  if (!owner || !playerId) {
    LeaveForTitleWithoutPlayer();
    return;
  }
  // The order matters: the message manager is set up first, then the message handlers are
  // subscribed, and the connection is opened last so that no early message is missed.
  BattleMessageManager& manager = TutorialBattleSteps::SetupBattleMessageManager(
      *owner, cache->IsFreeBattle(), *playerId, localServer, serverBuilder);
  if (cache->IsFreeBattle()) {
    StartFreeBattle();
    return;
  }
  TutorialBattleSteps::SubscribeBattleMessages(*this);
  manager.ConnectToMatching("", "");
  SetProgress(102);
}

void TutorialBattleSequence::StartFreeBattle() {
  // A free battle learns its endpoint and token from this request, so subscribing and connecting
  // wait for the reply. The callbacks receive the sequence as an argument instead of capturing it.
  TutorialBattleSteps::SendFreeBattleRequest(
      *this,
      [](SequenceBase& s, const TutorialBattleSteps::FreeBattleResult& result) {
        auto& sequence = static_cast<TutorialBattleSequence&>(s);
        TutorialBattleSteps::SubscribeBattleMessages(sequence);
        TutorialBattleSteps::ConnectToMatching(sequence.vm(), *result.endpoint, *result.token);
      },
      [](SequenceBase& s, HKWWW& reply, ResponseStatus status) { static_cast<TutorialBattleSequence&>(s).Error(reply, status); });
}

void TutorialBattleSequence::UpdateBattle(SubState& state) {
  if (state.IsOnEnter()) {
    EnterBattle();
    // Skips the inner steps if entering the battle has already moved the sequence to another
    // state.
    if (!state.IsState(StateValue(TS::Battle))) return;
  }
  // The outer state holds State values and its child holds BattleSubState values; the two must not
  // be mixed up when setting either.
  SubState& step = state.GetChild();
  switch (static_cast<BS>(step.GetState())) {
    case BS::Init:
      step.SetState(StateValue(BS::WaitLoading), true);
      break;
    case BS::WaitLoading:
      UpdateWaitLoading(state, step);
      break;
    case BS::WaitSetup:
      if (BattleController* controller = battleController()) SetProgress(controller->battleSetupProgress());
      if (flags.OneTimeFlag(Flag::SetupReady)) {
        HideSetupProgress();
        step.SetState(StateValue(BS::Ready), true);
      }
      break;
    case BS::Ready:
      UpdateReady(step);
      // The step is tested again because UpdateReady may just have left Ready. A lost connection
      // is therefore handled before the end of the game, and GameEnd is left raised for when the
      // step returns to Ready.
      if (flags.HasFlag(Flag::GameEnd) && step.IsState(StateValue(BS::Ready))) state.SetState(StateValue(TS::EndConnection), true);
      break;
    case BS::GameEnd:
      break;
    case BS::Reconnection:
      UpdateReconnection(step);
      break;
    case BS::Disconnect:
      if (step.IsOnEnter())
        ToTitleWithDialog("Battle_ConnectionError_Title", "Battle_ConnectionError_Main", "Battle_ConnectionError_Yes");
      break;
  }
}

void TutorialBattleSequence::UpdateWaitLoading(SubState& state, SubState& step) {
  if (step.IsOnEnter()) {
    SetProgress(103);
    if (!cache->IsFreeBattle()) TutorialBattleSteps::SendReady(vm());
  }
  // m_BattleAsset is tested first because battleAsset() would create it. It stays empty until
  // OnBattleStart begins the load.
  if (m_BattleAsset && battleAsset().IsLoadingDone() && battleController()) {
    step.SetState(StateValue(BS::WaitSetup), true);
    return;
  }
  // The time-out covers the wait for an opponent's start message in a free battle. Once LoadStart
  // is raised, a slow scene load no longer counts. The time is taken from the outer state, not
  // from this step.
  if (cache->IsFreeBattle() && !flags.HasFlag(Flag::LoadStart) && state.WaitTime(BattleConstDefines::matchingTimeOut))
    state.SetState(StateValue(TS::TimeOut), true);
}

void TutorialBattleSequence::UpdateReady(SubState& step) {
  if (step.IsOnEnter()) AddSequenceFlag(SequenceFlag::Ready);
  // Connection flags raised during loading wait until the step gets here. Disconnect is tested
  // first, so it wins when both are raised.
  if (flags.OneTimeFlag(Flag::Disconnect)) {
    step.SetState(StateValue(BS::Disconnect), true);
  } else if (flags.OneTimeFlag(Flag::Reconnection)) {
    // Remembers where UpdateReconnection goes back to after the connection is restored.
    preState = BS::Ready;
    step.SetState(StateValue(BS::Reconnection), true);
  }
}

// Alternates between two attempt states: 0 waits and then judges the result, 1 asks for another
// reconnection and goes back to 0. It ends in the remembered step when the connection is open
// again, or in Disconnect when it is given up.
void TutorialBattleSequence::UpdateReconnection(SubState& step) {
  if (step.IsOnEnter()) {
    IUIPresenter* overlay = CreateScreen(vm(), UIType::Battle_Reversion);
    if (auto* notice = dynamic_cast<BattleReversionPresenter*>(overlay)) notice->Setup(UI::T::_("Battle_Reversion"));
    reconnectionPresenter = overlay ? UIPresenterRef(overlay) : UIPresenterRef();
    StartReconnection();
  }
  SubState& attempt = step.GetChild();
  switch (attempt.GetState()) {
    case 0: {
      VM* owner = vm();
      const GameLocalSettings settings =
          owner && owner->localSettings ? owner->localSettings->value() : GameLocalSettings{};
      // Nothing is judged before the wait is over, so a connection that reopens sooner is still
      // noticed at the end of it.
      if (!attempt.WaitTime(settings.m_BattleRecconectionTimeOut)) return;
      if (!flags.HasFlag(Flag::Disconnect)) {
        if (flags.OneTimeFlag(Flag::ReconnectionReady)) {
          CloseReconnectionScreen();
          step.SetState(StateValue(preState), true);
          return;
        }
        // Neither reopened nor closed again: the attempt is still under way, so keep waiting.
        if (!flags.OneTimeFlag(Flag::Reconnection)) return;
        // The limit itself still allows a retry: with a setting of 3, a count of 3 tries again and
        // a count of 4 gives up.
        if (settings.m_BattleRecconectionCount >= reconectionCount) {
          attempt.SetState(1, true);
          return;
        }
      }
      // Reached on a final disconnect or when the retries are used up. The flag is cleared because
      // the Disconnect step now takes over.
      flags.DelFlag(Flag::Disconnect);
      CloseReconnectionScreen();
      step.SetState(StateValue(BS::Disconnect), true);
      break;
    }
    case 1:
      StartReconnection();
      ++reconectionCount;
      attempt.SetState(0);
      break;
    default:
      break;
  }
}

void TutorialBattleSequence::StartReconnection() {
  VM* owner = vm();
  if (BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr) manager->Reconnection();
}

void TutorialBattleSequence::CloseReconnectionScreen() {
  if (IUIPresenter* overlay = reconnectionPresenter.get()) overlay->Close(false);
  // Dropping the reference makes a second call harmless, as there is no overlay left to close.
  reconnectionPresenter.Reset();
}

void TutorialBattleSequence::OnReady(const Room& message) {
  SetProgress(201);
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  // The room is applied to the battle data before the resource it names is looked up.
  if (manager && manager->battleDataManager()) TutorialBattleSteps::ApplyReadyRoom(*manager->battleDataManager(), message);
  SetupBattleResource(message.BattleResourcesID);
  SetProgress(202);
}

void TutorialBattleSequence::SetupBattleResource(int32_t battleResourceId) {
  SetProgress(401);
  const auto resource = TutorialBattleSteps::FindBattleResource(battleResourceId);
  // An unknown id leaves the current battle resource as it is, and the progress stays at 401.
  if (!resource) return;
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  if (!manager || !manager->battleDataManager()) return;
  manager->battleDataManager()->battleResource = resource;
  SetProgress(402);
}

void TutorialBattleSequence::OnBattleStart(const BattleMessageData& message) {
  SetProgress(301);
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  if (!manager || !manager->battleDataManager()) return;
  // A start after the time-out is too late: the battle has been left.
  if (m_ReleaseAfterExit) return;
  Debug::Log("TutorialBattleStart");
  // The start data is stored before the scene load begins, so that it is there when the scene
  // comes up.
  manager->battleDataManager()->SetupBattleStart(message);
  // A repeated start message refreshes the data above but neither loads the scene nor subscribes a
  // second time. The same flag switches off the matching time-out in UpdateWaitLoading.
  if (flags.HasFlag(Flag::LoadStart)) return;
  flags.AddFlag(Flag::LoadStart);
  NodeRef<TutorialBattleSequence> self(this);
  battleAsset().LoadAsync(*this, BattleController::kScenePath,
      eng::WeakListener(self, &TutorialBattleSequence::OnBattleAssetLoaded));
  SubscriptionManager* hub = owner->subscription.get();
  if (!hub) return;
  Using("ConnectionChanged",
        hub->OnConnectionChangedAsObservable().Subscribe([self](const SubscriptionManager::ConnectionState& state) {
          if (TutorialBattleSequence* sequence = self.get(); sequence && state) sequence->OnConnectionChanged(*state);
        }));
}

void TutorialBattleSequence::OnBattleAssetLoaded() {
  SetProgress(302);
  BattleController* controller = battleController();
  // Without a controller the step stays in WaitLoading, which tests for the same thing.
  if (!controller) return;
  TutorialBattleSteps::WatchBattleScene(*this, *controller);
}

void TutorialBattleSequence::OnConnectionChanged(const WebSocketState& state) {
  // Once a final disconnect is pending, later socket events are ignored, so a reopened socket
  // cannot turn it back into a reconnection.
  if (flags.HasFlag(Flag::Disconnect)) return;
  switch (state.state) {
    case WebSocketStateType::Close:
      if (BattleSequence::IsIgnoredHandler(state.id)) return;
      // A close with an application error is final; any other close that is not ignored leads to a
      // reconnection.
      flags.AddFlag(state.IsApplicationError() ? Flag::Disconnect : Flag::Reconnection);
      break;
    case WebSocketStateType::Open:
      flags.AddFlag(Flag::ReconnectionReady);
      break;
    default:
      break;
  }
}

void TutorialBattleSequence::UpdateEndConnection(SubState& state) {
  if (state.IsOnEnter()) {
    VM* owner = vm();
    // The stored entry replaces the held one when there is one. Otherwise the held entry stays, so
    // cache can still be read below and in EnterComplete.
    if (auto stored = owner && owner->cache ? owner->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle) : nullptr)
      cache = stored;
    if (cache->isGuide) {
      state.SetState(StateValue(TS::Complete), true);
      return;
    }
    StartStepReport(GetEndStep(cache->battleIndex));
  }
  if (PollStepReport(state)) state.SetState(StateValue(TS::Complete), true);
}

void TutorialBattleSequence::EnterComplete() {
  VM* owner = vm();
  if (cache->isGuide) {
    if (TutorialManager* tutorial = owner ? owner->tutorialManager.get() : nullptr)
      tutorial->flag.DelFlag(TutorialManager::Flag::Running);
    // The screen effect is looked up for TutorialBattle although the target is Menu. ChangeTo
    // would look it up for the target, so it is not used here.
    if (owner && owner->sequence)
      owner->sequence->ChangeSequence(SequenceType::Menu,
                                      owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::TutorialBattle),
                                      true);
    return;
  }
  // Battle 4 is the last: index 4 goes on to the download, while index 3 prepares battle 4.
  if (cache->battleIndex > 3) {
    ChangeTo(SequenceType::TutorialDownload, false);
    return;
  }
  auto next = std::make_shared<TutorialBattleCache>();
  next->battleIndex = cache->battleIndex + 1;
  // The new entry has to be stored before the change, because the next sequence reads its battle
  // index from there.
  if (owner && owner->cache) owner->cache->Set(CacheKey::TutorialBattle, next);
  ChangeTo(SequenceType::TutorialBattle, true);
}

// Asks the server connection to exit and shows the time-out dialog. Without a message manager
// there is nothing to release later, and the dialog appears all the same.
void TutorialBattleSequence::EnterTimeOut() {
  Debug::Log("TutorialBattle TimeOut");
  VM* owner = vm();
  if (BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr) {
    manager->ExitGame();
    // Released once the exit has left: dropped now, the queued request would never be sent.
    m_ReleaseAfterExit = true;
  }
  ToTitleWithDialog("BattleMatch_TimeoutTitle", "BattleMatch_TimeoutDescription", "BattleMatch_TimeoutOk");
}

void TutorialBattleSequence::LeaveForTitleWithoutPlayer() {
  ToTitleWithDialog("Battle_ConnectionError_Title", "Battle_ConnectionError_Main", "Battle_ConnectionError_Yes");
}

void TutorialBattleSequence::ToTitleWithDialog(const char* titleKey, const char* mainKey, const char* yesKey) {
  ToTitle(SystemDialogViewModel::Build(UI::T::_(titleKey), UI::T::_(mainKey), UI::T::_(yesKey)));
}

void TutorialBattleSequence::ChangeTo(SequenceType type, bool force) {
  if (VM* owner = vm(); owner && owner->sequence)
    owner->sequence->ChangeSequence(type, owner->sequence->GetSequenceChangeScreenEffectType(type), force);
}

// Finishes the release begun in EnterTimeOut: each call checks the request queue, and the manager
// is dropped once the queue is empty. Clearing the flag makes this happen once.
void TutorialBattleSequence::OnPost() {
  SequenceBase::OnPost();
  if (!m_ReleaseAfterExit) return;
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  if (manager && !manager->requestMessageQueue.empty()) return;
  m_ReleaseAfterExit = false;
  if (manager) owner->SetBattleMessageManager({});
}

// Drops the message manager at once, even with requests still queued, and does so before the base
// class tears the sequence down.
void TutorialBattleSequence::OnKill() {
  if (VM* owner = vm(); owner && owner->battleMessageManager()) owner->SetBattleMessageManager({});
  SequenceBase::OnKill();
}

}  // namespace Vantor
