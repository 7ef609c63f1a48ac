/*
 * Checks the practice, puzzle and tutorial master records, first as sample rows and then as whole
 * tables. The remaining tests change a sample or a small hand-written row to show what happens
 * with missing keys, unknown keys and nil, and compare bytes where the written form matters.
 */
#include <gtest/gtest.h>

#include "data/MasterTableCheck.h"
#include "data/RecordFixture.h"
#include "data/master/PracticeRecords.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

TEST(PracticeRecordsTest, SampleRows) {
  RecordRowCheck<MPractice> p("MPractice");
  p.Field("i", &MPractice::id).Field("n", &MPractice::name).Field("ne", &MPractice::name_en);
  p.Field("o", &MPractice::m_org).Field("d", &MPractice::difficulty).Field("s", &MPractice::asset_id);
  p.Field("t", &MPractice::m_title_id).Field("v", &MPractice::available);
  p.ExpectComplete();
  // The getters turn the stored numbers into enum values, so the sample row checks this conversion
  // together with the keys.
  EXPECT_EQ(p.record().GetOrg(), Org::REZA_ZUVAV);
  EXPECT_EQ(p.record().GetDifficulty(), PracticeDefine::Difficulty::Advanced);

  RecordRowCheck<MPuzzle> z("MPuzzle");
  z.Field("i", &MPuzzle::id).Field("d", &MPuzzle::difficulty_level).Field("n", &MPuzzle::name);
  z.Field("de", &MPuzzle::description).Field("v", &MPuzzle::m_victory_condition_id);
  z.Field("rt", &MPuzzle::reward_type).Field("ri", &MPuzzle::reward_id).Field("rn", &MPuzzle::reward_num);
  z.ExpectComplete();
  EXPECT_EQ(z.record().GetRewardType(), RewardType::TITLE);

  using L = MPuzzleDifficultyLevel;
  RecordRowCheck<L> l("MPuzzleDifficultyLevel");
  l.Field("i", &L::id).Field("n", &L::name);
  l.ExpectComplete();

  RecordRowCheck<MSubTutorial> s("MSubTutorial");
  s.Field("i", &MSubTutorial::id);
  s.ExpectComplete();

  RecordRowCheck<MTutorialMessage> m("MTutorialMessage");
  m.Field("i", &MTutorialMessage::id).Field("m", &MTutorialMessage::message);
  m.ExpectComplete();
}

TEST(PracticeRecordsTest, TablesReadAsArrays) {
  ExpectTableReads<MPractice>("MPractice");
  ExpectTableReads<MPuzzle>("MPuzzle");
  ExpectTableReads<MPuzzleDifficultyLevel>("MPuzzleDifficultyLevel");
  ExpectTableReads<MSubTutorial>("MSubTutorial");
  ExpectTableReads<MTutorialMessage>("MTutorialMessage");
}

TEST(PracticeRecordsTest, PracticeWithoutAvailableIsNotAvailable) {
  Json row = LoadRecordRow("MPractice");
  row.erase("v");
  const MPractice practice = ReadRow<MPractice>(row);
  // A missing flag reads as false, so a practice stays unavailable unless its row says otherwise.
  // The title id shows that the remaining fields are still read.
  EXPECT_FALSE(practice.available);
  EXPECT_EQ(practice.m_title_id, 5003);

  row["v"] = 1;  // an integer is not the boolean the flag needs
  EXPECT_THROW((void)ReadRow<MPractice>(row), MessagePack::SerializationError);
}

TEST(PracticeRecordsTest, PuzzleSkipsExtraKeysAndMissesCount) {
  Json row = LoadRecordRow("MPuzzle");
  row.erase("rn");
  // The skipped value contains its own "rn" of 50. It must not reach the puzzle's reward_num,
  // which stays 0 because the outer "rn" was erased.
  row["extra"] = Json::array({1, Json::object({{"rn", 50}}), "x"});
  const MPuzzle puzzle = ReadRow<MPuzzle>(row);
  EXPECT_EQ(puzzle.reward_num, 0);
  EXPECT_EQ(puzzle.reward_id, 5012);
  EXPECT_EQ(puzzle.name, "詰めパズル1");
  EXPECT_EQ(puzzle.m_victory_condition_id, 2071);
}

TEST(PracticeRecordsTest, SubTutorialKeepsTheIdAlone) {
  // Only the outer "i" counts; the 7 inside "d" is skipped with its map. Nil is harmless under an
  // unknown key.
  const Json row = {{"n", "余分"}, {"i", 5031}, {"d", Json::object({{"i", 7}})}, {"x", nullptr}};
  const MSubTutorial tutorial = ReadRow<MSubTutorial>(row);
  EXPECT_EQ(tutorial.id, 5031);
  // The skipped entries are not kept, so writing gives the bare id row. The sample row must
  // therefore hold 5031 as well.
  EXPECT_EQ(HexBytes(Serializer::Serialize(tutorial)), HexBytes(PackRow(LoadRecordRow("MSubTutorial"))));
}

TEST(PracticeRecordsTest, TutorialMessageWithNilText) {
  const Json row = {{"i", 5041}, {"m", nullptr}};
  const MTutorialMessage message = ReadRow<MTutorialMessage>(row);
  EXPECT_EQ(message.id, 5041);
  EXPECT_FALSE(message.message.has_value());
  // The empty text is written as nil under "m"; leaving the key out would change the bytes.
  EXPECT_EQ(HexBytes(Serializer::Serialize(message)), HexBytes(PackRow(row)));
}

}  // namespace
}  // namespace Vantor::Tests
