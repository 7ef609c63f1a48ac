/*
 * Runs one battle from scene load to exit as a state machine polled by the sequence update. The
 * connection and set-up callbacks change no state themselves: they raise bits in flags, and the
 * update handlers act on those bits when next polled. The normal path is WaitLoading, WaitSetup,
 * Ready, with Reconnection as a detour that comes back through preState. Disconnect and OutOfSync
 * lead to the title. A failure reported by the battle controller is checked ahead of the current
 * state.
 */
#include "battle/flow/BattleSequence.h"

#include <algorithm>
#include <array>

#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "core/app/GameLocalSettings.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

constexpr std::array<MessageHandlerID, 4> kIgnoredHandlers = {
    MessageHandlerID::BattleRetire, MessageHandlerID::Result, MessageHandlerID::RequestConnectBattleServer,
    MessageHandlerID::ExitGame};

}  // namespace

BattleSequence::BattleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  // The same bits go to FooterFlag by a plain cast, so both enums must give Disable and Immediate
  // the same values.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

BattleSequence::~BattleSequence() = default;

bool BattleSequence::IsIgnoredHandler(int32_t handlerId) {
  return std::any_of(kIgnoredHandlers.begin(), kIgnoredHandlers.end(),
                     [handlerId](MessageHandlerID id) { return static_cast<int32_t>(id) == handlerId; });
}

ManagedPrefab<BattleController>& BattleSequence::battleAsset() {
  if (!m_BattleAsset) m_BattleAsset = std::make_unique<ManagedPrefab<BattleController>>(this, false, nullptr);
  return *m_BattleAsset;
}

BattleController* BattleSequence::battleController() const { return m_BattleAsset ? m_BattleAsset->entity() : nullptr; }

void BattleSequence::OnCreate() {
  DelSequenceFlag(SequenceFlag::Ready);
  NodeRef<BattleSequence> self(this);
  battleAsset().LoadAsync(*this, BattleController::kScenePath,
      eng::WeakListener(self, &BattleSequence::OnBattleAssetLoaded));
  VM* owner = vm();
  SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr;
  if (!hub) return;
  Using("ConnectionChanged",
        hub->OnConnectionChangedAsObservable().Subscribe([self](const SubscriptionManager::ConnectionState& state) {
          if (BattleSequence* sequence = self.get(); sequence && state) sequence->OnConnectionChanged(*state);
        }));
  Using("ConnectionOutOfSync", hub->OnConnectionOutOfSyncAsObservable().Subscribe(
                                   eng::WeakForward(self, &BattleSequence::OnConnectionOutOfSync)));
}

// The set-up event belongs to the controller's subscription, so it can be watched only after the
// scene has loaded. The relay turns it into Flag::SetupReady, which WaitSetup waits for.
void BattleSequence::OnBattleAssetLoaded() {
  BattleController* controller = battleController();
  if (!controller) return;
  controller->Attach(this);
  BattleEventSubscription* events = controller->subscription;
  if (!events) return;
  NodeRef<BattleSequence> self(this);
  Using("SetupReady",
        events->OnSetupReadyAsObservable().Subscribe(eng::WeakRelay(self, &BattleSequence::flags, Flag::SetupReady)));
}

void BattleSequence::OnConnectionChanged(const WebSocketState& state) {
  // An application error is final: no later open or close may replace it with a reconnection.
  if (flags.HasFlag(Flag::Disconnect)) return;
  switch (state.state) {
    case WebSocketStateType::Close:
      if (IsIgnoredHandler(state.id)) return;
      // During an attempt a further close raises nothing, as the timeout in UpdateReconnection()
      // already covers the retry. A drop in Ready raises Reconnection; the close of a failed first
      // attempt is swallowed because Reconnecting is set.
      if (state.IsApplicationError())
        flags.AddFlag(Flag::Disconnect);
      else if (!flags.HasFlag(Flag::Reconnecting))
        flags.AddFlag(Flag::Reconnection);
      break;
    case WebSocketStateType::Open:
      // Reconnecting ends at the open, not when the overlay closes, so a connection lost again
      // within the settle time raises a fresh Reconnection. UpdateReady() finds it after the
      // return to Ready.
      flags.DelFlag(Flag::Reconnecting);
      flags.AddFlag(Flag::ReconnectionReady);
      break;
    default:
      break;
  }
}

