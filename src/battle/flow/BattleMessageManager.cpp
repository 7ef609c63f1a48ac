/*
 * Runs the battle connection from matching to the end of the battle. Setup builds the server
 * object and the event handler and must come before a connect call. After that OnUpdateState
 * drives each frame: it runs due heartbeats, checks for a silent server and sends at most one
 * queued request. Received battle messages are queued raw, and Dequeue hands them out in sequence
 * order. Refused connects, failed sends and real closes all arrive as a Close state in
 * OnConnectionState, which passes it to the VM's subscription. TearDown ends it all once.
 */
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleMessageWatch.h"

#include <chrono>
#include <exception>
#include <span>

#include "battle/flow/BattleBodyReader.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/WebSocketManager.h"
#include "battle/rules/BattleMessageDataManager.h"
#include "core/app/Core.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/ClockBasedExecutor.h"
#include "core/korvet/URL.h"
#include "battle/flow/BattleSequence.h"
#include "sequence/SequenceManager.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

namespace {

const std::vector<uint8_t> kEmptyBody;

// Requests the server answers with no battle message of its own: the relayed pointer goes to the opponent, an
// exit ends the connection, the heartbeat has its own watch, and the server's state answers a SyncError.
bool IsAnswered(MessageHandlerID id) {
  // Ids not listed count as answered: a new request that gets no battle message back has to be
  // added here, or it starts a reply wait that nothing ends but other traffic or the timeout.
  switch (id) {
    case MessageHandlerID::MessageRelay:
    case MessageHandlerID::ExitGame:
    case MessageHandlerID::HeartBeat:
    case MessageHandlerID::Debug:
    case MessageHandlerID::StorySkip:
    case MessageHandlerID::StoryEvent:
      return false;
    default:
      return true;
  }
}

BattleMessageWatch& CurrentBattleMessageWatch() {
  static BattleMessageWatch watch;
  return watch;
}

}  // namespace

// The watch is shared by all managers. Its callbacks are tested before each call, so a watch may
// set just one of them.
void SetBattleMessageWatch(BattleMessageWatch watch) { CurrentBattleMessageWatch() = std::move(watch); }

BattleMessageManager::BattleMessageManager(IBehaviour* parent)
    : BattleMessageManager(parent, parent ? parent->refTransform() : nullptr) {}

BattleMessageManager::BattleMessageManager(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform), m_DelayedExecutor(std::make_unique<Korvet::ClockBasedExecutor>()) {}

BattleMessageManager::~BattleMessageManager() {
  // The executor goes first: a tick still running on its thread is waited for, and none starts later.
  m_DelayedExecutor.reset();
}

void BattleMessageManager::SetDelayedExecutor(std::unique_ptr<Korvet::IDelayedExecutor> executor) {
  // The pending action's id belongs to the old executor, so it is cancelled there before the swap.
  // The new executor gets its first beat when a connection next opens.
  StopHeartbeat();
  m_DelayedExecutor = std::move(executor);
}

// Null unless a manager with a built server exists, so one null check covers a disabled Core, no
// VM, and the times before Setup and after TearDown.
BattleMessageManager* BattleMessageManager::Current() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  BattleMessageManager* manager = vm ? vm->battleMessageManager().get() : nullptr;
  return manager && manager->battleServer() ? manager : nullptr;
}

void BattleMessageManager::SetupDefault(int32_t tPlayerId) { Setup(BattleServerType::Default, nullptr, tPlayerId); }

