/*
 * Joins the battle client to a tutorial server in the same process, with a queue in place of a
 * network. Send passes a request straight to the local or the scripted server; answers come back
 * through a respond callback into the queue, and OnUpdateState hands them on one per update.
 * Answers that arrive before a listener is set wait there.
 */
#include "features/tutorial/TutorialBattleServerConnection.h"

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/tutorial/TutorialBattleServer.h"
#include "features/tutorial/TutorialManager.h"

namespace Vantor {

namespace {

std::shared_ptr<WebSocketStateReactiveProperty> OpenState() {
    return std::make_shared<WebSocketStateReactiveProperty>(WebSocketState{WebSocketStateType::Open, 0, 0});
}

}  // namespace

TutorialBattleServerConnection::TutorialBattleServerConnection(IBehaviour* parent)
    : IBattleServerConnection(parent, parent ? parent->refTransform() : nullptr),
      m_ConnectionState(OpenState()),
      m_Queue(std::make_shared<std::deque<ResponseMessage>>()) {
    VM* owner = vm();
    IBehaviour* home = owner && owner->tutorialManager ? static_cast<IBehaviour*>(owner->tutorialManager.get())
                                                       : static_cast<IBehaviour*>(this);
    if (home == this) Debug::LogWarning("TutorialBattleServer runs without a TutorialManager");
    m_BattleServer = MakeNode<TutorialBattleServer>(*home, nullptr);
    // Until this is assigned the server stays in its waiting state and takes no request.
    m_BattleServer->SendResponse = MakeRespond();
}

TutorialBattleServerConnection::TutorialBattleServerConnection(IBehaviour* parent,
                                                               std::shared_ptr<ITutorialBattleServer> server)
    : IBattleServerConnection(parent, parent ? parent->refTransform() : nullptr),
      m_Server(std::move(server)),
      m_ConnectionState(OpenState()),
      m_Queue(std::make_shared<std::deque<ResponseMessage>>()) {
    // The server may answer from inside this call; the queue already exists by then.
    if (m_Server) m_Server->OnOpen(MakeRespond());
}

TutorialBattleServerConnection::~TutorialBattleServerConnection() = default;

ITutorialBattleServer::Respond TutorialBattleServerConnection::MakeRespond() const {
    // A strong pointer here would keep the queue alive for as long as a server holds the callback.
    std::weak_ptr<std::deque<ResponseMessage>> weak = m_Queue;
    return [weak](ResponseMessage response) {
        if (auto queue = weak.lock()) queue->push_back(std::move(response));
    };
}

bool TutorialBattleServerConnection::Send(const RequestMessage& request) {
    if (TutorialBattleServer* server = m_BattleServer.get()) {
        server->ReceiveRequest(request);
    } else if (m_Server) {
        m_Server->OnRequest(request, MakeRespond());
    }
    return true;
}

void TutorialBattleServerConnection::ReceiveResponse(ResponseMessage response) {
    if (m_Queue) m_Queue->push_back(std::move(response));
}

void TutorialBattleServerConnection::Dispose() {
    // The queue is emptied but kept, so callbacks can still append to it; without a listener
    // nothing is delivered.
    if (m_Queue) m_Queue->clear();
    m_Listener = nullptr;
}

void TutorialBattleServerConnection::OnUpdateState() {
    if (!m_Listener || !m_Queue || m_Queue->empty()) return;
    // Taken off the queue before the listener runs, so a listener that calls Dispose or Send
    // cannot disturb the message in hand.
    ResponseMessage message = std::move(m_Queue->front());
    m_Queue->pop_front();
    m_Listener->OnReceive(message);
}

void TutorialBattleServerConnection::OnKill() {
    // The server lives under the tutorial manager; it has nothing left to answer once its connection ends.
    if (TutorialBattleServer* server = m_BattleServer.get()) server->Kill();
}

NodeRef<IBattleServerConnection> TutorialBattleServerConnectionBuilder::Build(IBehaviour& parent) {
    // Connections built here share the one scripted server, so any state it keeps carries over
    // between them.
    if (m_Server) return MakeNode<TutorialBattleServerConnection>(parent, m_Server);
    return MakeNode<TutorialBattleServerConnection>(parent);
}

}  // namespace Vantor
