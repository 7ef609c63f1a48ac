/*
 * Puts a recorded battle behind the interface of a server connection, so the battle code needs no
 * replay case of its own. Data moves one way, from the shared queue to the listener; the builder
 * keeps the queue and hands it to the connection it builds.
 */
#pragma once
// The replay's battle connection: always open, requests accepted and dropped, the recorded responses
// handed to the listener one per frame.

#include <memory>

#include "battle/flow/IBattleServerConnection.h"
#include "features/entry/IReplayMessageQueue.h"

namespace Vantor {

class ReplayBattleServerManager : public IBattleServerConnection {
public:
    ReplayBattleServerManager(IBehaviour* parent, std::shared_ptr<IReplayMessageQueue> queue);

    std::shared_ptr<WebSocketStateReactiveProperty> ConnectionState() const override { return m_ConnectionState; }
    // Replaces the property object itself, so whoever holds the earlier pointer keeps watching the
    // earlier property.
    void SetConnectionState(std::shared_ptr<WebSocketStateReactiveProperty> state) override {
        m_ConnectionState = std::move(state);
    }
    void SetListener(IBattleMessageListener* listener) override { m_Listener = listener; }
    void Connect(const std::string&) override {}
    void ReConnect(const std::string&) override {}
    void Timeout() override {}
    // Reports success so that the sender carries on as if the request had gone out.
    bool Send(const RequestMessage&) override { return true; }
    int GetReadyState() const override { return 0; }
    void Dispose() override { m_Listener = nullptr; }

    void OnUpdateState() override;

private:
    std::shared_ptr<IReplayMessageQueue> m_Queue;
    std::shared_ptr<WebSocketStateReactiveProperty> m_ConnectionState;
    // Not owned; Dispose clears it, and OnUpdateState then does nothing.
    IBattleMessageListener* m_Listener = nullptr;
};

class ReplayBattleServerManagerBuilder : public IBattleServerManagerBuilder {
public:
    explicit ReplayBattleServerManagerBuilder(std::shared_ptr<IReplayMessageQueue> queue) : m_Queue(std::move(queue)) {}
    NodeRef<IBattleServerConnection> Build(IBehaviour& parent) override;

private:
    std::shared_ptr<IReplayMessageQueue> m_Queue;
};

}  // namespace Vantor
