#pragma once
// The tutorial's battle connection: always open; requests go unencoded to the local tutorial server, whose
// responses are queued and handed to the listener one per frame. The server is a child of the tutorial
// manager and ends with the connection. A scripted server (tests, tools) may stand in its place.

#include <deque>
#include <functional>
#include <memory>

#include "battle/flow/IBattleServerConnection.h"

namespace Vantor {

class TutorialBattleServer;

// A stand-in for the local server, played in-process behind the same connection.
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
    // With the local tutorial server, made under the VM's tutorial manager (under the connection when
    // there is none).
    explicit TutorialBattleServerConnection(IBehaviour* parent);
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
    // The server's way back: appended to the response queue.
    void ReceiveResponse(ResponseMessage response);

    void OnUpdateState() override;
    void OnKill() override;
    size_t QueuedCount() const { return m_Queue ? m_Queue->size() : 0; }

    // The local server, absent with a scripted one.
    const NodeRef<TutorialBattleServer>& battleServer() const { return m_BattleServer; }

private:
    ITutorialBattleServer::Respond MakeRespond() const;

    NodeRef<TutorialBattleServer> m_BattleServer;
    std::shared_ptr<ITutorialBattleServer> m_Server;
    std::shared_ptr<WebSocketStateReactiveProperty> m_ConnectionState;
    // Shared with the respond callbacks, which hold it weakly.
    std::shared_ptr<std::deque<ResponseMessage>> m_Queue;
    IBattleMessageListener* m_Listener = nullptr;
};

// Builds the connection of BattleServerType Tutorial; with a scripted server when given one.
class TutorialBattleServerConnectionBuilder : public IBattleServerManagerBuilder {
public:
    TutorialBattleServerConnectionBuilder() = default;
    explicit TutorialBattleServerConnectionBuilder(std::shared_ptr<ITutorialBattleServer> server)
        : m_Server(std::move(server)) {}
    NodeRef<IBattleServerConnection> Build(IBehaviour& parent) override;

private:
    std::shared_ptr<ITutorialBattleServer> m_Server;
};

}  // namespace Vantor
