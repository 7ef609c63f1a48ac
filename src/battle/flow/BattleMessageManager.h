#pragma once
// The battle connection of one battle as the rest of the client sees it: it opens the connection, queues
// the client's requests (one leaves per frame), queues the server's battle messages for the battle state
// machines with their sequence checks, and on the real battle server keeps a heartbeat and a reply watch:
// a server that stays silent after a request it answers, or after a reconnection opened, for
// BattleConnectionSettings::ReplyTimeoutSeconds is timed out as an unanswered heartbeat is.
//
// Everything runs on the main thread. The heartbeat's executor counts the client's clock and runs in the
// manager's frame; an executor with a timer thread of its own (SetDelayedExecutor) only hands the tick over.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/flow/BattleEndpoint.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleMessageEventHandler.h"
#include "battle/flow/BattleServerType.h"
#include "battle/flow/IBattleServerConnection.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/WebSocketState.h"
#include "battle/rules/BattleDataManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/IDelayedExecutor.h"
#include "core/tree/NUIBehaviour.h"
#include "net/Serializer.h"
#include "platform/services/web/InFlight.h"

namespace Vantor {

class BattleMessageManager : public NUIBehaviour {
 public:
  // What the manager last connected for.
  enum class State : int32_t { Unknown = 0, Match = 1, Recon = 2, Rever = 3, Join = 4 };
  friend KORVET_ENUM_NAMES(State, {State::Unknown, "Unknown"}, {State::Match, "Match"}, {State::Recon, "Recon"},
                           {State::Rever, "Rever"}, {State::Join, "Join"})

  explicit BattleMessageManager(IBehaviour* parent);
  BattleMessageManager(IBehaviour* parent, eng::Transform* transform);
  ~BattleMessageManager() override;

  // The VM's battle connection once it has a battle server, else none.
  static BattleMessageManager* Current();

  void SetupDefault(int32_t tPlayerId);
  void Setup(BattleServerType serverType, std::shared_ptr<IBattleServerManagerBuilder> builder, int32_t tPlayerId);

  // endpoint + "matching" (or "reversion") + "/" + the token (session) percent-encoded as one path
  // segment. On the battle server an empty token or session connects nothing and publishes a Close.
  void ConnectToMatching(const std::string& endpoint, const std::string& token);
  void Reversion(const std::string& endpoint, const std::string& sessionId);
  void Reconnection();

  // Queues a request; it leaves in a later frame, one per frame. Body: the record, or an empty byte
  // array for a message without content.
  template <class T>
  void Send(RequestMessage request, const T& body) {
    lastSendHandlerId = static_cast<MessageHandlerID>(request.HandlerID);
    Debug::NsLogFormat("Message Send Start : {0}", lastSendHandlerId);
    request.Body = Serializer::Serialize(body);
    requestMessageQueue.push_back(std::move(request));
  }
  // Send that leaves lastSendHandlerId as it is and writes no log (HeartBeat, SyncError).
  template <class T>
  void SendSystem(RequestMessage request, const T& body) {
    request.Body = Serializer::Serialize(body);
    requestMessageQueue.push_back(std::move(request));
  }
  void ExitGame();
  // A close from now on is an expected one.
  void Clean() { lastSendHandlerId = MessageHandlerID::Result; }

  // The next battle message for the battle state machines, or (None, none); consumes at most one message.
  std::pair<MessageHandlerID, std::optional<BattleMessageData>> Dequeue();

  bool IsEnableHeartbeat() const;
  bool IsBattleSequence() const;

  void OnUpdateState() override;
  void OnKill() override;
  void OnBehaviourDestroy() override;

  // The debug summary; the node keeps its class name as its name.
  std::string ToString() const override;
  std::string name() const override;

  // Replaces the executor (before the first heartbeat is scheduled).
  void SetDelayedExecutor(std::unique_ptr<Korvet::IDelayedExecutor> executor);

  // Read access.
  MessageHandlerID lastSendHandlerId = MessageHandlerID::None;
  int32_t sequenceId = -1;
  State latestState = State::Unknown;
  std::deque<RequestMessage> requestMessageQueue;
  std::deque<ResponseMessage> responseMessageQueue;
  const std::optional<BattleEndpoint>& endpoint() const { return m_Endpoint; }
  BattleServerType serverType() const { return m_ServerType; }
  const std::shared_ptr<IBattleServerManagerBuilder>& serverBuilder() const { return m_ServerBuilder; }
  const NodeRef<IBattleServerConnection>& battleServer() const { return m_BattleServer; }
  // Shared: the battle controller and the result read the mirror after the connection has gone.
  const std::shared_ptr<BattleDataManager>& battleDataManager() const { return m_BattleDataManager; }
  BattleMessageEventHandler* battleMessageEventHandler() const { return m_BattleMessageEventHandler.get(); }
  Korvet::IDelayedExecutor* delayedExecutor() const { return m_DelayedExecutor.get(); }
  uint32_t heartbeatAction() const { return m_HeartbeatAction; }
  bool sendHeartBeat() const { return m_SendHeartBeat; }
  bool lockedQue() const { return m_LockedQue; }
  // Whether a battle message (or the server's state) came since the connection last opened.
  bool heardSinceOpen() const { return m_HeardSinceOpen; }
  // What the reply watch waits on ("BattleStart", "the reconnection"), empty when it waits on nothing.
  const std::string& replyAwaited() const { return m_ReplyAwaited; }

 private:
  // What the timer thread hands over: each entry is the cell holding the id the tick was scheduled under
  // (written by the main thread right after scheduling, read by it when the tick is taken).
  struct HeartbeatInbox {
    std::mutex mutex;
    std::vector<std::shared_ptr<std::atomic<uint32_t>>> ticks;
  };

  void SubscribeConnection();
  void OnConnectionState(WebSocketState state);
  void OnConnectionToBattleServer(const BattleServerEndpoint& message);
  void OnReceiveBattleMessage(const ResponseMessage& message);
  void OnReceiveHeartBeat(const BattleMessageData& data);
  void OnReceivedSyncData(const BattleMessageData& data);
  void PublishClose();
  // False, after a logged refusal and a Close, when the battle server would get an empty token or session.
  bool HasCredential(const std::string& credential, std::string_view refusal);
  void SendNext();
  void RunHandedOverTicks();
  void HeartbeatTick();
  void ScheduleHeartbeat();
  void StopHeartbeat();
  void AwaitReply(std::string what);
  void HeardFromServer();
  void CheckReplyWait();
  bool BeingDestroyed() const;
  void TearDown();
  void SendQueuedExits();

  std::optional<BattleEndpoint> m_Endpoint;
  BattleServerType m_ServerType = BattleServerType::Default;
  std::shared_ptr<IBattleServerManagerBuilder> m_ServerBuilder;
  NodeRef<IBattleServerConnection> m_BattleServer;
  std::shared_ptr<BattleDataManager> m_BattleDataManager;
  std::unique_ptr<BattleMessageEventHandler> m_BattleMessageEventHandler;
  std::unique_ptr<Korvet::IDelayedExecutor> m_DelayedExecutor;
  std::shared_ptr<HeartbeatInbox> m_HeartbeatInbox = std::make_shared<HeartbeatInbox>();
  uint32_t m_HeartbeatAction = 0;
  bool m_SendHeartBeat = false;
  bool m_LockedQue = false;
  bool m_TornDown = false;
  bool m_HeardSinceOpen = false;
  std::string m_ReplyAwaited;
  double m_ReplyAwaitedSince = 0;
  // Held while a beat or a reply is outstanding.
  plat::web::InFlight m_AwaitingServer;
};

}  // namespace Vantor
