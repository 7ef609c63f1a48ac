/*
 * Checks that the formatter lookup and the formatters themselves can be used from two threads at
 * once. A latch releases both threads together, each stores its answers in its own slot, and the
 * main thread compares them after joining. One test widens the race with a row that is slow to
 * build, one asks for several game types, and one runs repeated serializing and reading through a
 * shared formatter.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "api/RankingOrg.h"
#include "api/battle/WeekEndChallengeRecords.h"
#include "data/master/StoryRecords.h"
#include "data/master/WecRecords.h"
#include "data/player/ProgressRecords.h"
#include "data/player/ShopRecords.h"
#include "net/MessagePackTestRecords.h"

namespace Vantor::Tests {
namespace {

// A record whose row counts and slows down its formatter's construction, so both threads arrive while the
// first is still building it.
struct SlowRecord {
    int32_t id = 0;
    static constexpr auto Fields() { return FieldTable<SlowRecord>(Field("id", &SlowRecord::id)); }
};

// Counts how often the slow row's function ran. It is atomic because the row may be run on either
// thread.
std::atomic<int> g_built{0};

std::vector<FormatterRow> SlowRows() {
    return {FormatterRow{typeid(SlowRecord), []() -> std::unique_ptr<MessagePack::FormatterBase> {
                             // Counted before the sleep, so a second construction that starts
                             // during the 50 ms is counted as well.
                             g_built.fetch_add(1);
                             std::this_thread::sleep_for(std::chrono::milliseconds(50));
                             return std::make_unique<MessagePack::RecordFormatter<SlowRecord>>();
                         }}};
}

// The comma expression adds the row while static variables are set up, so it is in place before
// the test asks for SlowRecord.
const bool kSlowRowsAdded = (GeneratedResolverGetFormatterHelper::AddRowList(&SlowRows), true);

TEST(GeneratedResolverThreads, TwoThreadsAskingForOneFormatterGetTheSameObject) {
    ASSERT_TRUE(kSlowRowsAdded);
    // Each thread counts the latch down and waits until the other has done so too; without it the
    // first could finish before the second starts.
    std::latch start(2);
    const void* seen[2] = {nullptr, nullptr};
    auto ask = [&](int i) {
        start.arrive_and_wait();
        seen[i] = GeneratedResolver::Instance().GetFormatter<SlowRecord>();
    };
    std::thread a(ask, 0);
    std::thread b(ask, 1);
    a.join();
    b.join();
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    // Same addresses alone would not show a second formatter that was built and thrown away; the
    // count does.
    EXPECT_EQ(g_built.load(), 1);
}

// Game types of every kind, asked for the first time by two threads at once.
template <class... T>
std::vector<const void*> FormattersOf() {
    // A braced list is evaluated from left to right, so both threads ask for the types in the same
    // order and meet on each one.
    return {static_cast<const void*>(GeneratedResolver::Instance().GetFormatter<T>())...};
}

TEST(GeneratedResolverThreads, TwoThreadsAskingForTheSameGameTypesGetTheSameObjects) {
    std::latch start(2);
    std::vector<const void*> seen[2];
    auto ask = [&](int i) {
        start.arrive_and_wait();
        seen[i] = FormattersOf<MasterData::MWecRule, std::vector<std::shared_ptr<MasterData::MWorldUnlockKey>>,
                               std::vector<std::shared_ptr<PlayerData::TGift>>, PlayerData::TWecStatus,
                               std::vector<std::optional<std::vector<int32_t>>>, SkillType,
                               std::shared_ptr<ConnectionDatas::Parameter>, ConnectionDatas::RankingOrg::OrgWinRank,
                               ConnectionDatas::WecReset::Result>();
    };
    std::thread a(ask, 0);
    std::thread b(ask, 1);
    a.join();
    b.join();
    for (const void* formatter : seen[0]) EXPECT_NE(formatter, nullptr);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST(GeneratedResolverThreads, OneFormatterServesTwoThreadsAtOnce) {
    MOrg org{7, "org", "en"};
    // The vector holds 200 copies of one pointer, and the reading side must still get 200
    // elements.
    const auto bytes = Serializer::Serialize(std::vector<std::shared_ptr<MOrg>>(200, std::make_shared<MOrg>(org)));
    // A failing ASSERT leaves only this lambda: that thread stops its loop and the other goes on,
    // so both can be joined.
    auto work = [&] {
        for (int i = 0; i < 50; ++i) {
            const auto read = Serializer::Deserialize<std::vector<std::shared_ptr<MOrg>>>(bytes);
            ASSERT_EQ(read.size(), 200u);
            ASSERT_EQ(read.back()->name_en, "en");
            ASSERT_EQ(Serializer::Serialize(read), bytes);
        }
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
}

}  // namespace
}  // namespace Vantor::Tests
