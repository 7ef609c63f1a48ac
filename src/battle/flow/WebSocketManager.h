#pragma once
// The real battle connection: a WebSocket whose every message is one enciphered envelope. Socket events
// arrive on the socket's threads; frames are deciphered and decoded there into a thread-safe queue, and the
// per-frame update hands at most one message per frame to the listener on the main thread.

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "battle/flow/IBattleServerConnection.h"
#include "platform/services/web/WebSocket.h"

namespace Vantor {

class WebSocketManager : public IBattleServerConnection {
public:
    WebSocketManager(IBehaviour* parent, bool enableHeartbeat);
    ~WebSocketManager() override;

    std::shared_ptr<WebSocketStateReactiveProperty> ConnectionState() const override;
    void SetConnectionState(std::shared_ptr<WebSocketStateReactiveProperty> state) override;
    void SetListener(IBattleMessageListener* listener) override;
    void Connect(const std::string& url) override;
    void ReConnect(const std::string& url) override { Connect(url); }
    void Timeout() override;
    bool Send(const RequestMessage& request) override;
    int GetReadyState() const override;
    void Dispose() override;

    void OnUpdateState() override;
    void OnBehaviourDestroy() override;

    bool enableHeartbeat() const { return m_EnableHeartbeat; }
    // The remote setting m_TimeoutAndClose: close the socket when the liveness ping goes unanswered.
    void SetTimeoutAndClose(bool on) { m_TimeoutAndClose = on; }
    bool timeoutAndClose() const { return m_TimeoutAndClose; }
    // Messages waiting for delivery.
    size_t QueuedCount() const;
    const std::shared_ptr<plat::web::WebSocket>& webSocket() const { return m_WebSocket; }

    // What socket handlers share with the manager; they never touch the node itself.
    struct Shared {
        mutable std::mutex mutex;
        std::deque<ResponseMessage> messageQueue;
        std::shared_ptr<WebSocketStateReactiveProperty> state;
        void Publish(WebSocketState record);
        void Push(ResponseMessage message);
    };

private:
    void CloseAndDetach(const char* logLine);
    void AttachHandlers(plat::web::WebSocket& socket);

    const bool m_EnableHeartbeat;
    bool m_TimeoutAndClose = false;
    std::shared_ptr<Shared> m_Shared;
    std::shared_ptr<plat::web::WebSocket> m_WebSocket;
    IBattleMessageListener* m_Listener = nullptr;
};

class WebSocketManagerBuilder : public IBattleServerManagerBuilder {
public:
    explicit WebSocketManagerBuilder(bool enableHeartbeat) : m_EnableHeartbeat(enableHeartbeat) {}
    bool enableHeartbeat() const { return m_EnableHeartbeat; }
    NodeRef<IBattleServerConnection> Build(IBehaviour& parent) override;

private:
    const bool m_EnableHeartbeat;
};

// "wss" always; plain "ws" only when allowed and only to a loopback host.
bool IsBattleUrlAllowed(const std::string& url, bool allowPlainLoopback);

}  // namespace Vantor