void BattleMessageManager::Setup(BattleServerType serverType, std::shared_ptr<IBattleServerManagerBuilder> builder,
                                 int32_t tPlayerId) {
  // Set first, because IsEnableHeartbeat below reads it when the default builder is made.
  m_ServerType = serverType;
  m_ServerBuilder = std::move(builder);
  BattleMessageDataManager::Setup();
  if (!m_ServerBuilder) m_ServerBuilder = std::make_shared<WebSocketManagerBuilder>(IsEnableHeartbeat());
  m_BattleServer = m_ServerBuilder->Build(*this);
  m_BattleDataManager = std::make_shared<BattleDataManager>();
  m_BattleDataManager->SetTPlayerId(tPlayerId, serverType == BattleServerType::Reply);
  // A new handler has no subscribers and its sequence marks are back at -1, so the subscriptions
  // below must be made after it.
  m_BattleMessageEventHandler = std::make_unique<BattleMessageEventHandler>();

  BattleMessageEventHandler& handler = *m_BattleMessageEventHandler;
  Using("OnReceiveBattleMessage",
        handler.OnBattleMessageAsObservable().Subscribe([this](const ResponseMessage& m) { OnReceiveBattleMessage(m); }));
  Using("OnReceiveHeartBeat",
        handler.OnHeartBeatAsObservable().Subscribe([this](const BattleMessageData& d) { OnReceiveHeartBeat(d); }));
  Using("OnReceivedSyncData",
        handler.OnReversionAsObservable().Subscribe([this](const BattleMessageData& d) { OnReceivedSyncData(d); }));
}

// The connection state belongs to one server object, so this has to run again whenever a new
// server is built. The state is observed on the main thread, where OnConnectionState can change
// the queues and the heartbeat without a lock.
void BattleMessageManager::SubscribeConnection() {
  if (!m_BattleServer || !m_BattleMessageEventHandler) return;
  if (auto state = m_BattleServer->ConnectionState()) {
    Using("OnUpdateConnectionState", state->AsObservable().ObserveOnMainThread().Subscribe(
                                         [this](const WebSocketState& s) { OnConnectionState(s); }));
  }
  Using("OnConnectionToBattleServer",
        m_BattleMessageEventHandler->OnRequestConnectBattleServerAsObservable().Subscribe(
            [this](const BattleServerEndpoint& m) { OnConnectionToBattleServer(m); }));
}

void BattleMessageManager::ConnectToMatching(const std::string& endpoint, const std::string& token) {
  latestState = State::Match;
  lastSendHandlerId = MessageHandlerID::None;
  m_Endpoint = BattleEndpoint(endpoint);
  if (!m_BattleServer) {
    Debug::LogError("[BattleMessageManager] ConnectToMatching before Setup");
    return;
  }
  // Comes before the credential check: a refusal is reported through PublishClose, which reaches
  // OnConnectionState through this subscription.
  SubscribeConnection();
  if (!HasCredential(token, "ConnectToMatching without a token")) return;
  m_BattleServer->Connect(m_Endpoint->matching() + "/" + Korvet::Network::URL::Escape(token));
  m_BattleServer->SetListener(m_BattleMessageEventHandler.get());
}

void BattleMessageManager::Reversion(const std::string& endpoint, const std::string& sessionId) {
  // Unlike Match, this state makes the next Open start a reply wait, since the server then owes
  // the battle's state.
  latestState = State::Rever;
  lastSendHandlerId = MessageHandlerID::None;
  m_Endpoint = BattleEndpoint(endpoint);
  if (!m_BattleServer) {
    Debug::LogError("[BattleMessageManager] Reversion before Setup");
    return;
  }
  SubscribeConnection();
  if (!HasCredential(sessionId, "Reversion without a session")) return;
  m_BattleServer->Connect(m_Endpoint->reversion() + "/" + Korvet::Network::URL::Escape(sessionId));
  m_BattleServer->SetListener(m_BattleMessageEventHandler.get());
}

bool BattleMessageManager::HasCredential(const std::string& credential, std::string_view refusal) {
  // The replay and tutorial servers ignore the address; only the battle server needs the credential.
  if (m_ServerType != BattleServerType::Default || !credential.empty()) return true;
  // Nothing to connect to: a connection error, as a reconnection without a session is.
  Debug::LogError("[BattleMessageManager] " + std::string(refusal));
  PublishClose();
  return false;
}

