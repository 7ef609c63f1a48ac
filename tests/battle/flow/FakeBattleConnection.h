#pragma once
// A battle connection that writes down what the battle message manager asks of it, and its builder.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/IBattleMessageListener.h"
#include "battle/flow/IBattleServerConnection.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/Room.h"
#include "battle/flow/WebSocketState.h"

namespace Vantor::battletest {

// A connection that writes down what the manager asks of it.
class FakeConnection : public IBattleServerConnection {
public:
    explicit FakeConnection(IBehaviour* parent)
        : IBattleServerConnection(parent, parent->refTransform()),
          state(std::make_shared<WebSocketStateReactiveProperty>(WebSocketState{})) {}

    std::shared_ptr<WebSocketStateReactiveProperty> ConnectionState() const override { return state; }
    void SetConnectionState(std::shared_ptr<WebSocketStateReactiveProperty> s) override { state = std::move(s); }
    void SetListener(IBattleMessageListener* l) override { listener = l; }
    void Connect(const std::string& url) override { connects.push_back(url); }
    void ReConnect(const std::string& url) override { reconnects.push_back(url); }
    void Timeout() override {
        ++timeouts;
        state->SetValue(WebSocketState{WebSocketStateType::Close, 0, 0});
    }
    bool Send(const RequestMessage& request) override {
        sent.push_back(request);
        return !failSends;
    }
    int GetReadyState() const override { return 1; }
    void Dispose() override {
        disposed = true;
        listener = nullptr;
    }

    // The server's message, as the connection's per-frame update hands it over.
    void Deliver(const ResponseMessage& message) {
        ASSERT_NE(listener, nullptr);
        listener->OnReceive(message);
    }
    std::vector<int32_t> sentIds() const {
        std::vector<int32_t> out;
        for (const auto& r : sent) out.push_back(r.HandlerID);
        return out;
    }

    std::shared_ptr<WebSocketStateReactiveProperty> state;
    IBattleMessageListener* listener = nullptr;
    std::vector<std::string> connects, reconnects;
    std::vector<RequestMessage> sent;
    bool failSends = false;
    bool disposed = false;
    int timeouts = 0;
};

struct FakeBuilder : IBattleServerManagerBuilder {
    std::vector<NodeRef<FakeConnection>> built;
    NodeRef<IBattleServerConnection> Build(IBehaviour& parent) override {
        built.push_back(MakeNode<FakeConnection>(parent));
        return built.back();
    }
};

// A room of two players, the local one second, with that session id (none: no session).
inline Room RoomWith(int32_t localId, std::optional<std::string> session) {
    Player local;
    local.PlayerId = localId;
    local.SessionId = std::move(session);
    Player other;
    other.PlayerId = localId + 1;
    other.SessionId = "other-session";
    Room room;
    room.Players = std::vector<std::optional<Player>>{other, local};
    return room;
}

}  // namespace Vantor::battletest
