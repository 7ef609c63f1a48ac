/*
 * Feeds a replay's queued responses to the battle's listener on each state update, and builds the
 * connection node that does so.
 */
#include "features/entry/ReplayBattleServerManager.h"

namespace Vantor {

ReplayBattleServerManager::ReplayBattleServerManager(IBehaviour* parent, std::shared_ptr<IReplayMessageQueue> queue)
    : IBattleServerConnection(parent, parent ? parent->refTransform() : nullptr),
      m_Queue(std::move(queue)),
      m_ConnectionState(std::make_shared<WebSocketStateReactiveProperty>(WebSocketState{WebSocketStateType::Open, 0, 0})) {}

void ReplayBattleServerManager::OnUpdateState() {
    if (!m_Listener || !m_Queue) return;
    // Takes at most one message per update. The check above comes first so that nothing is
    // dequeued, and lost, while no listener is set.
    if (std::optional<ResponseMessage> message = m_Queue->Dequeue()) m_Listener->OnReceive(*message);
}

NodeRef<IBattleServerConnection> ReplayBattleServerManagerBuilder::Build(IBehaviour& parent) {
    return MakeNode<ReplayBattleServerManager>(parent, m_Queue);
}

}  // namespace Vantor