void BattleSequence::OnConnectionOutOfSync(MessageHandlerID id) {
  if (!IsIgnoredHandler(static_cast<int32_t>(id))) flags.AddFlag(Flag::OutOfSync);
}

void BattleSequence::OnUpdateSequence(SubState& state) {
  // True only in the update that takes the way out, so the old state does not run once more after
  // it.
  if (LeaveWhenFailed(state)) return;
  switch (static_cast<State>(state.GetState())) {
    case State::WaitLoading:
      if (state.IsOnEnter()) Debug::Log("WaitLoading");
      if (battleAsset().IsLoadingDone()) state.SetState(static_cast<int32_t>(State::WaitSetup), true);
      break;
    case State::WaitSetup:
      if (state.IsOnEnter()) Debug::Log("WaitSetup");
      if (flags.OneTimeFlag(Flag::SetupReady)) state.SetState(static_cast<int32_t>(State::Ready), true);
      break;
    case State::Ready:
      UpdateReady(state);
      break;
    case State::Reconnection:
      UpdateReconnection(state);
      break;
    case State::Disconnect:
      if (state.IsOnEnter()) {
        Debug::Log("Disconnect");
        LeaveForTitle("Battle_ConnectionError_Title", "Battle_ConnectionError_Main", "Battle_ConnectionError_Yes");
      }
      break;
    case State::OutOfSync:
      if (state.IsOnEnter()) {
        Debug::Log("OutOfSync");
        LeaveForTitle("Battle_OutOfSyncError_Title", "Battle_OutOfSyncError_Main", "Battle_OutOfSyncError_Yes");
      }
      break;
  }
}

void BattleSequence::UpdateReady(SubState& state) {
  if (state.IsOnEnter()) {
    Debug::Log("Ready");
    AddSequenceFlag(SequenceFlag::Ready);
  }
  // The order is a priority: an application error beats a reconnection, and a reconnection beats
  // out-of-sync, which UpdateReconnection() checks again on its own.
  if (flags.OneTimeFlag(Flag::Disconnect)) {
    state.SetState(static_cast<int32_t>(State::Disconnect), true);
  } else if (flags.OneTimeFlag(Flag::Reconnection)) {
    preState = State::Ready;
    state.SetState(static_cast<int32_t>(State::Reconnection), true);
  } else if (flags.HasFlag(Flag::OutOfSync)) {
    state.SetState(static_cast<int32_t>(State::OutOfSync), true);
  }
}

void BattleSequence::UpdateReconnection(SubState& state) {
  VM* owner = vm();
  const GameLocalSettings settings = owner && owner->localSettings ? owner->localSettings->value() : GameLocalSettings{};
  if (state.IsOnEnter()) {
    // A reconnection that opened and was lost again before the server said anything did not bring the battle
    // back: it counts as a failed attempt, so a server that takes connections and stays silent ends at the limit.
    BattleMessageManager* connection = owner ? owner->battleMessageManager().get() : nullptr;
    if (connection && connection->latestState == BattleMessageManager::State::Recon && !connection->heardSinceOpen()) {
      ++reconectionCount;
      Debug::Log(Korvet::Format("Reconnection: the last one brought nothing back ({0} of {1} further attempts)",
                                reconectionCount, settings.m_BattleRecconectionCount));
      // With a limit of 2, a count going from 1 to 2 still gets another try, and one going from 2
      // to 3 gives up. The overlay is not open yet at this point, so there is none to close.
      if (reconectionCount > settings.m_BattleRecconectionCount) {
        Debug::LogError("[BattleSequence] the battle server answers no reconnection: the battle is given up");
        state.SetState(static_cast<int32_t>(State::Disconnect), true);
        return;
      }
    }
    Debug::Log(Korvet::Format("Reconnection:{0}", reconectionCount));
    // Set before the attempt starts, so that OnConnectionChanged() does not take a close it causes
    // for a new loss.
    flags.AddFlag(Flag::Reconnecting);
    OpenReconnectionOverlay();
    StartReconnection();
  }
  if (flags.HasFlag(Flag::OutOfSync)) {
    // The overlay goes with the screens when the sequence leaves for the title.
    flags.DelFlag(Flag::Reconnecting);
    state.SetState(static_cast<int32_t>(State::OutOfSync), true);
    return;
  }
  // Step 0 waits for the open; step 1 starts and counts a further attempt, then goes back to 0.
  // The overlay stays up across the attempts.
  SubState& step = state.GetChild();
  switch (step.GetState()) {
    case 0: {
      if (!step.WaitTime(kReconnectionSettle)) return;
      if (flags.OneTimeFlag(Flag::ReconnectionReady)) {
        flags.DelFlag(Flag::Reconnecting);
        CloseReconnectionOverlay();
        state.SetState(static_cast<int32_t>(preState), true);
        return;
      }
      if (!step.WaitTime(settings.m_BattleRecconectionTimeOut)) return;
      // Reached only when an attempt has timed out. With a limit of 2, the timeouts at counts 0, 1
      // and 2 each start another attempt, and the timeout at count 3 gives up. An application
      // error that came in the meantime also takes effect here.
      if (flags.HasFlag(Flag::Disconnect) || reconectionCount > settings.m_BattleRecconectionCount) {
        flags.DelFlag(Flag::Reconnecting);
        CloseReconnectionOverlay();
        state.SetState(static_cast<int32_t>(State::Disconnect), true);
        return;
      }
      step.Next(true);
      break;
    }
    case 1:
      if (step.IsOnEnter()) {
        StartReconnection();
        ++reconectionCount;
      }
      step.SetState(0);
      break;
    default:
      break;
  }
}

