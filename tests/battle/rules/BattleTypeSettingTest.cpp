/*
 * Compares the settings table for battle types, row by row, with expected text, then checks how
 * lookups treat types without a row and when labels are translated. BuildMemory makes a new table
 * with the texts current at the call, while GetSetting hands out references into one table that is
 * kept between calls. Because that table outlives a single test, the last test cannot assume which
 * language it was filled with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/rules/BattleTypeSettingUtility.h"
#include "platform/testing/LogCapture.h"
#include "support/KeyTexts.h"

namespace {

using Vantor::BattleTypeSetting;
using Vantor::BattleTypeSettingUtility;
using Vantor::ScreenEffectType;
using BT = Vantor::BattleConstDefines::BattleType;
using Place = Vantor::ConstDefines::DeckSelectPlace;

// One row as text: type, the flags (story, own deck, reward, player point, rating, deck select, rematch),
// place, effect and the three labels.
std::string RowOf(const BattleTypeSetting& s) {
  // One letter per flag in the order given above: "nynynyy" for Free means own deck, player point,
  // deck select and rematch are on, and the other three are off.
  std::string flags;
  for (bool b : {s.isStory, s.useMyDeck, s.hasReward, s.hasPlayerPoint, s.hasRatingPoint, s.enableDeckSelect,
                 s.enableRematch})
    flags += b ? 'y' : 'n';
  return std::to_string(static_cast<int>(s.type)) + " " + flags + " " +
         std::to_string(static_cast<int>(s.deckSelectPlace)) + " " + std::to_string(static_cast<int>(s.screenEffectType)) +
         " [" + s.rematchText + "|" + s.nextText + "|" + s.homeBackText + "]";
}

TEST(BattleTypeSettingTest, EveryRowOfTheTableWithItsLabelsLookedUp) {
  Vantor::testkit::KeyTexts texts;  // every label reads as its key
  const auto memory = BattleTypeSettingUtility::BuildMemory();
  const std::string c = "BattleResult_Continue", h = "BattleResult_ReturnToHome";
  struct Case {
    BT type;
    std::string row;
  };
  const std::vector<Case> cases = {
      {BT::Unknown, "-1 nnnnnnn 2 0 [||]"},
      {BT::Free, "0 nynynyy 2 6 [" + c + "|" + c + "|" + h + "]"},
      {BT::Rank, "1 nyyyyyy 1 5 [" + c + "|" + c + "|" + h + "]"},
      {BT::Room, "2 nyynnnn 3 7 [||BattleResult_ReturnToLobby]"},
      {BT::Story, "3 yyynnnn 4 3 [||BattleResult_ReturnToStageSelect]"},
      {BT::Practice, "4 nynnnyy 0 4 [" + c + "|" + c + "|" + h + "]"},
      {BT::EventStory, "6 yyynnnn 4 3 [||]"},
      {BT::Puzzle, "7 nnynnny 0 4 [BattleResult_RetryPuzzle|BattleResult_NextPuzzle|BattleResult_ReturnToPuzzleSelect]"},
      {BT::WeekEndChallenge, "8 nyyynyy 8 5 [" + c + "|" + c + "|BattleResult_ReturnToWeekEndChallenge]"},
      {BT::Reconnection, "9 nnnyyyy 1 5 [" + c + "|" + c + "|" + h + "]"},
      {BT::Replay, "10 nnnnnnn -1 5 [" + c + "|" + c + "|" + h + "]"},
  };
  // Equal sizes, together with one hit for each listed type, rule out extra rows in the table.
  EXPECT_EQ(memory.size(), cases.size());
  EXPECT_EQ(memory.count(static_cast<int32_t>(BT::Tutorial)), 0u);
  for (const Case& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.type));
    ASSERT_EQ(memory.count(static_cast<int32_t>(row.type)), 1u);
    EXPECT_EQ(RowOf(memory.at(static_cast<int32_t>(row.type))), row.row);
  }
}

TEST(BattleTypeSettingTest, TypesWithoutARowLogAndShareTheEmptyUnknownRow) {
  eng::testing::Host host;
  eng::testing::LogCapture log;
  const BattleTypeSetting& tutorial = BattleTypeSettingUtility::GetSetting(BT::Tutorial);
  const BattleTypeSetting& outside = BattleTypeSettingUtility::GetSetting(static_cast<BT>(-5));
  // Compares addresses, not contents: both lookups must return the very same row object.
  EXPECT_EQ(&tutorial, &outside);
  EXPECT_EQ(&tutorial, &BattleTypeSettingUtility::GetSetting(BT::Unknown));
  EXPECT_EQ(RowOf(tutorial), "-1 nnnnnnn 2 0 [||]");
  EXPECT_TRUE(log.Contains("NotFount:Tutorial", eng::LogType::Error));
  // Three lookups have run by now, but Unknown has a row of its own and logs nothing, so the count
  // is two.
  EXPECT_EQ(log.Count("NotFount:", eng::LogType::Error), 2u);
}

TEST(BattleTypeSettingTest, LabelsKeepTheLanguageOfTheFirstUse) {
  Vantor::testkit::KeyTexts world;
  auto table = Vantor::MakeNode<Vantor::testkit::TextTable>(*world.vm, &world.vm->transform());
  world.vm->localizeManager = table;
  table->texts["BattleResult_RetryPuzzle"] = "もう一度";
  // A copy, since GetSetting returns a reference. Its text is not compared with the Japanese
  // label, because an earlier test in the same process may already have filled the shared table.
  const std::string first = BattleTypeSettingUtility::GetSetting(BT::Puzzle).rematchText;
  table->texts["BattleResult_RetryPuzzle"] = "Retry";
  EXPECT_EQ(BattleTypeSettingUtility::GetSetting(BT::Puzzle).rematchText, first);
  EXPECT_NE(first, "Retry");
  // A table built now reads the new language.
  EXPECT_EQ(BattleTypeSettingUtility::BuildMemory().at(static_cast<int32_t>(BT::Puzzle)).rematchText, "Retry");
}

}  // namespace
