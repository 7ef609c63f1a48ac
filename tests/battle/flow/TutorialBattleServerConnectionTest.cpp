/*
 * Runs the tutorial connection against an in-process server that answers inside the request call
 * itself. Send passes the request straight to the server, the answers collect in the connection's
 * queue, and host.Frame hands them to the listener one at a time. Dispose empties that queue, and
 * the stored callback is used last, after the node has been killed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tree/UIRootBehaviour.h"
#include "features/tutorial/TutorialBattleServerConnection.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"
#include "support/TestRoot.h"

namespace {

using namespace Vantor;

using Root = test_support::TestRoot;

struct IdListener : IBattleMessageListener {
    std::vector<int32_t> ids;
    void OnReceive(const ResponseMessage& message) override { ids.push_back(message.HandlerID); }
};

// Answers every request with two responses and keeps the callback for a late one.
struct LocalServer : ITutorialBattleServer {
    std::vector<int32_t> requests;
    Respond kept;
    void OnRequest(const RequestMessage& request, Respond respond) override {
        requests.push_back(request.HandlerID);
        // Mulligan has id 2, so its answers are 2 and 102. Both arrive before Send returns, which
        // shows that the connection spreads them over frames.
        for (int id : {request.HandlerID, request.HandlerID + 100}) {
            ResponseMessage m;
            m.HandlerID = id;
            respond(m);
        }
        kept = respond;
    }
};

TEST(TutorialBattleServerConnection, PassesRequestsOnAndHandsOneResponsePerFrame) {
    eng::testing::Host host;
    auto& root = eng::CreateObject("Root").AddComponent<Root>();
    auto server = std::make_shared<LocalServer>();
    TutorialBattleServerConnectionBuilder builder(server);
    auto node = builder.Build(root);
    auto* connection = static_cast<TutorialBattleServerConnection*>(node.get());
    IdListener listener;
    connection->SetListener(&listener);

    EXPECT_EQ(connection->ConnectionState()->Value().state, WebSocketStateType::Open);
    connection->ReConnect("wss://example.com/reconnection");
    EXPECT_EQ(connection->GetReadyState(), 0);
    EXPECT_TRUE(connection->Send(RequestMessage::Create(MessageHandlerID::Mulligan)));
    // Checked before a frame has run: requests go out at once, and responses are what wait.
    EXPECT_EQ(server->requests, std::vector<int32_t>{2});

    host.Frame();
    EXPECT_EQ(listener.ids, std::vector<int32_t>{2});
    host.Frame();
    EXPECT_EQ(listener.ids, (std::vector<int32_t>{2, 102}));

    EXPECT_TRUE(connection->Send(RequestMessage::Create(MessageHandlerID::TurnEnd)));
    connection->Dispose();
    // The TurnEnd answers were queued during Send, so a count of zero means Dispose discarded
    // them.
    EXPECT_EQ(connection->QueuedCount(), 0u);
    host.Frame();
    EXPECT_EQ(listener.ids.size(), 2u);

    // A late answer after the node is gone goes nowhere.
    node->Kill();
    host.Frame();
    ResponseMessage m;
    // Nothing is expected afterwards; the check is that this call returns normally.
    server->kept(m);
}

}  // namespace