// Goes on with the existing server object and so with the state subscription made for it earlier.
// The address is that of the last endpoint connected to, which after a move is the battle server
// and not the matching one.
void BattleMessageManager::Reconnection() {
  latestState = State::Recon;
  lastSendHandlerId = MessageHandlerID::None;
  if (!m_BattleServer) {
    Debug::LogError("[BattleMessageManager] Reconnection before Setup");
    return;
  }
  // The session id comes from the local player in the room data, not from the string once given to
  // Reversion.
  std::optional<Player> player = m_BattleDataManager ? m_BattleDataManager->GetRoomPlayer() : std::nullopt;
  if (!m_Endpoint || !player || !player->SessionId || player->SessionId->empty()) {
    // Nothing to reconnect to (closed while matching): a connection error, so the attempt limit ends it.
    Debug::LogError("[BattleMessageManager] Reconnection without a session of the local room player");
    PublishClose();
    return;
  }
  m_BattleServer->ReConnect(m_Endpoint->reconnection() + "/" + Korvet::Network::URL::Escape(*player->SessionId));
  m_BattleServer->SetListener(m_BattleMessageEventHandler.get());
}

void BattleMessageManager::ExitGame() { Send(RequestMessage::Create(MessageHandlerID::ExitGame), kEmptyBody); }

// Sets the state and leaves the socket itself alone; subscribers are meant to handle it like a
// close that came from the network.
void BattleMessageManager::PublishClose() {
  if (!m_BattleServer) return;
  if (auto state = m_BattleServer->ConnectionState()) state->SetValue(WebSocketState{WebSocketStateType::Close, 0, 0});
}

void BattleMessageManager::OnUpdateState() {
  // Beats and the reply wait are handled before sending, so the hold below is decided on the
  // outcome of all three steps.
  RunHandedOverTicks();
  CheckReplyWait();
  SendNext();
  // A beat or a reply outstanding is a wait on the server: a frame loop on the test clock keeps to the wall's
  // meanwhile, so the server gets the same seconds to answer as on the steady clock.
  if (m_SendHeartBeat || !m_ReplyAwaited.empty())
    m_AwaitingServer.Hold();
  else
    m_AwaitingServer.End();
}