void BattleSequence::StartReconnection() {
  VM* owner = vm();
  if (BattleMessageManager* connection = owner ? owner->battleMessageManager().get() : nullptr)
    connection->Reconnection();
}

void BattleSequence::OpenReconnectionOverlay() {
  IUIPresenter* overlay = CreateScreen(vm(), UIType::Battle_Reversion);
  // Only the notice text depends on the presenter's type; another kind of overlay is still kept,
  // so CloseReconnectionOverlay() can close it.
  if (auto* notice = dynamic_cast<BattleReversionPresenter*>(overlay)) notice->Setup(UI::T::_("Battle_Reversion"));
  reconnectionPresenter = overlay ? UIPresenterRef(overlay) : UIPresenterRef();
}

void BattleSequence::CloseReconnectionOverlay() {
  if (IUIPresenter* overlay = reconnectionPresenter.get()) overlay->Close(false);
  reconnectionPresenter.Reset();
}

// Needs no sequence instance, so BattleStateController::UpdateReplayEnd() uses it too. A null vm
// or a missing sequence manager does nothing.
void BattleSequence::BackToReplays(VM* vm) {
  if (SequenceManager* sequences = vm ? vm->sequence.get() : nullptr)
    sequences->ChangeSequence(SequenceType::Replay, sequences->GetSequenceChangeScreenEffectType(SequenceType::Replay),
                              true);
}

bool BattleSequence::LeaveWhenFailed(SubState& state) {
  BattleController* controller = battleController();
  // Flag::Failed makes this a one-time exit. Without it, a controller that keeps reporting its
  // failure would restart the exit on each update, and the Disconnect state would not get to run.
  if (flags.HasFlag(Flag::Failed) || !controller || !controller->HasFailed()) return false;
  flags.AddFlag(Flag::Failed);
  const BattleDataManager* data = controller->battleDataManager;
  // A replay skips the Disconnect state with its connection dialog and asks for the sequence
  // change directly.
  if (data && data->isReplayMode()) {
    Debug::Log("Failed: back to the replays");
    BackToReplays(vm());
    return true;
  }
  state.SetState(static_cast<int32_t>(State::Disconnect), true);
  return true;
}

void BattleSequence::LeaveForTitle(const char* titleKey, const char* mainKey, const char* yesKey) {
  ToTitle(SystemDialogViewModel::Build(UI::T::_(titleKey), UI::T::_(mainKey), UI::T::_(yesKey)));
}

void BattleSequence::OnKill() {
  // Code that looks up the message manager in the VM has to expect null from here on.
  if (VM* owner = vm()) owner->SetBattleMessageManager({});
  // Fast play must not outlive a battle left before its end.
  eng::Time::SetTimeScale(1.0f);
  SequenceBase::OnKill();
}

}  // namespace Vantor
