#include "features/tutorial/TutorialBattleServerConnection.h"

namespace Vantor {

TutorialBattleServerConnection::TutorialBattleServerConnection(IBehaviour* parent,
                                                               std::shared_ptr<ITutorialBattleServer> server)
    : IBattleServerConnection(parent, parent ? parent->refTransform() : nullptr),
      m_Server(std::move(server)),
      m_ConnectionState(std::make_shared<WebSocketStateReactiveProperty>(WebSocketState{WebSocketStateType::Open, 0, 0})),
      m_Queue(std::make_shared<std::deque<ResponseMessage>>()) {
    if (m_Server) m_Server->OnOpen(MakeRespond());
}

TutorialBattleServerConnection::~TutorialBattleServerConnection() = default;

ITutorialBattleServer::Respond TutorialBattleServerConnection::MakeRespond() const {
    std::weak_ptr<std::deque<ResponseMessage>> weak = m_Queue;
    return [weak](ResponseMessage response) {
        if (auto queue = weak.lock()) queue->push_back(std::move(response));
    };
}

bool TutorialBattleServerConnection::Send(const RequestMessage& request) {
    if (!m_Server) return true;
    m_Server->OnRequest(request, MakeRespond());
    return true;
}

void TutorialBattleServerConnection::Dispose() {
    if (m_Queue) m_Queue->clear();
    m_Listener = nullptr;
}

void TutorialBattleServerConnection::OnUpdateState() {
    if (!m_Listener || !m_Queue || m_Queue->empty()) return;
    ResponseMessage message = std::move(m_Queue->front());
    m_Queue->pop_front();
    m_Listener->OnReceive(message);
}

NodeRef<IBattleServerConnection> TutorialBattleServerConnectionBuilder::Build(IBehaviour& parent) {
    return MakeNode<TutorialBattleServerConnection>(parent, m_Server);
}

}  // namespace Vantor
