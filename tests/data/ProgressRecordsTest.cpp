/*
 * Checks the records for story, event, puzzle, mission and challenge progress: sample rows, exact
 * bytes, the optional result list, id support and text forms. Rows are read into records with
 * ReadRow, while Serializer writes the records back to bytes that are compared directly or opened
 * again as JSON. The tests are independent, but some steps within WeekendChallengeResults build on
 * the row and record changed before them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/PlayerRecordCheck.h"
#include "data/player/IdPlayeData.h"
#include "data/player/ProgressRecords.h"

namespace Vantor::Tests {
namespace {

using namespace PlayerData;
using Kind = MessagePack::SerializationError::Kind;

// Similar records reuse keys with different meanings, so compare the pairs with care: "s" is
// stamina in TStoryStatus but the stage in TStoryProgress, and "sp" changes in the same way
// between TEventStoryStatus and TEventStoryProgress.
TEST(ProgressRecordsTest, ProgressSampleRows) {
  RecordRowCheck<TStoryStatus>("TStoryStatus")
      .Field("s", &TStoryStatus::stamina_point)
      .Field("b", &TStoryStatus::boosted_stamina_point)
      .Field("r", &TStoryStatus::recovered_at)
      .ExpectComplete();
  RecordRowCheck<TStoryProgress>("TStoryProgress")
      .Field("i", &TStoryProgress::id)
      .Field("w", &TStoryProgress::m_world_id)
      .Field("a", &TStoryProgress::area_progress)
      .Field("s", &TStoryProgress::stage_progress)
      .ExpectComplete();
  RecordRowCheck<TScenarioComplete>("TScenarioComplete")
      .Field("i", &TScenarioComplete::id)
      .Field("s", &TScenarioComplete::m_scenario_id)
      .ExpectComplete();
  RecordRowCheck<TBattleEventComplete>("TBattleEventComplete")
      .Field("i", &TBattleEventComplete::id)
      .Field("b", &TBattleEventComplete::m_battle_event_id)
      .ExpectComplete();
  RecordRowCheck<TEventStoryStatus>("TEventStoryStatus")
      .Field("i", &TEventStoryStatus::id)
      .Field("me", &TEventStoryStatus::m_event_id)
      .Field("sp", &TEventStoryStatus::stamina_point)
      .Field("bsp", &TEventStoryStatus::boosted_stamina_point)
      .Field("ra", &TEventStoryStatus::recovered_at)
      .Field("lv", &TEventStoryStatus::lock_version)
      .ExpectComplete();
  RecordRowCheck<TEventStoryProgress>("TEventStoryProgress")
      .Field("i", &TEventStoryProgress::id)
      .Field("me", &TEventStoryProgress::m_event_id)
      .Field("mw", &TEventStoryProgress::m_world_id)
      .Field("ap", &TEventStoryProgress::area_progress)
      .Field("sp", &TEventStoryProgress::stage_progress)
      .ExpectComplete();
  RecordRowCheck<TEventStoryClearedRecord>("TEventStoryClearedRecord")
      .Field("i", &TEventStoryClearedRecord::id)
      .Field("me", &TEventStoryClearedRecord::m_event_id)
      .Field("ms", &TEventStoryClearedRecord::m_stage_id)
      .ExpectComplete();
  RecordRowCheck<TEventStoryBattleClearedRecord>("TEventStoryBattleClearedRecord")
      .Field("i", &TEventStoryBattleClearedRecord::id)
      .Field("me", &TEventStoryBattleClearedRecord::m_event_id)
      .Field("ms", &TEventStoryBattleClearedRecord::m_stage_id)
      .ExpectComplete();
  RecordRowCheck<TEventStoryBattleHistory>("TEventStoryBattleHistory")
      .Field("i", &TEventStoryBattleHistory::id)
      .Field("me", &TEventStoryBattleHistory::m_event_id)
      .Field("tr", &TEventStoryBattleHistory::t_room_id)
      .Field("msb", &TEventStoryBattleHistory::m_stage_battle_id)
      .Field("s", &TEventStoryBattleHistory::status)
      .Field("lv", &TEventStoryBattleHistory::lock_version)
      .ExpectComplete();
  RecordRowCheck<TPuzzleProgress>("TPuzzleProgress")
      .Field("i", &TPuzzleProgress::id)
      .Field("p", &TPuzzleProgress::progress)
      .ExpectComplete();
  RecordRowCheck<TWecStatus>("TWecStatus")
      .Field("i", &TWecStatus::id)
      .Field("m", &TWecStatus::m_wec_id)
      .Field("b", &TWecStatus::battle_count)
      .Field("w", &TWecStatus::win_count)
      .Field("x", &TWecStatus::max_win_count)
      .Field("s", &TWecStatus::set_count)
      .Field("t", &TWecStatus::total_win_count)
      .Field("r", &TWecStatus::match_results)
      .ExpectComplete();
  RecordRowCheck<TDailyMissionStatus>("TDailyMissionStatus")
      .Field("r", &TDailyMissionStatus::rotation_no)
      .Field("sk", &TDailyMissionStatus::skipped_at_unix)
      .ExpectComplete();
  RecordRowCheck<UpdatedMission>("UpdatedMission")
      .Field("t", &UpdatedMission::mission_type)
      .Field("s", &UpdatedMission::series)
      .Field("i", &UpdatedMission::m_dailly_mission_id)
      .Field("o", &UpdatedMission::origin)
      .Field("d", &UpdatedMission::dest)
      .ExpectComplete();
}

TEST(ProgressRecordsTest, BattleHistoryKeyOrderAndRoundTrip) {
  // The members are set by name with distinct values, so the expected bytes show which member went
  // under which key.
  TEventStoryBattleHistory history;
  history.id = 1;
  history.m_event_id = 2;
  // 5000000000 is above the 32-bit maximum of 4294967295, so the room id needs the nine-byte form:
  // cf followed by 00 00 00 01 2a 05 f2 00. A narrower member would cut it off.
  history.t_room_id = 5'000'000'000LL;
  history.m_stage_battle_id = 4;
  history.status = 5;
  history.lock_version = 6;
  // 86 announces six entries, and the keys follow in the order "i", "me", "tr", "msb", "s", "lv".
  // The small values take one byte each.
  EXPECT_EQ(HexBytes(Serializer::Serialize(history)),
            "86 a1 69 01 a2 6d 65 02 a2 74 72 cf 00 00 00 01 2a 05 f2 00 a3 6d 73 62 04 a1 73 05 a2 6c 76 06");
  EXPECT_EQ(Serializer::Deserialize<TEventStoryBattleHistory>(Serializer::Serialize(history)), history);
  TEventStoryBattleHistory copy(history);
  EXPECT_EQ(copy, history);
}

TEST(ProgressRecordsTest, WeekendChallengeResults) {
  Json row = LoadRecordRow("TWecStatus");
  const TWecStatus full = ReadRow<TWecStatus>(row);
  // The list is wrapped in an optional, so the expected value is too. The trailing 0 is an
  // ordinary result and must not be dropped.
  EXPECT_EQ(full.match_results, (std::optional<std::vector<int32_t>>(std::vector<int32_t>{1, 2, 0})));
  // From here on the row has no "r". The read must then match the full record in all fields except
  // the results, which are null and not an empty list.
  row.erase("r");
  TWecStatus expected = full;
  expected.match_results.reset();
  EXPECT_EQ(ReadRow<TWecStatus>(row), expected);
  // Null writes nil and reads back null; an empty array stays an empty array.
  const Json written = Json::from_msgpack(Serializer::Serialize(expected));
  // The key is written even when there is no list; at would throw if "r" were missing.
  EXPECT_TRUE(written.at("r").is_null());
  TWecStatus empty;
  // emplace creates a list with no elements, which is different from having no list. The
  // comparison fails if reading turns the empty array into null.
  empty.match_results.emplace();
  EXPECT_EQ(Serializer::Deserialize<TWecStatus>(Serializer::Serialize(empty)), empty);
  // An element that is not an integer fails the read.
  row["r"] = Json::array({1, "2"});
  EXPECT_THROW((void)ReadRow<TWecStatus>(row), MessagePack::SerializationError);
}

TEST(ProgressRecordsTest, RowIdsAndSingleRecords) {
  // Each record listed here offers a 64-bit Id. As these are compile-time checks, changing the id
  // type of one of them stops the build.
  static_assert(IdPlayeData<TStoryProgress, int64_t> && IdPlayeData<TScenarioComplete, int64_t> &&
                IdPlayeData<TBattleEventComplete, int64_t> && IdPlayeData<TEventStoryStatus, int64_t> &&
                IdPlayeData<TEventStoryProgress, int64_t> && IdPlayeData<TEventStoryClearedRecord, int64_t> &&
                IdPlayeData<TEventStoryBattleClearedRecord, int64_t> &&
                IdPlayeData<TEventStoryBattleHistory, int64_t> && IdPlayeData<TPuzzleProgress, int64_t> &&
                IdPlayeData<TWecStatus, int64_t>);
  // TStoryStatus is tested with both widths, so it has neither a 64-bit nor a 32-bit Id. It
  // carries only stamina values and a recovery time, with no id member to key by.
  static_assert(!IdPlayeData<TStoryStatus, int64_t> && !IdPlayeData<TStoryStatus, int32_t> &&
                !IdPlayeData<TDailyMissionStatus, int32_t> && !IdPlayeData<UpdatedMission, int32_t>);
  EXPECT_EQ((TPuzzleProgress{12, 3}).Id(), 12);
}

TEST(ProgressRecordsTest, TextForms) {
  // The values follow member order: id 4, world 1, area 2 and stage 3. The labels are part of the
  // expected text, so the source must stay in an encoding that keeps them intact.
  EXPECT_EQ((TStoryProgress{4, 1, 2, 3}).ToString(), "id:4 ワールド:1 章:2 ステージ:3");
  // The recovery time is printed as the stored number, not as a formatted date.
  EXPECT_EQ((TStoryStatus{30, 5, 1700000000}).ToString(), "スタミナ:30 回復させたスタミナ:5 最終回復日時:1700000000");
}

}  // namespace
}  // namespace Vantor::Tests
