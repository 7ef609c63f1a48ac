/*
 * Feeds recorded responses through a replay connection and watches them come out at a listener, at
 * most one per engine frame. Between building the connection and running frames, the test makes
 * the calls a live connection would get, to show that the state stays Open and no socket is made.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/tree/UIRootBehaviour.h"
#include "features/entry/ReplayBattleServerManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeWebSocket.h"
#include "platform/testing/Host.h"
#include "support/TestRoot.h"

namespace {

using namespace Vantor;

using Root = test_support::TestRoot;

struct ReplayListener : IBattleMessageListener {
    std::vector<int32_t> ids;
    void OnReceive(const ResponseMessage& message) override { ids.push_back(message.HandlerID); }
};

struct Queue : IReplayMessageQueue {
    std::deque<ResponseMessage> recorded;
    // An empty queue answers nullopt, so frames that outlast the recording deliver nothing.
    std::optional<ResponseMessage> Dequeue() override {
        if (recorded.empty()) return std::nullopt;
        ResponseMessage m = recorded.front();
        recorded.pop_front();
        return m;
    }
};

TEST(ReplayBattleServerManager, AlwaysOpenAndFeedsOneRecordedResponsePerFrame) {
    eng::testing::Host host;
    auto& root = eng::CreateObject("Root").AddComponent<Root>();
    auto queue = std::make_shared<Queue>();
    for (int id : {1, 3, 4}) {
        ResponseMessage m;
        m.HandlerID = id;
        queue->recorded.push_back(m);
    }
    ReplayBattleServerManagerBuilder builder(queue);
    auto connection = builder.Build(root);
    ReplayListener listener;
    connection->SetListener(&listener);

    EXPECT_EQ(connection->ConnectionState()->Value().state, WebSocketStateType::Open);
    connection->Connect("wss://example.com/matching");
    connection->Timeout();
    EXPECT_EQ(connection->ConnectionState()->Value().state, WebSocketStateType::Open);
    EXPECT_TRUE(connection->Send(RequestMessage::Create(MessageHandlerID::TurnEnd)));
    EXPECT_EQ(connection->GetReadyState(), 0);
    EXPECT_TRUE(host.sockets().sockets().empty());

    host.Frame();
    EXPECT_EQ(listener.ids, std::vector<int32_t>{1});
    // Three frames for the two responses left, 3 and 4: the spare frame must add nothing.
    host.Frames(3);
    EXPECT_EQ(listener.ids, (std::vector<int32_t>{1, 3, 4}));

    ResponseMessage late;
    late.HandlerID = 8;
    // Queued before Dispose so that the next frame has something it could deliver; with an empty
    // queue the check below would prove nothing.
    queue->recorded.push_back(late);
    connection->Dispose();
    host.Frame();
    EXPECT_EQ(listener.ids.size(), 3u);  // no listener after Dispose
}

}  // namespace
