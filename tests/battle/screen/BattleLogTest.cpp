/*
 * Follows a battle log entry from the manager's Add calls to the text a player reads. The manager
 * keeps new entries in a pending list; ExecuteLog raises them as one event and then moves them to
 * the history. Further tests check how a single entry is classified by its ids and kind, how
 * changes are written with a sign, and how the message text is filled from the entry's values. The
 * manager and message tests build a LogWorld, which supplies the battle data, texts and captured
 * log they read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/FakeFieldObject.h"
#include "battle/screen/LogWorld.h"
#include "data/master/MasterDataSet.h"

namespace Vantor::Tests {
namespace battle_log_test {

// The reference form of dynamic_cast throws std::bad_cast when the log is of another class, such
// as a turn header, so a wrong entry ends the test there. The result refers into the object the
// pointer owns, so the list it came from has to stay alive while it is used.
const BattleLog& AsEntry(const IBattleLogPtr& log) { return dynamic_cast<const BattleLog&>(*log); }

TEST(BattleLogManagerTest, PublishesEachMessagesEntriesOnceAsOneArrayBeforeTheyJoinTheHistory) {
  LogWorld w;
  BattleLogManager& log = w.logManager;
  std::vector<std::vector<IBattleLogPtr>> raised;
  std::vector<size_t> historyAtRaise;
  // The listener notes the history size at the moment of the event, because the order of raising
  // and storing can't be told from the lists afterwards.
  log.onExecuteLogEvent().AddListener([&](const std::vector<IBattleLogPtr>& logs) {
    raised.push_back(logs);
    historyAtRaise.push_back(log.executeLogList().size());
  });

  log.ExecuteLog();
  EXPECT_TRUE(raised.empty()) << "nothing pending, no event";
  EXPECT_TRUE(log.executeLogList().empty());

  // Two entries wait for the first call and one for the second, and the third call finds nothing
  // pending. So two events are expected, with 2 and 1 entries. The sizes 0 and 2 seen by the
  // listener show that a batch joins the history after its own event: counted the other way round
  // they would be 2 and 3.
  log.AddBattleLogTurnStart(1);
  log.AddSummonSercret(LogWorld::kOwnId);
  log.ExecuteLog();
  log.AddBattleLog(LogWorld::Entry(BattleLogType::Sub_HandLook, 20, 0, 0, {"Rival"}));
  log.ExecuteLog();
  log.ExecuteLog();

  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0].size(), 2u);
  EXPECT_EQ(raised[1].size(), 1u);
  EXPECT_EQ(historyAtRaise, (std::vector<size_t>{0, 2}));
  ASSERT_EQ(log.executeLogList().size(), 3u);
  // Comparing the pointers shows that the history holds the very objects the event handed out, in
  // the same order, and not equal copies.
  EXPECT_EQ(log.executeLogList()[0], raised[0][0]);
  EXPECT_EQ(log.executeLogList()[2], raised[1][0]);
  EXPECT_TRUE(log.logList().empty());
}

TEST(BattleLogManagerTest, TheTurnHeaderTellsWhoseTurnItIsWithBothHitPoints) {
  // The hit points are the same in both rounds, 17 for the own side and 9 for the opponent. They
  // must stay with their side whoever is active; a header that put the active player first would
  // fail in the second round.
  for (bool ownActive : {true, false}) {
    SCOPED_TRACE(ownActive ? "own turn" : "opponent's turn");
    LogWorld w;
    // The base record is taken as a copy, changed in one field and written back whole, so its
    // other fields keep the values the world gave them.
    PlayerBase own = w.data.playerBattleData.PlayerBase();
    own.Active = ownActive;
    w.data.playerBattleData.UpdatePlayerBase(own);
    PlayerStatus mine;
    mine.PlayerId = LogWorld::kOwnId;
    mine.Hp = 17;
    w.data.playerBattleData.UpdatePlayerStatus(mine);
    PlayerStatus theirs;
    theirs.PlayerId = LogWorld::kOpponentId;
    theirs.Hp = 9;
    w.data.opponentBattleData.UpdatePlayerStatus(theirs);

    w.logManager.AddBattleLogTurnStart(5);
    ASSERT_EQ(w.logManager.logList().size(), 1u);
    const auto* header = dynamic_cast<const BattleLogTurnPlayer*>(w.logManager.logList()[0].get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->uiType(), BattleLogUIType::TurnPlayer);
    EXPECT_EQ(header->battleLogTurn.isYourTurn, ownActive);
    EXPECT_EQ(header->battleLogPlayer.turn, 5);
    EXPECT_EQ(header->battleLogPlayer.playerHp, 17);
    EXPECT_EQ(header->battleLogPlayer.enemyHp, 9);
  }
}

TEST(BattleLogManagerTest, EachMainEntryOperationWritesItsKindIdsAndValues) {
  LogWorld w;
  const auto master = MasterDataManager::MasterDataSet();
  auto golem = master->GetCard(kLogGolem);
  auto spark = master->GetCard(kLogSpark);
  // The unit belongs to the opponent, so its entries carry player id 20. Its own name differs from
  // the card's name "Golem", which lets the rows tell the source of the text apart: attacks and
  // failures use the unit's name, summons and hand overs the name on the card.
  FakeFieldObject unit(FieldType::Minion, true, LogWorld::kOpponentId, golem);
  unit.playerName = "Golem the unit";
  // One row is one Add call and the entry it must leave behind. An id of 0 means the entry names
  // no card or no special. The lambdas hold the cards and the unit by reference, so the rows have
  // to stay within this test.
  struct Row {
    const char* name;
    std::function<void(BattleLogManager&)> write;
    BattleLogType kind;
    int32_t playerId, cardId, specialId;
    std::vector<std::string> values;
  };
  const std::vector<Row> rows = {
      {"summon", [&](BattleLogManager& l) { l.AddSummon(10, golem); }, BattleLogType::Main_Summon, 10, kLogGolem, 0,
       {"Golem"}},
      {"secret", [](BattleLogManager& l) { l.AddSummonSercret(20); }, BattleLogType::Main_SummonSecret, 20, 0, 0, {}},
      {"spell", [&](BattleLogManager& l) { l.AddSpellInvoke(10, spark); }, BattleLogType::Main_UseSpell, 10, kLogSpark,
       0, {"Spark"}},
      {"skill", [&](BattleLogManager& l) { l.AddSkillInvoke(20, golem, master->GetCardSkill(kLogSkill)); },
       BattleLogType::Main_UseSkill, 20, kLogGolem, 0, {"Golem", "Blessing"}},
      {"special", [&](BattleLogManager& l) { l.AddSpecialInvoke(w.data.opponentBattleData, master->GetSpecial(kLogSpecial)); },
       BattleLogType::Main_UseSpecial, 20, 0, kLogSpecial, {"Rival", "Storm"}},
      {"attack", [&](BattleLogManager& l) { l.AddNormalAttack(unit); }, BattleLogType::Main_NormalAttack, 20, kLogGolem,
       0, {"Golem the unit"}},
      {"hand over", [&](BattleLogManager& l) { l.AddHandOver(10, golem.get()); }, BattleLogType::Main_HandOver, 10,
       kLogGolem, 0, {"Golem"}},
      // Both failures are one kind; the screen draws either alike.
      {"summon failure", [&](BattleLogManager& l) { l.AddSummonFailure(unit); }, BattleLogType::Sub_MoveFailure, 20,
       kLogGolem, 0, {"Golem the unit"}},
      {"move failure", [&](BattleLogManager& l) { l.AddMoveFailure(unit); }, BattleLogType::Sub_MoveFailure, 20,
       kLogGolem, 0, {"Golem the unit"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new manager for each row keeps the pending list at exactly one entry; the battle data
    // behind it is shared.
    BattleLogManager log(&w.battle);
    row.write(log);
    ASSERT_EQ(log.logList().size(), 1u);
    const BattleLog& entry = AsEntry(log.logList()[0]);
    EXPECT_EQ(entry.LogType, row.kind);
    EXPECT_EQ(entry.PlayerID, row.playerId);
    EXPECT_EQ(entry.CardID, row.cardId);
    EXPECT_EQ(entry.SpecialID, row.specialId);
    EXPECT_EQ(entry.MessageList, row.values);
  }
}

TEST(BattleLogManagerTest, AnEntryWhoseMasterRecordIsMissingIsNotWritten) {
  LogWorld w;
  const auto master = MasterDataManager::MasterDataSet();
  BattleLogManager& log = w.logManager;
  log.AddSummon(10, nullptr);
  log.AddSpellInvoke(10, nullptr);
  // The card is present here and just the skill is missing: one missing record is enough to drop
  // the entry.
  log.AddSkillInvoke(10, master->GetCard(kLogGolem), nullptr);
  log.AddSpecialInvoke(w.data.playerBattleData, nullptr);
  log.AddHandOver(10, nullptr);
  EXPECT_TRUE(log.logList().empty());
  EXPECT_TRUE(w.host.log().Contains("BattleLog: no master record for Main_Summon"));
}

TEST(BattleLogTest, AnEntryIsAboutAPlayerACardOrASpecialAndIsMainBelow101) {
  struct Row {
    BattleLog log;
    bool player, card, special;
    BattleLogUIType ui;
  };
  // The ids decide what an entry is about, not its kind: a special id makes it a special, a card
  // id a card, and with both at 0 it is about the player. That is why a hand over without a card
  // counts as a player entry. The kind decides between Main and Sub.
  const std::vector<Row> rows = {
      {BattleLog(BattleLogType::Sub_ManaBuff, 10, 0, 0), true, false, false, BattleLogUIType::Sub},
      {BattleLog(BattleLogType::Main_Summon, 10, 60, 0), false, true, false, BattleLogUIType::Main},
      {BattleLog(BattleLogType::Main_UseSpecial, 10, 0, 7), false, false, true, BattleLogUIType::Main},
      {BattleLog(BattleLogType::Main_HandOver, 10, 0, 0), true, false, false, BattleLogUIType::Main},
      {BattleLog(BattleLogType::Sub_ParamBuff, 10, 60, 0), false, true, false, BattleLogUIType::Sub},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Korvet::Format("{0} card {1} special {2}", row.log.LogType, row.log.CardID, row.log.SpecialID));
    EXPECT_EQ(row.log.IsPlayer(), row.player);
    EXPECT_EQ(row.log.IsCard(), row.card);
    EXPECT_EQ(row.log.IsSpecial(), row.special);
    EXPECT_EQ(row.log.uiType(), row.ui);
    EXPECT_EQ(row.log.IsMainLog(), row.ui == BattleLogUIType::Main);
  }
  EXPECT_EQ(BattleLogTurn(true).uiType(), BattleLogUIType::Turn);
  EXPECT_EQ(BattleLogPlayer(1, 20, 20).uiType(), BattleLogUIType::Player);
}

TEST(BattleLogTest, ChangesAreShownSignedAndManaLossesByTheirAmount) {
  EXPECT_EQ(BattleLog::ParamChange(2), "+2");
  EXPECT_EQ(BattleLog::ParamChange(-1), "-1");
  EXPECT_EQ(BattleLog::ParamChange(0), "+0");
  EXPECT_EQ(BattleLog::ManaChange(1), "+1");
  EXPECT_EQ(BattleLog::ManaChange(-2), "-2");
  // Negating INT32_MIN overflows a 32-bit integer, so this value catches an amount worked out by a
  // plain sign change.
  EXPECT_EQ(BattleLog::ManaChange(INT32_MIN), "-2147483648");
}

TEST(BattleLogMessageTest, OneToThreeValuesFillTheTextOnceAndOtherCountsGiveTheBareText) {
  LogWorld w;
  struct Row {
    const char* name;
    BattleLog log;
    std::string text;
  };
  // The test texts hold three places, as in "Sub_Damage:{0}|{1}|{2}". One value fills {0} and
  // leaves the other two standing; four values are more than the places, so nothing is filled and
  // the text comes back bare.
  const std::vector<Row> rows = {
      {"one value", LogWorld::Entry(BattleLogType::Sub_Damage, 10, 60, 0, {"Golem"}), "Sub_Damage:Golem|{1}|{2}"},
      {"three values", LogWorld::Entry(BattleLogType::Sub_ParamBuff, 10, 60, 0, {"Golem", "+2", "-1"}),
       "Sub_ParamBuff:Golem|+2|-1"},
      {"no values", LogWorld::Entry(BattleLogType::Sub_DrawUnknown, 20, 0, 0), "Sub_DrawUnknown"},
      {"four values", LogWorld::Entry(BattleLogType::Sub_ParamBuff, 10, 60, 0, {"a", "b", "c", "d"}),
       "Sub_ParamBuff:{0}|{1}|{2}"},
      // A value is shown as it is, never read as a format.
      {"a value with braces", LogWorld::Entry(BattleLogType::Main_Summon, 10, 60, 0, {"{1}{{x"}),
       "Main_Summon:{1}{{x|{1}|{2}"},
      {"None has no text", LogWorld::Entry(BattleLogType::None, 10, 0, 0, {"x"}), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BattleLogMessage::Message(row.log), row.text);
  }
  EXPECT_TRUE(w.host.log().Contains("logType=Sub_ParamBuff"));
}

TEST(BattleLogMessageTest, TheTextsAreTakenOnceAndNamesAreEscapedForRichText) {
  LogWorld w;
  const BattleLog sly = LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogSly, 0, {"Sly<b>"});
  // A zero-width space (the bytes E2 80 8B) after "<" keeps the name from being read as a tag. The
  // literal is split before "b>" because b is a hex digit and would otherwise be taken into the
  // escape.
  EXPECT_EQ(BattleLogMessage::Message(sly, true), "Main_Summon:Sly<\xE2\x80\x8B" "b>|{1}|{2}");
  EXPECT_EQ(BattleLogMessage::Message(sly, false), "Main_Summon:Sly<b>|{1}|{2}");
  // A later change of the texts (another language) is not taken.
  w.texts->texts["BattleLog_Main_Summon"] = "Summoned {0}";
  // The old wording still comes back after the change above, so the text is served from what was
  // stored at first use and not looked up per message.
  EXPECT_EQ(BattleLogMessage::Message(sly), "Main_Summon:Sly<b>|{1}|{2}");
  EXPECT_EQ(BattleLogMessage::actionMessage().size(), 24u);
}

}  // namespace battle_log_test
}  // namespace Vantor::Tests
