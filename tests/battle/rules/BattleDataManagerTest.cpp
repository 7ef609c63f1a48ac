/*
 * Checks the client's mirror of the battle state and a few rule helpers beside it.
 * BattleDataManager keeps two sides and files incoming records by player id: the own id goes to
 * the player's side, any other id to the opponent's. The own id therefore has to be set before
 * records are filed. Most tests feed server records in and read the sides, lists or derived models
 * back. The rest cover the battle constants, the settings lookup and the attack rules, which need
 * no mirror.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MirrorWorld.h"
#include "battle/rules/BattleConstDefines.h"
#include "battle/rules/BattleServerUtility.h"
#include "battle/rules/BattleTypeSettingUtility.h"

namespace {

using namespace Vantor;
using namespace Vantor::Tests;

Player RoomMember(int32_t id, int32_t avatarId, std::string name = "someone") {
  Player p;
  p.PlayerId = id;
  p.AvatarId = avatarId;
  p.Name = std::move(name);
  return p;
}

PlayerBase Base(int32_t id, int32_t special = 0, bool active = false) {
  PlayerBase b;
  b.Id = id;
  b.Special = special;
  b.Active = active;
  return b;
}

// Mana and MaxMana are derived from hp so that the three numbers differ. Status(id, 20) gives 20,
// 21 and 22, and a mix-up of the fields would show in an expectation.
PlayerStatus Status(int32_t id, int32_t hp, bool ambush = false) {
  PlayerStatus s;
  s.PlayerId = id;
  s.Hp = hp;
  s.Mana = hp + 1;
  s.MaxMana = hp + 2;
  s.ExistAmbush = ambush;
  return s;
}

CardTypeNum TypeNum(int32_t id, std::vector<int32_t> nums) {
  CardTypeNum n;
  n.m_PlayerID = id;
  n.m_TypeNums = std::move(nums);
  return n;
}

using MirrorTest = MirrorWorld;

TEST_F(MirrorTest, EveryFilingOperationPutsTheOwnIdOnTheOwnSideAndAnyOtherOnTheOpponents) {
  struct Case {
    int32_t id;
    bool own;
  };
  // The third id stands for a player who is neither side; it must land with the opponent instead
  // of being dropped.
  for (const Case c : {Case{kOwnId, true}, Case{kOpponentId, false}, Case{kThirdId, false}}) {
    SCOPED_TRACE(c.id);
    // A fresh manager for each id keeps records of the previous case off the side that is expected
    // to be empty.
    BattleDataManager m;
    m.SetTPlayerId(kOwnId, false);
    m.SetRoomPlayer(RoomMember(c.id, 0));
    m.UpdatePlayerBase(Base(c.id, 7));
    m.UpdatePlayerStatus(Status(c.id, 15));
    CemeteryCardData dead{c.id, 5, 1};
    m.AddCemetery(dead);
    DeckCostData cost;
    cost.m_PlayerId = c.id;
    m.SetDeckCost(cost);
    m.SetDeckMainOrgCost(cost);

    // Picking the sides by reference lets one set of expectations serve all three ids: the chosen
    // side must hold the records and the other must stay untouched.
    const BattleData& side = c.own ? m.playerBattleData : m.opponentBattleData;
    const BattleData& other = c.own ? m.opponentBattleData : m.playerBattleData;
    EXPECT_EQ(side.roomPlayer().PlayerId, c.id);
    EXPECT_EQ(side.PlayerBase().Special, 7);
    EXPECT_EQ(side.GetHP(), 15);
    EXPECT_EQ(side.CemeteryNum(), 1);
    EXPECT_FALSE(other.hasRoomPlayer());
    EXPECT_EQ(other.PlayerBase().Special, 0);
    EXPECT_EQ(other.CemeteryNum(), 0);
    // The two deck cost records are optionals per side, so presence alone tells where they went.
    // One is checked on the own side and the other on the opponent's, which covers both setters.
    EXPECT_EQ(m.playerDeckCostData.has_value(), c.own);
    EXPECT_EQ(m.opponentDeckMainOrgCostData.has_value(), !c.own);
    EXPECT_EQ(&m.GetPlayerByID(c.id), &side);

    // The same record is enough to take the card out again; the side is found by its player id as
    // in AddCemetery.
    m.RemoveCemetery(dead);
    EXPECT_EQ(side.CemeteryNum(), 0);
  }
}

TEST_F(MirrorTest, UpdatePlayerActiveLeavesExactlyOneSideActive) {
  mirror.UpdatePlayerBase(Base(kOwnId));
  mirror.UpdatePlayerBase(Base(kOpponentId));
  struct Case {
    int32_t activeId;
    bool ownActive;
  };
  // The own id comes back at the end so that the switch from the opponent to the player is tested
  // too, not just the first activation.
  for (const Case c : {Case{kOwnId, true}, Case{kOpponentId, false}, Case{kThirdId, false}, Case{kOwnId, true}}) {
    SCOPED_TRACE(c.activeId);
    mirror.UpdatePlayerActive(c.activeId);
    EXPECT_EQ(mirror.IsPlayerActive(), c.ownActive);
    EXPECT_EQ(mirror.opponentBattleData.IsActive(), !c.ownActive);
    // Asking about an id that is not the own one answers for the opponent's side, even if that id
    // is in no record.
    EXPECT_EQ(mirror.IsPlayerActive(kThirdId), !c.ownActive);
    EXPECT_EQ(&mirror.GetActivePlayer(), c.ownActive ? &mirror.playerBattleData : &mirror.opponentBattleData);
  }
}

TEST_F(MirrorTest, RoomRecordsAnswerNoneUntilTheirSideCameAndTheRoomFilesEachMember) {
  // These getters return an empty optional until a record is filed, which differs from reading the
  // side directly.
  EXPECT_FALSE(mirror.GetRoomPlayer());
  EXPECT_FALSE(mirror.GetRoomOpponentPlayer());
  EXPECT_FALSE(mirror.IsMatchingCompleted());
  // A new side holds an empty record all the same.
  EXPECT_EQ(mirror.playerBattleData.roomPlayer().PlayerId, 0);

  Room room;
  room.RoomId = 42;
  // The empty entry in the array must be skipped. With just the opponent filed, matching is not
  // complete yet.
  room.Players = std::vector<std::optional<Player>>{RoomMember(kOpponentId, 5), std::nullopt};
  mirror.UpdateRoom(room);
  EXPECT_EQ(mirror.roomId(), 42);
  EXPECT_FALSE(mirror.GetRoomPlayer());
  ASSERT_TRUE(mirror.GetRoomOpponentPlayer());
  EXPECT_EQ(mirror.GetRoomOpponentPlayer()->AvatarId, 5);
  EXPECT_FALSE(mirror.IsMatchingCompleted());

  room.Players->push_back(RoomMember(kOwnId, 9));
  // The whole room is sent again with one more member. Both sides now have a record, which is what
  // completes the matching.
  mirror.UpdateRoom(room);
  ASSERT_TRUE(mirror.GetRoomPlayer());
  EXPECT_EQ(mirror.GetRoomPlayer()->AvatarId, 9);
  EXPECT_TRUE(mirror.IsMatchingCompleted());
}

TEST_F(MirrorTest, AvatarsComeFromMasterDataElseEachSidesFallback) {
  // Avatar 5 has a master row and 404 has none, so one call shows both the lookup and the
  // fallback.
  mirror.SetRoomPlayer(RoomMember(kOwnId, 5));
  mirror.SetRoomPlayer(RoomMember(kOpponentId, 404));
  // Avatars are resolved here from the room records, so those must be filed first. The null
  // controller is accepted and stays null.
  mirror.InitializeBattleData(nullptr);
  ASSERT_NE(mirror.playerBattleData.avatar(), nullptr);
  EXPECT_EQ(mirror.playerBattleData.avatar()->asset_id, 100500);
  const auto& opponent = *mirror.opponentBattleData.avatar();
  EXPECT_EQ(opponent.id, 1);
  EXPECT_EQ(opponent.asset_id, 100133);
  EXPECT_EQ(opponent.description, "FallBackOpponent");
  EXPECT_EQ(opponent.voice_id, 101042);
  EXPECT_EQ(opponent.name, "対戦相手");
  EXPECT_FALSE(mirror.controller());

  // The ids are swapped on a second manager because the two fallbacks differ: the player's has id
  // 0 and the opponent's id 1, with their own assets, voices and names.
  BattleDataManager swapped;
  swapped.SetTPlayerId(kOwnId, false);
  swapped.SetRoomPlayer(RoomMember(kOwnId, 404));
  swapped.SetRoomPlayer(RoomMember(kOpponentId, 5));
  swapped.InitializeBattleData(nullptr);
  const auto& own = *swapped.playerBattleData.avatar();
  EXPECT_EQ(own.id, 0);
  EXPECT_EQ(own.asset_id, 100140);
  EXPECT_EQ(own.description, "FallBackPlayer");
  EXPECT_EQ(own.voice_id, 101007);
  EXPECT_EQ(own.name, "あなた");
  EXPECT_EQ(swapped.opponentBattleData.avatar()->id, 5);
}

TEST_F(MirrorTest, BattleStartAppliesBasesThenStatusesAndNothingWithoutValues) {
  // Updated is unset in this message, so the call must leave the bases at their defaults.
  BattleMessageData empty;
  mirror.SetupBattleStart(empty);
  EXPECT_EQ(mirror.playerBattleData.PlayerBase().Id, 0);

  BattleMessageData start;
  start.Updated.emplace();
  // The own id appears twice, with Special 1 and then 3, and records are applied in array order.
  // The empty entry between them is skipped.
  start.Updated->Players = std::vector<std::optional<PlayerBase>>{Base(kOwnId, 1), Base(kOpponentId, 2),
                                                                  std::nullopt, Base(kOwnId, 3)};
  // Statuses come in the opposite order to the bases, so filing them by position instead of by id
  // would swap 18 and 20.
  start.Updated->PlayerStatues = std::vector<std::optional<PlayerStatus>>{Status(kOpponentId, 18), Status(kOwnId, 20)};
  mirror.SetupBattleStart(start);
  EXPECT_EQ(mirror.GetPlayerBase(false).Special, 3);  // the later record replaced the earlier
  // Here true asks for the opponent, as it does in GetPlayerID.
  EXPECT_EQ(mirror.GetPlayerBase(true).Special, 2);
  EXPECT_EQ(mirror.GetPlayerID(true), kOpponentId);
  EXPECT_EQ(mirror.playerBattleData.GetHP(), 20);
  EXPECT_EQ(mirror.opponentBattleData.GetHP(), 18);

  // The flag has the reverse meaning in this call: true builds the player's own parameters. Hp 20
  // brings mana 21 and maximum 22 from the Status helper.
  EXPECT_EQ(mirror.CreatePlayerParam(true), (PlayerParam{true, kOwnId, 20, 21, 22, 0, 0, 0, 0}));
  EXPECT_EQ(mirror.CreatePlayerParam(false), (PlayerParam{false, kOpponentId, 18, 19, 20, 0, 0, 0, 0}));
}

TEST_F(MirrorTest, ListUpdatesCopyTheArrayAndAnAbsentOneChangesNothing) {
  BattleRecordArray<HandCardData> hands = std::vector<std::optional<HandCardData>>{
      Hand(1, kOwnId, 1, 2, false, CardCanUse::Use), std::nullopt, Hand(2, kOpponentId, 2, 5)};
  // Three entries go in and two are kept, since the empty one is left out. The mirror holds
  // copies, so changing the source array afterwards must not reach the stored cost of 2.
  mirror.UpdateHandCardData(hands);
  (*hands)[0]->Cost = 99;
  ASSERT_EQ(mirror.handCardDataList.size(), 2u);
  EXPECT_EQ(mirror.FindHandCardDataByUID(1)->Cost, 2);
  // An absent array means that nothing was sent, not that the list is now empty, so both cards
  // stay.
  mirror.UpdateHandCardData(std::nullopt);
  EXPECT_EQ(mirror.handCardDataList.size(), 2u);
  // Usable means a card of that player whose state is CardCanUse::Use. The opponent's card was
  // built without that state.
  EXPECT_TRUE(mirror.HasUsableCard(kOwnId));
  EXPECT_FALSE(mirror.HasUsableCard(kOpponentId));
  EXPECT_FALSE(mirror.FindHandCardDataByUID(3));
  mirror.AddHandCardData(Hand(3, kOwnId, 1, 1));
  EXPECT_TRUE(mirror.FindHandCardDataByUID(3));

  mirror.UpdateCemeteryCardData(std::vector<std::optional<CemeteryCardData>>{CemeteryCardData{kOpponentId, 7, 2}});
  mirror.UpdateCemeteryCardData(std::nullopt);
  // The lookup needs player and uid to match, so uid 7 is not found under the own id.
  EXPECT_TRUE(mirror.FindCemeteryCardData(kOpponentId, 7));
  EXPECT_FALSE(mirror.FindCemeteryCardData(kOwnId, 7));

  EXPECT_FALSE(mirror.GetMinionAttackTarget(4));
  MinionAttackTarget target;
  target.Uid = 4;
  mirror.UpdateMinionAttackTarget(std::vector<std::optional<MinionAttackTarget>>{target});
  // The same rule holds for attack targets: an absent array keeps the target with Uid 4.
  mirror.UpdateMinionAttackTarget(std::nullopt);
  EXPECT_TRUE(mirror.GetMinionAttackTarget(4));
  EXPECT_FALSE(mirror.GetMinionAttackTarget(5));
}

TEST_F(MirrorTest, CardTypeCountsAreZeroUntilBothSidesCameThenReadChecked) {
  // One side's counts are not shown alone; the model stays at zero until the other side's record
  // has arrived.
  mirror.SetCardTypeNum(TypeNum(kOwnId, {20, 8, 2}));
  const DeckCardTypeNumModel before = mirror.GetCardTypeNumModel(kOwnId);
  EXPECT_EQ(before.minionNum + before.spellNum + before.relicNum, 0);

  // This array has one number instead of three. The first is read as 25 minions, and the places
  // past its end count as 0 instead of being read out of bounds.
  mirror.SetCardTypeNum(TypeNum(kOpponentId, {25}));
  const DeckCardTypeNumModel own = mirror.GetCardTypeNumModel(kOwnId);
  EXPECT_EQ(own.minionNum, 20);
  EXPECT_EQ(own.spellNum, 8);
  EXPECT_EQ(own.relicNum, 2);
  // An id that is not the own one reads the opponent's counts.
  const DeckCardTypeNumModel opponent = mirror.GetCardTypeNumModel(kThirdId);
  EXPECT_EQ(opponent.minionNum, 25);
  EXPECT_EQ(opponent.spellNum, 0);
}

TEST_F(MirrorTest, FlagsSkillCountsCemeteriesAndSecrets) {
  mirror.flag.AddFlag(BattleDataManager::Flag::HasBattleEndMessage);
  // OneTimeFlag clears the flag as it reads it, so the second call answers false.
  EXPECT_TRUE(mirror.flag.OneTimeFlag(BattleDataManager::Flag::HasBattleEndMessage));
  EXPECT_FALSE(mirror.flag.OneTimeFlag(BattleDataManager::Flag::HasBattleEndMessage));

  EXPECT_EQ(mirror.GetSkillUseCount(100, false), 0);
  // Counts are kept per skill id and per value of the bool, so two uses with false and one with
  // true stay apart. A skill that was never counted reads 0.
  mirror.IncSkillUseCount(100, false);
  mirror.IncSkillUseCount(100, false);
  mirror.IncSkillUseCount(100, true);
  EXPECT_EQ(mirror.GetSkillUseCount(100, false), 2);
  EXPECT_EQ(mirror.GetSkillUseCount(100, true), 1);
  EXPECT_EQ(mirror.GetSkillUseCount(101, true), 0);

  mirror.AddCemetery(CemeteryCardData{kOpponentId, 8, 2});
  EXPECT_EQ(mirror.FindCemeteryCardDataByUID(8)->PlayerId, kOpponentId);
  // Uid 8 now lies in both cemeteries, and the search by uid alone answers with the own side's
  // card.
  mirror.AddCemetery(CemeteryCardData{kOwnId, 8, 1});
  EXPECT_EQ(mirror.FindCemeteryCardDataByUID(8)->PlayerId, kOwnId);
  EXPECT_FALSE(mirror.FindCemeteryCardDataByUID(9));

  EXPECT_EQ(mirror.playerBattleData.SecretNum(), 0);
  mirror.UpdatePlayerStatus(Status(kOwnId, 20, true));
  // SecretNum comes from the ExistAmbush flag of the status, so it goes from 0 to 1 and is no real
  // count of cards.
  EXPECT_EQ(mirror.playerBattleData.SecretNum(), 1);

  mirror.SetWinPlayer(kOpponentId);
  EXPECT_FALSE(mirror.IsPlayerWin());
  mirror.winnerPlayerID = kOwnId;
  EXPECT_TRUE(mirror.IsPlayerWin());
}

TEST_F(MirrorTest, BackgroundIdReadsADecimalTruncatedElseWarnsAndFallsBack) {
  struct Case {
    std::optional<std::string> resourceId;
    int32_t expected;
    size_t warnings;
  };
  // Text that is not wholly a number falls back to 101, so 12abc is not read as 12, and 1e99 does
  // so because it does not fit an int32_t. A fraction is cut, not rounded: 7.9 gives 7. The
  // warning count is what separates a genuine 101 from the fallback.
  const Case cases[] = {{"101", 101, 0}, {"7.9", 7, 0}, {"bg", 101, 1},     {"", 101, 1},
                        {"12abc", 101, 1}, {std::nullopt, 101, 1}, {"1e99", 101, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resourceId.value_or("(none)"));
    auto resource = std::make_shared<MasterData::MBattleResource>();
    resource->resource_id = c.resourceId;
    resource->bgm = "bgm_battle_01";
    mirror.battleResource = resource;
    eng::testing::LogCapture log;
    EXPECT_EQ(mirror.GetBackgroundId(), c.expected);
    EXPECT_EQ(log.Count("", eng::LogType::Warning), c.warnings);
    EXPECT_EQ(mirror.GetBgm(), "bgm_battle_01");
  }
  mirror.battleResource = MasterDataManager::MasterDataSet()->GetBattleResource(1);
  EXPECT_EQ(mirror.GetBackgroundId(), 7);
}

TEST_F(MirrorTest, FindAllSkillKeepsSlotOrderAndLeavesOutSkillsMasterDataLacks) {
  eng::testing::LogCapture log;
  // Card 2 also names skill 999, which has no master row. It is logged as an error and left out,
  // so no null pointer ends up in the list.
  const auto skills = mirror.FindAllSkill(*MasterDataManager::MasterDataSet()->GetCard(2));
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills[0]->id, 100);
  EXPECT_EQ(skills[1]->id, 102);
  EXPECT_TRUE(log.Contains("999", eng::LogType::Error));
}

TEST_F(MirrorTest, TheSideLogLeavesOutThePlayersName) {
  mirror.SetRoomPlayer(RoomMember(kOwnId, 5, "Ayaka Tanaka"));
  mirror.UpdatePlayerStatus(Status(kOwnId, 17));
  eng::testing::LogCapture log;
  mirror.playerBattleData.Log();
  // The heading and the hp of 17 prove that the log was really written; without them the missing
  // name would prove nothing.
  EXPECT_TRUE(log.Contains("  == BattleData Log =="));
  EXPECT_TRUE(log.Contains("17"));
  EXPECT_FALSE(log.Contains("Ayaka"));
  EXPECT_EQ(mirror.playerBattleData.GetPlayerName(), "Ayaka Tanaka");
}

TEST_F(MirrorTest, CostGaugeBucketsTheSidesCurves) {
  DeckCostData all;
  // Costs are grouped at the ends: 0 joins 1, giving 2 + 3 = 5, and 9 joins 7, giving 1 + 2 = 3.
  // Cost 3 is listed twice and ends at 6, not at the sum of 10.
  all.m_PlayerId = kOpponentId;
  all.m_SetList = std::vector<std::optional<DeckCostSet>>{DeckCostSet{0, 2}, DeckCostSet{1, 3}, DeckCostSet{3, 4},
                                                          DeckCostSet{3, 6}, DeckCostSet{7, 1}, DeckCostSet{9, 2}};
  mirror.SetDeckCost(all);
  const auto opponent = mirror.CreateDeckDetailCostGaugeModel(true);
  EXPECT_EQ(opponent.allCostGraf, (std::map<int32_t, int32_t>{{1, 5}, {3, 6}, {7, 3}}));
  // SetDeckCost fills the curve of all cards; the main deck's curve stays empty here.
  EXPECT_TRUE(opponent.mainCostGraf.empty());
  EXPECT_TRUE(mirror.CreateDeckDetailCostGaugeModel(false).allCostGraf.empty());
}

TEST(BattleConstDefinesTest, ConstantsColoursAndSettingsRows) {
  EXPECT_EQ(BattleConstDefines::matchingTimeOut, 30.0f);
  EXPECT_EQ(BattleConstDefines::playerSetupTimeOut, 20.0f);
  EXPECT_EQ(BattleConstDefines::ParameterMax, 99);
  EXPECT_EQ(std::string(BattleConstDefines::SE::manaUp), "mana");
  const auto gold = BattleConstDefines::Get(BattleConstDefines::BattleRewardColor::Gold);
  EXPECT_EQ((std::vector<int>{gold.r, gold.g, gold.b, gold.a}), (std::vector<int>{255, 217, 77, 255}));
  const auto green = BattleConstDefines::Get(BattleConstDefines::BattleRewardColor::Green);
  EXPECT_EQ((std::vector<int>{green.r, green.g, green.b, green.a}), (std::vector<int>{166, 255, 0, 255}));
  EXPECT_EQ(static_cast<int>(BattleConstDefines::BattleRewardGrade::Gold), 3);

  using BT = BattleConstDefines::BattleType;
  EXPECT_TRUE(BattleConstDefines::IsStory(BT::EventStory));
  EXPECT_FALSE(BattleConstDefines::IsStory(BT::Rank));
  // A replay has no place to select a deck, so it maps to UNKNOWN.
  EXPECT_EQ(BattleConstDefines::ToSelectPlace(BT::Replay), ConstDefines::DeckSelectPlace::UNKNOWN);
  EXPECT_EQ(BattleConstDefines::ToChangeScreenEffectType(BT::Room), ScreenEffectType::TransitionBattleRoom);

  eng::testing::Host host;
  eng::testing::LogCapture log;
  const BattleTypeSetting& tutorial = BattleTypeSettingUtility::GetSetting(BT::Tutorial);
  EXPECT_EQ(tutorial.type, BT::Unknown);
  // Comparing addresses shows that a type without a row and a number outside the enum both get the
  // one shared fallback setting. Each lookup logs its own error, hence the count of two.
  EXPECT_EQ(&BattleTypeSettingUtility::GetSetting(static_cast<BT>(42)), &tutorial);
  EXPECT_TRUE(log.Contains("NotFount:Tutorial", eng::LogType::Error));
  EXPECT_EQ(log.Count("NotFount:", eng::LogType::Error), 2u);
}

TEST(BattleServerUtilityTest, AttackRulesByActionStateAndSide) {
  // The rules compare PlayerID of attacker and target to tell friend from enemy, so the units need
  // little more than that field.
  FieldObject attacker;
  attacker.PlayerID = kOwnId;
  FieldObject enemy;
  enemy.PlayerID = kOpponentId;
  FieldObject friendUnit;
  friendUnit.PlayerID = kOwnId;
  const BattlePlayerData enemyPlayer(Base(kOpponentId), Status(kOpponentId, 20));
  const BattlePlayerData ownPlayer(Base(kOwnId), Status(kOwnId, 20));
  struct Case {
    FieldObjAction action;
    bool unit, player;
  };
  // A freshly summoned unit may attack units but not the player, one that has finished its action
  // may attack neither, and one with CanAttack may attack both.
  for (const Case c : {Case{FieldObjAction::IsSummon, true, false}, Case{FieldObjAction::IsActionEnd, false, false},
                       Case{FieldObjAction::CanAttack, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.action));
    attacker.CanAttack = static_cast<int32_t>(c.action);
    EXPECT_EQ(BattleServerUtility::IsAttackableTarget(attacker, enemy, std::nullopt), c.unit);
    EXPECT_EQ(BattleServerUtility::IsAttackableTarget(attacker, std::nullopt, enemyPlayer), c.player);
    // A target on the attacker's own side is refused in all three states, and so is a call without
    // any target.
    EXPECT_FALSE(BattleServerUtility::IsAttackableTarget(attacker, friendUnit, std::nullopt));
    EXPECT_FALSE(BattleServerUtility::IsAttackableTarget(attacker, std::nullopt, ownPlayer));
    EXPECT_FALSE(BattleServerUtility::IsAttackableTarget(attacker, std::nullopt, std::nullopt));
  }
}

}  // namespace