void BattleMessageManager::SendNext() {
  if (requestMessageQueue.empty()) return;
  // Taken off the queue before it is sent, so a request that fails is not tried again; the Close
  // published below is what follows instead.
  RequestMessage request = std::move(requestMessageQueue.front());
  requestMessageQueue.pop_front();
  const auto id = static_cast<MessageHandlerID>(request.HandlerID);
  const std::string sender = request.SenderID.value_or("");
  bool sent = false;
  if (m_BattleServer) {
    try {
      sent = m_BattleServer->Send(request);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  if (sent) {
    // A wait already running keeps its start. With a limit of 10 s, a request sent at 100 s and
    // another at 104 s time out at 110 s if nothing arrives, and one message from the server ends
    // the wait for both.
    if (IsAnswered(id) && m_ReplyAwaited.empty()) AwaitReply(std::string(Korvet::EnumMemberName(id)));
    if (CurrentBattleMessageWatch().sent) CurrentBattleMessageWatch().sent(request);
    Debug::NsLogFormat("Success:{0}{1}", id, sender);
  } else {
    Debug::LogErrorFormat("Failed:{0}{1}", id, sender);
    // The published Close then carries None rather than the id of an earlier request.
    lastSendHandlerId = MessageHandlerID::None;
    PublishClose();
  }
}

void BattleMessageManager::OnConnectionState(WebSocketState state) {
  Debug::NsLogFormat("WebSocket Connection State={0} lastSendHandlerId={1}", state.state, lastSendHandlerId);
  // The id tells subscribers what went before the state: RequestConnectBattleServer marks the
  // expected close of a move to the battle server, None a connection error.
  state.id = static_cast<int32_t>(lastSendHandlerId);
  if (state.state == WebSocketStateType::Close) {
    StopHeartbeat();
    m_ReplyAwaited.clear();
  } else if (state.state == WebSocketStateType::Open) {
    // Ends the old chain before a new one starts below. It also forgets a beat left unanswered on
    // the old socket; otherwise the first tick on the new one would find it outstanding and time
    // out at once.
    StopHeartbeat();
    m_HeardSinceOpen = false;
    m_ReplyAwaited.clear();
    // A reopened battle owes the server's state: a reconnection, a reversion or a move that hears nothing back
    // is given up as a silent request is.
    if (latestState != State::Match && latestState != State::Unknown) AwaitReply("the reconnection");
    // The first tick runs at once and schedules the next, so the chain starts here and not one
    // interval later.
    if (IsEnableHeartbeat()) HeartbeatTick();
  }
  if (VM* v = vm(); v && v->subscription)
    v->subscription->NotifyConnectionChanged(std::make_shared<WebSocketState>(state));
}

void BattleMessageManager::OnConnectionToBattleServer(const BattleServerEndpoint& message) {
  latestState = State::Join;
  Debug::Log(" == RequestConnectBattleServer Response ==");
  lastSendHandlerId = MessageHandlerID::RequestConnectBattleServer;

  // The server names the peer: only a peer the connection rules allow is followed. The url carries the
  // session id, so it is never logged.
  const std::string base = message.Endpoint.value_or("");
  const std::string session = message.SessionId.value_or("");
  const std::string url = BattleEndpoint(base).join() + "/" + Korvet::Network::URL::Escape(session);
  // The finished url is checked, not just the base, and an empty endpoint or session is refused
  // even where the rules would allow the url.
  if (base.empty() || session.empty() ||
      !IsBattleUrlAllowed(url, BattleConnectionSettings::Current().AllowPlainLoopback)) {
    Debug::LogError("[BattleMessageManager] RequestConnectBattleServer refused: only wss, or ws to a loopback host");
    // A connection error, not the expected close of a move.
    lastSendHandlerId = MessageHandlerID::None;
    PublishClose();
    return;
  }
  if (!m_ServerBuilder) return;

  if (m_BattleServer) {
    // The event handler outlives the server, so the old server is detached from it first and
    // cannot deliver into it while the new one connects.
    m_BattleServer->SetListener(nullptr);
    m_BattleServer->Dispose();
    m_BattleServer->Kill();
    m_BattleServer.Reset();
  }
  m_BattleServer = m_ServerBuilder->Build(*this);
  SubscribeConnection();
  // Kept so that a later Reconnection goes to the battle server.
  m_Endpoint = BattleEndpoint(base);
  m_BattleServer->ReConnect(url);
  m_BattleServer->SetListener(m_BattleMessageEventHandler.get());
}

void BattleMessageManager::OnReceiveBattleMessage(const ResponseMessage& message) {
  if (m_ServerType == BattleServerType::Default && message.HandlerID == static_cast<int32_t>(MessageHandlerID::Result)) {
    // Recorded before the lock check below, so the end of the battle is noted even when the
    // message itself is dropped. Dequeue reads the flag and then reports no lost order.
    if (m_BattleDataManager) m_BattleDataManager->flag.AddFlag(BattleDataManager::Flag::HasBattleEndMessage);
    StopHeartbeat();
  }
  HeardFromServer();
  // While the queue waits for the server's full state, messages are dropped, because that state
  // replaces them. They have already counted as a sign of life above.
  if (m_LockedQue) return;
  responseMessageQueue.push_back(message);
}

void BattleMessageManager::OnReceiveHeartBeat(const BattleMessageData&) {
  // An answer that comes after the heartbeat was stopped is ignored and does not trip the
  // assertion. An answered beat does not end a reply wait either: that takes a battle message or
  // the synchronised state.
  if (m_HeartbeatAction == 0) return;
  Debug::Assert(m_SendHeartBeat, "未发送心跳但收到");
  m_SendHeartBeat = false;
}

void BattleMessageManager::OnReceivedSyncData(const BattleMessageData& data) {
  HeardFromServer();
  m_LockedQue = false;
  // The state stands for all messages up to its number: after a state numbered 40, Dequeue drops
  // what is left up to 40 and expects 41.
  sequenceId = data.MessageSeq;
}

// Takes at most one message per call. None can mean an empty queue, a body that does not decode,
// an old message or a gap, so a caller must not read it as proof that the queue is empty.
std::pair<MessageHandlerID, std::optional<BattleMessageData>> BattleMessageManager::Dequeue() {
  const auto none = std::make_pair(MessageHandlerID::None, std::optional<BattleMessageData>());
  if (responseMessageQueue.empty()) return none;
  const ResponseMessage message = std::move(responseMessageQueue.front());
  responseMessageQueue.pop_front();
  const auto id = static_cast<MessageHandlerID>(message.HandlerID);

  BattleMessageData data;
  try {
    if (!message.Body) throw MessagePack::SerializationError(MessagePack::SerializationError::Kind::EndOfInput, "no body");
    data = BattleBodyReader::Deserialize<BattleMessageData>(std::span<const uint8_t>(*message.Body));
  } catch (const std::exception& e) {
    Debug::LogError(std::string("[BattleMessageManager] Dequeue: the battle message does not decode: ") + e.what());
    // sequenceId stays where it was. If it is 7 and message 8 does not decode, message 9 is then
    // seen as a gap.
    return none;
  }

  // Replay and tutorial servers are taken in the order they deliver, without a sequence check.
  if (m_ServerType != BattleServerType::Default) {
    if (CurrentBattleMessageWatch().taken) CurrentBattleMessageWatch().taken(id, data);
    return {id, std::move(data)};
  }

  const int32_t s = data.MessageSeq;
  // A negative sequenceId means nothing was taken yet, so the first message sets the count. With
  // sequenceId at 7, message 8 is taken, a repeated 7 is dropped below, and 10 is a gap.
  if (sequenceId < 0 || s == sequenceId + 1) {
    sequenceId = s;
    if (CurrentBattleMessageWatch().taken) CurrentBattleMessageWatch().taken(id, data);
    return {id, std::move(data)};
  }
  if (s <= sequenceId) return none;

  Debug::LogErrorFormat("SyncError:{0} {1}", sequenceId, s);
  if (IsEnableHeartbeat()) {
    // The lock holds until OnReceivedSyncData brings the server's state. The queue is emptied
    // because its messages follow the gap and cannot be applied without the lost ones.
    m_LockedQue = true;
    responseMessageQueue.clear();
    SendSystem(RequestMessage::Create(MessageHandlerID::SyncError), kEmptyBody);
  } else if (!BeingDestroyed() && m_BattleDataManager &&
             !m_BattleDataManager->flag.HasFlag(BattleDataManager::Flag::HasBattleEndMessage)) {
    if (VM* v = vm(); v && v->subscription) v->subscription->NotifyConnectionOutOfSync(id);
  }
  return none;
}

// m_TornDown covers the stretch inside TearDown, before the base class has marked the object
// killed or destroyed.
bool BattleMessageManager::BeingDestroyed() const { return IsKilled() || destroyed() || m_TornDown; }

bool BattleMessageManager::IsEnableHeartbeat() const {
  if (m_ServerType != BattleServerType::Default || BeingDestroyed()) return false;
  const VM* v = vm();
  return v && v->remoteSettings && v->remoteSettings->value().m_EnableHeartBeat;
}

bool BattleMessageManager::IsBattleSequence() const {
  const VM* v = vm();
  if (!v || !v->sequence) return false;
  const NodeRef<SequenceBase>& current = v->sequence->currentSequence();
  return dynamic_cast<const BattleSequence*>(current.get()) != nullptr;
}

void BattleMessageManager::RunHandedOverTicks() {
  // Run before the swap, so a tick handed over by a callback that runs here is handled in this
  // same call.
  if (m_DelayedExecutor) m_DelayedExecutor->RunDue();
  std::vector<std::shared_ptr<std::atomic<uint32_t>>> ticks;
  {
    std::lock_guard lock(m_HeartbeatInbox->mutex);
    // Swapped out so that the ticks run without the mutex: HeartbeatTick schedules the next beat,
    // whose callback takes this same mutex.
    ticks.swap(m_HeartbeatInbox->ticks);
  }
  for (const auto& cell : ticks) {
    // A cancelled or replaced schedule does nothing: only the current chain runs.
    const uint32_t id = cell->load();
    if (id != 0 && id == m_HeartbeatAction) HeartbeatTick();
  }
}

// The interval is both the period and the time allowed for an answer. With 5 s, a beat sent at 0 s
// and still unanswered at 5 s times the socket out. That path returns without scheduling, so the
// chain rests until the next Open. Outside the battle sequence no beat is sent, but the ticks go
// on.
void BattleMessageManager::HeartbeatTick() {
  Debug::Log("## WebSocket ## Heartbeat");
  if (!IsEnableHeartbeat()) return;
  if (IsBattleSequence()) {
    if (m_SendHeartBeat) {
      Debug::LogError("通讯超时");
      if (m_BattleServer) m_BattleServer->Timeout();
      m_SendHeartBeat = false;
      return;
    }
    m_SendHeartBeat = true;
    SendSystem(RequestMessage::Create(MessageHandlerID::HeartBeat), kEmptyBody);
  }
  ScheduleHeartbeat();
}

void BattleMessageManager::ScheduleHeartbeat() {
  // Cleared first, so each early return below leaves no action that a late tick could match.
  m_HeartbeatAction = 0;
  if (!m_DelayedExecutor) return;
  const VM* v = vm();
  const int32_t interval = v && v->remoteSettings ? v->remoteSettings->value().m_HeartBeatInterval : 0;
  if (interval <= 0) {
    Debug::LogError("[BattleMessageManager] m_HeartBeatInterval must be above 0; the heartbeat stops");
    return;
  }
  // The callback may run before Execute has returned the id, so it hands over this cell instead.
  // The id is stored at the end of this method, and the cell is read later, in RunHandedOverTicks.
  auto cell = std::make_shared<std::atomic<uint32_t>>(0);
  // The callback may run on the executor's thread, so it holds neither the manager nor a strong
  // reference to the inbox.
  std::weak_ptr<HeartbeatInbox> weak = m_HeartbeatInbox;
  try {
    m_HeartbeatAction = m_DelayedExecutor->Execute(
        [weak, cell] {
          if (auto inbox = weak.lock()) {
            std::lock_guard lock(inbox->mutex);
            inbox->ticks.push_back(cell);
          }
        },
        std::chrono::seconds(interval));
  } catch (const std::exception& e) {
    Debug::LogError(std::string("[BattleMessageManager] the heartbeat could not be scheduled: ") + e.what());
    m_HeartbeatAction = 0;
    return;
  }
  cell->store(m_HeartbeatAction);
}

// The text doubles as the flag: an empty string means no wait, so what must not be empty.
void BattleMessageManager::AwaitReply(std::string what) {
  if (m_ServerType != BattleServerType::Default || BeingDestroyed()) return;
  m_ReplyAwaited = std::move(what);
  m_ReplyAwaitedSince = eng::Time::realtimeSinceStartupAsDouble();
}

void BattleMessageManager::HeardFromServer() {
  m_HeardSinceOpen = true;
  m_ReplyAwaited.clear();
}

void BattleMessageManager::CheckReplyWait() {
  if (m_ReplyAwaited.empty()) return;
  const float limit = BattleConnectionSettings::Current().ReplyTimeoutSeconds;
  // A limit of 0 or less turns the timeout off, though the wait itself is still recorded.
  if (limit <= 0 || eng::Time::realtimeSinceStartupAsDouble() - m_ReplyAwaitedSince < limit) return;
  Debug::LogError(Korvet::Format("[BattleMessageManager] the battle server sent nothing in {0} s after {1}: timed out",
                                 limit, m_ReplyAwaited));
  // Cleared before the timeout, so one silence is reported once and not again each frame.
  m_ReplyAwaited.clear();
  // As an unanswered heartbeat: the socket is closed and its Close leads the battle to a reconnection.
  if (m_BattleServer) m_BattleServer->Timeout();
}

void BattleMessageManager::StopHeartbeat() {
  m_SendHeartBeat = false;
  if (m_DelayedExecutor && m_HeartbeatAction != 0) m_DelayedExecutor->Cancel(m_HeartbeatAction);
  // Cancelling cannot take back a tick already in the inbox; with the id at 0, RunHandedOverTicks
  // passes over it.
  m_HeartbeatAction = 0;
}

std::string BattleMessageManager::name() const { return ClassNameOf(typeid(*this)); }

std::string BattleMessageManager::ToString() const {
  std::string connectionState, readyState;
  if (m_BattleServer) {
    if (auto state = m_BattleServer->ConnectionState())
      connectionState = std::string(Korvet::EnumMemberName(state->Value().state));
    readyState = std::to_string(m_BattleServer->GetReadyState());
  }
  // The placeholders are numbered, so the last handler id prints before the connection state.
  // Without a server both the connection state and the ready state are blank; the last two numbers
  // are the lengths of the send and receive queues.
  return Korvet::Format("M:{0} L:{2}\nS:{1} R:{3} S:{4} R:{5}", latestState, connectionState, lastSendHandlerId,
                        readyState, static_cast<uint64_t>(requestMessageQueue.size()),
                        static_cast<uint64_t>(responseMessageQueue.size()));
}

// A leaving player's ExitGame is often queued in the same step that releases the connection: it would
// otherwise go with the queue and the server would keep the player in the room or battle.
void BattleMessageManager::SendQueuedExits() {
  // Needs a server, which TearDown has checked. One failing send does not keep the other exits
  // from being tried, and requests of other kinds are discarded with the queue.
  for (const RequestMessage& request : requestMessageQueue) {
    if (static_cast<MessageHandlerID>(request.HandlerID) != MessageHandlerID::ExitGame) continue;
    try {
      if (!m_BattleServer->Send(request)) continue;
      if (CurrentBattleMessageWatch().sent) CurrentBattleMessageWatch().sent(request);
      Debug::NsLogFormat("Success:{0}{1}", MessageHandlerID::ExitGame, request.SenderID.value_or(""));
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  requestMessageQueue.clear();
}

void BattleMessageManager::TearDown() {
  // Reached from both OnKill and OnBehaviourDestroy; the second call does nothing.
  if (m_TornDown) return;
  m_TornDown = true;
  if (m_BattleServer) {
    // Must come before Dispose, while the connection can still carry the exit.
    SendQueuedExits();
    m_BattleServer->SetListener(nullptr);
    m_BattleServer->Dispose();
  }
  m_BattleServer.Reset();
  // The server held a plain pointer to this handler, so the handler goes only after the listener
  // was unset above.
  if (m_BattleMessageEventHandler) m_BattleMessageEventHandler->Dispose();
  m_BattleMessageEventHandler.reset();
  // Needs the executor for the cancel, so it comes before the executor is released.
  StopHeartbeat();
  m_ReplyAwaited.clear();
  m_AwaitingServer.End();
  m_DelayedExecutor.reset();
  Debug::Log("[BattleMessageManager] OnKill");
}

void BattleMessageManager::OnKill() {
  TearDown();
  NUIBehaviour::OnKill();
}

void BattleMessageManager::OnBehaviourDestroy() {
  TearDown();
  NUIBehaviour::OnBehaviourDestroy();
}

}  // namespace Vantor
