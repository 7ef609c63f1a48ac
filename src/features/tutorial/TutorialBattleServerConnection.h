#pragma once
// The tutorial's battle connection: always open; requests go to the local tutorial server, whose responses
// are queued and handed to the listener one per frame.

#include <deque>
#include <functional>
#include <memory>

#include "battle/flow/IBattleServerConnection.h"

namespace Vantor {

// The local server that plays the battle server's part in the tutorial battles.
class ITutorialBattleServer {
public:
    using Respond = std::function<void(ResponseMessage)>;
    virtual ~ITutorialBattleServer() = default;
    // `respond` may be called now or later, any number of times, on the main thread; after the connection
    // is gone it does nothing.
    virtual void OnRequest(const RequestMessage& request, Respond respond) = 0;
    // The connection is open from its creation: what the server says first goes out through `respond`.
    virtual void OnOpen(Respond /*respond*/) {}
};

class TutorialBattleServerConnection : public IBattleServerConnection {
public:
    TutorialBattleServerConnection(IBehaviour* parent, std::shared_ptr<ITutorialBattleServer> server);
    ~TutorialBattleServerConnection() override;

    std::shared_ptr<WebSocketStateReactiveProperty> ConnectionState() const override { return m_ConnectionState; }
    void SetConnectionState(std::shared_ptr<WebSocketStateReactiveProperty> state) override {
        m_ConnectionState = std::move(state);
    }
    void SetListener(IBattleMessageListener* listener) override { m_Listener = listener; }
    void Connect(const std::string&) override {}
    void ReConnect(const std::string&) override {}
    void Timeout() override {}
    bool Send(const RequestMessage& request) override;
    int GetReadyState() const override { return 0; }
    void Dispose() override;

    void OnUpdateState() override;
    size_t QueuedCount() const { return m_Queue ? m_Queue->size() : 0; }

private:
    ITutorialBattleServer::Respond MakeRespond() const;

    std::shared_ptr<ITutorialBattleServer> m_Server;
    std::shared_ptr<WebSocketStateReactiveProperty> m_ConnectionState;
    // Shared with the respond callbacks, which hold it weakly.
    std::shared_ptr<std::deque<ResponseMessage>> m_Queue;
    IBattleMessageListener* m_Listener = nullptr;
};

class TutorialBattleServerConnectionBuilder : public IBattleServerManagerBuilder {
public:
    explicit TutorialBattleServerConnectionBuilder(std::shared_ptr<ITutorialBattleServer> server)
        : m_Server(std::move(server)) {}
    NodeRef<IBattleServerConnection> Build(IBehaviour& parent) override;

private:
    std::shared_ptr<ITutorialBattleServer> m_Server;
};

}  // namespace Vantor
