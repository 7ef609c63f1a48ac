/*
 * Pins down which close codes count as application errors and how the reactive property hands
 * records to subscribers. A property built with a record replays its latest one on subscription,
 * then forwards assignments until Dispose completes it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/flow/WebSocketStateReactiveProperty.h"

namespace {

using Vantor::WebSocketState;
using Vantor::WebSocketStateType;

// The bound is exclusive: 4000 is still no application error, 4001 is.
TEST(WebSocketState, OnlyCodesAbove4000AreApplicationErrors) {
    struct Case {
        uint16_t code;
        bool application;
    } cases[] = {{0, false}, {1000, false}, {1006, false}, {4000, false}, {4001, true}, {4999, true}};
    for (const auto& c : cases) {
        EXPECT_EQ((WebSocketState{WebSocketStateType::Close, c.code, 0}.IsApplicationError()), c.application) << c.code;
    }
}

TEST(WebSocketStateReactiveProperty, EveryAssignmentNotifiesAndNewSubscribersGetTheCurrentRecord) {
    Vantor::WebSocketStateReactiveProperty property(WebSocketState{});
    std::vector<WebSocketStateType> seen;
    bool completed = false;
    // The None record arrives inside this call, so `seen` holds one entry before the first
    // SetValue.
    auto d = property.Subscribe([&](const WebSocketState& s) { seen.push_back(s.state); }, {}, [&] { completed = true; });
    const WebSocketState open{WebSocketStateType::Open, 0, 0};
    property.SetValue(open);
    property.SetValue(open);  // equal records notify too
    EXPECT_EQ(seen, (std::vector<WebSocketStateType>{WebSocketStateType::None, WebSocketStateType::Open,
                                                     WebSocketStateType::Open}));

    std::vector<WebSocketStateType> late;
    // A late subscriber gets one record, the latest, and not the history None, Open, Open.
    auto d2 = property.Subscribe([&](const WebSocketState& s) { late.push_back(s.state); });
    EXPECT_EQ(late, std::vector<WebSocketStateType>{WebSocketStateType::Open});

    property.Dispose();
    EXPECT_TRUE(completed);
    // Assigning after Dispose does not throw and reaches nobody, so `seen` stays at its three
    // entries.
    property.SetValue(WebSocketState{WebSocketStateType::Close, 1000, 0});
    EXPECT_EQ(seen.size(), 3u);
}

TEST(WebSocketStateReactiveProperty, WithoutAFirstRecordNothingIsReplayed) {
    Vantor::WebSocketStateReactiveProperty property;
    int calls = 0;
    auto d = property.Subscribe([&](const WebSocketState&) { ++calls; });
    EXPECT_EQ(calls, 0);
    property.SetValue(WebSocketState{WebSocketStateType::Start, 0, 0});
    EXPECT_EQ(calls, 1);
}

}  // namespace
