/*
 * Decodes single rows straight into record types, with no set and no Setup, and checks which field
 * each short key lands in. A key the record doesn't know is skipped without an error, so a wrong
 * mapping shows only as a field left at its default or filled with a foreign value. The first test
 * therefore runs a table of small rows with recognisable values, each with its own check. The
 * second reads complete story rows as event records and looks at both the untouched and the shared
 * fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/RecordFixture.h"
#include "data/master/EventStoryRecords.h"
#include "data/master/StoryRecords.h"
#include "data/master/WecRecords.h"

// Keys are per record: the same short key means different fields in the story, event and challenge records,
// and a key of one record never fills a field of its twin.
namespace Vantor::Tests {
namespace {

using namespace MasterData;

// The row is handed to the check undecoded, so each check picks the record type itself and one row
// can be read as two types.
struct KeyCase {
  const char* what;
  Json row;
  // The case label is passed in so that a failing expectation names its case; the line number
  // alone would only point into the table.
  std::function<void(const Json& row, const std::string& what)> check;
};

// A field whose key is not in the row keeps its default, which for the fields checked here is 0
// for numbers and nullopt for texts.
template <class T>
T Read(const Json& row) {
  return ReadRow<T>(row);
}

TEST(MasterRecordKeysTest, KeyTraps) {
  const std::vector<KeyCase> cases = {
      {"MStage \"d\" is description", {{"i", 1}, {"d", "本文"}},
       [](const Json& r, const std::string& w) {
         const auto s = Read<MStage>(r);
         // Comparing an optional with a literal also fails when the optional is empty, so no
         // separate has_value check is needed.
         EXPECT_EQ(s.description, "本文") << w;
         EXPECT_FALSE(s.description_en.has_value()) << w;
       }},
      {"MStage \"de\" is description_en", {{"i", 1}, {"de", "text"}},
       [](const Json& r, const std::string& w) {
         const auto s = Read<MStage>(r);
         EXPECT_FALSE(s.description.has_value()) << w;
         EXPECT_EQ(s.description_en, "text") << w;
       }},
      {"MWorld \"m\" is bgm_asset_name", {{"i", 1}, {"m", "bgm_world"}},
       [](const Json& r, const std::string& w) {
         // The value type differs as well: "m" holds text here and a number in MArea.
         const auto world = Read<MWorld>(r);
         EXPECT_EQ(world.bgm_asset_name, "bgm_world") << w;
       }},
      {"MArea \"m\" is m_world_id", {{"i", 1}, {"m", 2001}},
       [](const Json& r, const std::string& w) { EXPECT_EQ(Read<MArea>(r).m_world_id, 2001) << w; }},
      {"MEventStage \"t\" leaves stage_type 0", {{"i", 1}, {"t", 2}},
       [](const Json& r, const std::string& w) { EXPECT_EQ(Read<MEventStage>(r).stage_type, 0) << w; }},
      {"MEventStage \"st\" is stage_type", {{"i", 1}, {"st", 2}},
       [](const Json& r, const std::string& w) { EXPECT_EQ(Read<MEventStage>(r).stage_type, 2) << w; }},
      {"MEventWorld \"m\" and \"a\" fill nothing", {{"i", 1}, {"m", "bgm"}, {"a", "asset"}},
       [](const Json& r, const std::string& w) {
         // Here "m" and "a" are unknown keys, although MWorld reads its bgm_asset_name from "m".
         const auto world = Read<MEventWorld>(r);
         EXPECT_FALSE(world.bgm_asset_name.has_value()) << w;
         EXPECT_FALSE(world.asset_name.has_value()) << w;
       }},
      {"MEventWorld \"ban\" and \"an\"", {{"i", 1}, {"ban", "bgm"}, {"an", "asset"}},
       [](const Json& r, const std::string& w) {
         const auto world = Read<MEventWorld>(r);
         EXPECT_EQ(world.bgm_asset_name, "bgm") << w;
         EXPECT_EQ(world.asset_name, "asset") << w;
       }},
      {"MEventStageBannedCard card under \"c\" is skipped", {{"i", 1}, {"c", 77}},
       [](const Json& r, const std::string& w) { EXPECT_EQ(Read<MEventStageBannedCard>(r).m_card_id, 0) << w; }},
      {"MEventStageBannedCard card under \"mc\"", {{"i", 1}, {"mc", 77}},
       [](const Json& r, const std::string& w) { EXPECT_EQ(Read<MEventStageBannedCard>(r).m_card_id, 77) << w; }},
      {"MEventStageBannedCardInGroup card under \"c\" is skipped", {{"i", 1}, {"c", 77}},
       [](const Json& r, const std::string& w) {
         EXPECT_EQ(Read<MEventStageBannedCardInGroup>(r).m_card_id, 0) << w;
       }},
      {"MEventStageBannedCardInGroup card under \"mc\"", {{"i", 1}, {"mc", 77}},
       [](const Json& r, const std::string& w) {
         EXPECT_EQ(Read<MEventStageBannedCardInGroup>(r).m_card_id, 77) << w;
       }},
      {"story banned cards key the card \"c\", not \"mc\"", {{"i", 1}, {"mc", 77}},
       [](const Json& r, const std::string& w) {
         // The reverse of the event cases: one row with the event key, read as both story types,
         // must leave both cards at 0.
         EXPECT_EQ(Read<MStageBannedCard>(r).m_card_id, 0) << w;
         EXPECT_EQ(Read<MStageBannedCardInGroup>(r).m_card_id, 0) << w;
       }},
      {"MEventStageBattleEvent scenario under \"m\" is skipped", {{"i", 1}, {"m", 88}},
       [](const Json& r, const std::string& w) { EXPECT_EQ(Read<MEventStageBattleEvent>(r).m_scenario_id, 0) << w; }},
      {"MEventStageBattleEvent scenario under \"ms\"", {{"i", 1}, {"ms", 88}},
       [](const Json& r, const std::string& w) {
         EXPECT_EQ(Read<MEventStageBattleEvent>(r).m_scenario_id, 88) << w;
       }},
      {"MStageBattleEvent scenario under \"m\", not \"ms\"", {{"i", 1}, {"ms", 88}, {"m", 89}},
       [](const Json& r, const std::string& w) { EXPECT_EQ(Read<MStageBattleEvent>(r).m_scenario_id, 89) << w; }},
      {"MWecBannedCard challenge under \"m\" is skipped", {{"i", 1}, {"m", 4001}, {"c", 5}},
       [](const Json& r, const std::string& w) {
         const auto card = Read<MWecBannedCard>(r);
         // Skipping "m" has to consume its value as well, or the "c" behind it would be misread;
         // the card id of 5 shows that reading stays in step.
         EXPECT_EQ(card.m_wec_id, 0) << w;
         EXPECT_EQ(card.m_card_id, 5) << w;
       }},
      {"MWecBannedCard challenge under \"w\"", {{"i", 1}, {"w", 4001}},
       [](const Json& r, const std::string& w) { EXPECT_EQ(Read<MWecBannedCard>(r).m_wec_id, 4001) << w; }},
      {"MWecReward: \"m\" is the challenge, \"w\" the win count", {{"i", 1}, {"m", 4001}, {"w", 3}},
       [](const Json& r, const std::string& w) {
         // The same letters change roles between these two records: "w" is the challenge in
         // MWecBannedCard but the win count here.
         const auto reward = Read<MWecReward>(r);
         EXPECT_EQ(reward.m_wec_id, 4001) << w;
         EXPECT_EQ(reward.win_count, 3) << w;
       }},
      {"campaign reward reads \"mfc\" into m_fist_match_campaign_id", {{"i", 1}, {"mfc", 4031}, {"m", 4043}},
       [](const Json& r, const std::string& w) {
         const auto reward = Read<MFirstMatchCampaignReward>(r);
         // The field name is spelled this way in the record. The two ids differ, so swapped keys
         // would show.
         EXPECT_EQ(reward.m_fist_match_campaign_id, 4031) << w;
         EXPECT_EQ(reward.m_message_id, 4043) << w;
       }},
  };
  // The expectations are non-fatal, so a failing case does not keep the later ones from running.
  for (const KeyCase& c : cases) c.check(c.row, c.what);
}

// A story row read as its event twin fills only the fields whose key the twin shares.
TEST(MasterRecordKeysTest, StoryRowsReadAsEventTwins) {
  const MEventStage stage = ReadRow<MEventStage>(LoadRecordRow("MStage"));
  // The id, the description and the stamina are filled from the story row. Without them the zeros
  // below would also pass for a row that was never read.
  EXPECT_EQ(stage.id, 2031);
  EXPECT_EQ(stage.m_event_id, 0);
  EXPECT_EQ(stage.m_area_id, 0);
  EXPECT_EQ(stage.stage_index, 0);
  EXPECT_EQ(stage.stage_type, 0);
  EXPECT_EQ(stage.m_scenario_id, 0);
  EXPECT_EQ(stage.description, "森へ向かう");
  EXPECT_EQ(stage.stamina, 7);

  const MEventBattle battle = ReadRow<MEventBattle>(LoadRecordRow("MStageBattle"));
  // These ids stay 0 because the story row offers no value under the keys the event battle reads;
  // hidden_hp is the shared field that proves the row was decoded.
  EXPECT_EQ(battle.m_stage_id, 0);
  EXPECT_EQ(battle.m_victory_condition_id, 0);
  EXPECT_EQ(battle.m_defeat_condition_id, 0);
  EXPECT_EQ(battle.m_special_rule_id, 0);
  EXPECT_EQ(battle.m_battle_resource_id, 0);
  EXPECT_TRUE(battle.hidden_hp);

  const MEventArea area = ReadRow<MEventArea>(LoadRecordRow("MArea"));
  // The area keeps its name but loses its place: neither the world id nor the index comes across.
  EXPECT_EQ(area.m_world_id, 0);
  EXPECT_EQ(area.area_index, 0);
  EXPECT_EQ(area.name, "辺境の村");

  const MEventStageNaviCharacter navi = ReadRow<MEventStageNaviCharacter>(LoadRecordRow("MStageNaviCharacter"));
  // The stage link stays 0 while player_id is filled, so a story row read by mistake as this type
  // looks valid but belongs to no stage.
  EXPECT_EQ(navi.m_stage_id, 0);
  EXPECT_EQ(navi.player_id, 2042);
}

}  // namespace
}  // namespace Vantor::Tests
