/*
 * Checks how an Interpreter turns battle commands into DirectionPlayerData, and how the proxies in
 * that data queue records for playback. A test puts units or avatars on a fixture board, builds a
 * command from JSON, passes it to CreateData() and reads which proxies came out and whom they
 * target. Playing a proxy, or calling CollectTrash() for what was left unplayed, appends to the
 * interpreter's command list, which the tests then inspect. The units must be on the board before
 * CreateData() runs, because targets are looked up by uid while the data is built. The second
 * fixture adds card and skill master data for the builders that read names, rarity or card type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/T.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/FieldObjectProxy.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldReric.h"
#include "battle/rules/SkillType.h"
#include "battle/rules/UnitWorld.h"
#include "battle/screen/RericTile.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor::Tests {
namespace {

using Records = SkillEffectMap::List;

// Wraps the JSON as resultData, the form from which the battle commands below are constructed.
ActionCommand Result(nlohmann::json json) {
  ActionCommand command;
  command.resultData = std::move(json);
  return command;
}

// The result list "r" is empty, so the command starts without effects and a test adds just the
// ones it needs through effects.GetOrAdd().
SkillCommand Skill(int32_t objectUId, int32_t skillId) {
  return SkillCommand(Result({{"s", skillId}, {"c", 0}, {"cu", 0}, {"ou", objectUId}, {"p", 10}, {"x", 0}, {"y", 0},
                              {"r", nlohmann::json::array()}}));
}

class DirectionPlayerDataTest : public UnitWorldTest {
 protected:
  // The base set-up has to come first: the interpreter only borrows the registry and the data
  // store, so both must exist before their pointers are taken.
  void SetUp() override {
    UnitWorldTest::SetUp();
    in.fieldObjectManager = registry.get();
    in.dataManager = &data;
  }

  // Counts one record type instead of the whole list, so a test can play several kinds of proxy on
  // the same interpreter.
  int32_t QueuedOf(CommandType type) const {
    int32_t n = 0;
    for (const auto& c : in.commands) n += c->type() == type ? 1 : 0;
    return n;
  }

  Interpreter in;
};

// Uid 77 is on no board, so each pair of records holds one missing and one present unit. A missing
// unit's damage is dropped, while its destroy is kept without a target.
TEST_F(DirectionPlayerDataTest, SkillEffectsFollowTheTableOnAFixtureBoard) {
  FieldPermanent* a = Summon(1, 1, 3);
  FieldPermanent* b = Summon(2, 3, 3);
  ASSERT_TRUE(a && b);
  SkillCommand skill = Skill(1, 0);
  skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Damage)) =
      Records{std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 77, 3, false),
              std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 2, 3, false)};
  skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Destroy)) =
      Records{std::make_shared<DestroySkillCommand>(77), std::make_shared<DestroySkillCommand>(2)};
  // Key 9999 is added before 60, and its record is also expected first in otherCommands, so
  // sorting the keys by number would fail the checks below.
  skill.effects.GetOrAdd(9999) = Records{std::make_shared<FailedSkillCommand>()};
  skill.effects.GetOrAdd(60) = Records{std::make_shared<FailedSkillCommand>()};
  std::unique_ptr<DirectionPlayerData> d;
  ASSERT_NO_THROW(d = in.CreateData(skill));
  ASSERT_EQ(d->damages.size(), 1u);  // the unit that left gets no damage proxy
  EXPECT_EQ(d->damages[0]->target(), b);
  ASSERT_EQ(d->skillEffects.size(), 1u);
  EXPECT_EQ(d->skillEffects[0].first, static_cast<int32_t>(SkillType::Destroy));
  ASSERT_EQ(d->skillEffects[0].second.size(), 1u);
  EXPECT_EQ(d->skillEffects[0].second[0]->target(), b);
  // The missing unit's destroy, the failed record and the unknown key go to the target-less effects.
  ASSERT_EQ(d->otherCommands.size(), 3u);
  EXPECT_EQ(d->otherCommands[1]->skillEffectCommand, skill.effects.Find(9999)->front());
  EXPECT_EQ(d->otherCommands[2]->skillEffectCommand, skill.effects.Find(60)->front());
  ASSERT_TRUE(d->invoker);
  EXPECT_EQ(d->invoker->target(), a);
  ASSERT_TRUE(d->spell);
  // The invoker comes first, and b appears once although it is both damaged and destroyed.
  EXPECT_EQ(d->GetTargets(), (std::vector<IFieldObject*>{a, b}));
}

// Positions add up over the records, while a later record replaces the pairs of an earlier one.
// Two alliances with one and two positions give three; a pinch with one unit followed by a swap
// with two gives two pairs, not three.
TEST_F(DirectionPlayerDataTest, PositionsAndPairsKeepTheLaterEntries) {
  Summon(1, 1, 3);
  FieldPermanent* b = Summon(2, 3, 3);
  FieldPermanent* c = Summon(3, 2, 4);
  auto alliance = [](std::vector<eng::Vector3> positions) {
    auto r = std::make_shared<AllianceSkillCommand>(nlohmann::json{{"t", 1}, {"p", nlohmann::json::array()}});
    r->positions = std::move(positions);
    return r;
  };
  SkillCommand skill = Skill(1, 0);
  skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Alliance)) =
      Records{alliance({{1, 1, 0}}), alliance({{2, 2, 0}, {3, 3, 0}})};
  auto pinch = std::make_shared<PinchSkillCommand>(nlohmann::json{{"t", 2}, {"p", 0}, {"i", 0}});
  // The uids are written straight into the records here and in the swap, so the pairs do not hinge
  // on how the constructors read the JSON.
  pinch->uid = 2;
  skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Pinch)) = Records{pinch};
  auto swap = std::make_shared<SwapPositionCommand>(nlohmann::json{{"u1", 3}, {"x1", 0}, {"y1", 0}, {"u2", 2}, {"x2", 0}, {"y2", 0}});
  swap->targets[0].uid = 3;
  swap->targets[1].uid = 2;
  skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::SwapPosition)) = Records{swap};
  auto d = in.CreateData(skill);
  ASSERT_EQ(d->targetPositions.size(), 3u);
  EXPECT_EQ(d->targetPositions[0].x, 1.0f);
  EXPECT_EQ(d->targetPositions[2].y, 3.0f);
  ASSERT_EQ(d->pairs.size(), 2u);
  // The order is that of the swap's own targets, 3 and then 2, and not that of the uids.
  EXPECT_EQ(d->pairs[0]->target(), c);
  EXPECT_EQ(d->pairs[1]->target(), b);
  ASSERT_EQ(d->otherCommands.size(), 1u);
}

// A killed unit still serves as invoker as long as the mortuary has not been emptied. Building the
// data also counts the skill use, but only when the invoker was found: uid 42 matches nothing, so
// the count stays at 1.
TEST_F(DirectionPlayerDataTest, InvokerFromTheMortuaryIsCountedOnceAndAMissingOneNever) {
  FieldPermanent* a = Summon(1, 1, 3);
  Appear();
  a->KillInGame();
  SkillCommand skill = Skill(1, 500);
  auto d = in.CreateData(skill);
  ASSERT_TRUE(d->invoker);
  EXPECT_EQ(d->invoker->target(), a);
  EXPECT_EQ(data.GetSkillUseCount(500, false), 1);
  skill.objectUId = 42;
  auto missing = in.CreateData(skill);
  EXPECT_FALSE(missing->invoker);
  EXPECT_EQ(data.GetSkillUseCount(500, false), 1);
}

TEST_F(DirectionPlayerDataTest, AttackSkipsAMissingDefenderAndFocusListsEachUnitOnce) {
  FieldPermanent* a = Summon(1, 1, 3);
  FieldPermanent* b = Summon(2, 3, 3);
  AttackCommand attack(Result({{"r", nlohmann::json::array()}, {"d", nlohmann::json::array()}}));
  // One result from unit 1 to unit 2; the copy below differs only in its defender, uid 9, which
  // does not exist. Two results therefore yield a single attack.
  DamageResult hit{nlohmann::json{{"f", 1}, {"t", 2}, {"d", 2}}};
  hit.fromUId = 1;
  hit.toUId = 2;
  DamageResult gone = hit;
  gone.toUId = 9;
  attack.results = {hit, gone};
  attack.destructedUIds = {2};
  auto d = in.CreateData(attack);
  ASSERT_EQ(d->attacks.size(), 1u);
  // Set because the defender's uid 2 is listed in destructedUIds.
  EXPECT_TRUE(d->attacks[0]->isDestroy);
  ASSERT_EQ(d->attackedMinions.size(), 1u);
  d->invoker = std::make_unique<FieldObjectProxy>(&in, b);  // an invoker that is also attacked
  // As invoker b moves to the front, and its second role as attacked minion does not list it
  // again; the attacker a follows.
  EXPECT_EQ(d->GetTargets(), (std::vector<IFieldObject*>{b, a}));
}

TEST_F(DirectionPlayerDataTest, DestructHasNoAvatarsNoFocusAndIsNeverCollected) {
  Summon(1, 1, 3);
  DestructCommand destruct(Result({{"u", 1}}));
  auto d = in.CreateData(destruct);
  EXPECT_FALSE(d->playerAvatar);
  EXPECT_FALSE(d->opponentAvatar);
  ASSERT_EQ(d->destroys.size(), 1u);
  // The command carries just a uid, so the builder supplies a Destroy effect record for the proxy
  // itself.
  EXPECT_EQ(d->destroys[0]->skillEffectCommand->type(), SkillType::Destroy);
  EXPECT_TRUE(d->GetTargets().empty());
  EXPECT_FALSE(d->HasTrash());
  // With no trash reported, collecting must leave the queue empty; an unplayed destroy is not made
  // up for the way an unplayed move is.
  d->CollectTrash();
  EXPECT_TRUE(in.commands.empty());
}

TEST_F(DirectionPlayerDataTest, CollectTrashPlaysAnUnplayedMoveOnce) {
  Summon(1, 1, 3);
  MoveCommand move(Result({{"u", 1}, {"x", 2}, {"y", 4}}));
  auto d = in.CreateData(move);
  ASSERT_TRUE(d->HasTrash());
  // The delay is set after the data was built, which shows that the record takes the interpreter's
  // delay when it is queued and not when its proxy is created.
  in.delay = 0.5f;
  d->CollectTrash();
  EXPECT_FALSE(d->HasTrash());
  // The second call finds the move already played, so the queue still holds one record.
  d->CollectTrash();
  ASSERT_EQ(in.commands.size(), 1u);
  const auto& record = static_cast<const DirectionCommand::Move&>(*in.commands[0]);
  EXPECT_EQ(record.x, 2);
  EXPECT_EQ(record.y, 4);
  // Fly comes from the collecting step, since a new Move record starts out as MoveType::Move.
  EXPECT_EQ(record.moveType, MoveType::Fly);
  EXPECT_FLOAT_EQ(record.delay, 0.5f);
}

// Real damage is played once per proxy, so two calls queue one record, whereas fake damage is
// queued on each call and gives two.
TEST_F(DirectionPlayerDataTest, PlayOnceQueuesOneRecordAndResumeDropsItButCountsAsPlayed) {
  FieldPermanent* a = Summon(1, 1, 3);
  FieldDamageProxy damage(&in, a, std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 1, 2, false));
  damage.DoDamage();
  damage.DoDamage();
  EXPECT_EQ(QueuedOf(CommandType::Damage), 1);
  damage.DoFakeDamage();
  damage.DoFakeDamage();
  EXPECT_EQ(QueuedOf(CommandType::FakeDamage), 2);
  // While this flag is set, DoHeal() queues nothing but still marks the proxy as done, so a later
  // pass does not take it for unplayed.
  in.flag.AddFlag(Interpreter::Flag::ResumeCounter);
  FieldHealProxy heal(&in, a, nullptr);
  heal.DoHeal();
  EXPECT_TRUE(heal.IsDone());
  EXPECT_EQ(QueuedOf(CommandType::Heal), 0);
}

// Matching is case-sensitive: "Ready" gives Idle, while "ready" and the unknown "Retreat" fall
// back to Summon. An unknown animation name falls back to Idling.
TEST_F(DirectionPlayerDataTest, VoiceAndAnimationNamesAreExact) {
  FieldPermanent* a = Summon(1, 1, 3);
  FieldObjectProxy proxy(&in, a);
  for (const char* name : {"Ready", "ready", "Retreat"}) proxy.PlayVoice(name);
  // An empty list of names queues nothing, which is why three records are expected and not four.
  proxy.PlayRandomVoice({});
  ASSERT_EQ(in.commands.size(), 3u);
  auto voice = [&](size_t i) { return static_cast<const DirectionCommand::MinionVoice&>(*in.commands[i]).voiceType; };
  EXPECT_EQ(voice(0), ActorVoiceType::Idle);
  EXPECT_EQ(voice(1), ActorVoiceType::Summon);
  EXPECT_EQ(voice(2), ActorVoiceType::Summon);
  EXPECT_EQ(FieldObjectProxy::ToActorAnimeType("Positive"), ActorAnimeType::Positive);
  EXPECT_EQ(FieldObjectProxy::ToActorAnimeType("Special"), ActorAnimeType::Idling);
}

TEST_F(DirectionPlayerDataTest, ReadingsOfAvatarsNeutralCardsAndMissingTargets) {
  auto card = MasterCard(5, "Neutral");
  card->org = 9;
  FakeFieldObject avatar(FieldType::Player, false, kOwnId, card);
  FieldObjectProxy overAvatar(&in, &avatar);
  EXPECT_EQ(overAvatar.GetAttackEffectId(), 10001);
  EXPECT_FALSE(overAvatar.HasOrg());
  EXPECT_EQ(overAvatar.GetDirX(), 1);
  // An avatar is not turned by this call; it only has to pass without harm.
  overAvatar.SetDirX(0);
  EXPECT_TRUE(overAvatar.IsAvatar());
  FieldObjectProxy none(&in, nullptr);
  EXPECT_EQ(none.GetPlayerId(), -1);
  // The fallback rarity is 1, yet the next check is false, so the rarity alone does not tell
  // whether a target exists.
  EXPECT_EQ(none.GetRare(), 1);
  EXPECT_FALSE(none.IsCommonOrUncommon());
  EXPECT_FALSE(none.IsRelic());
  EXPECT_EQ(none.GetTilePosition().x, 0.0f);
  FieldOtherEffectProxy cantrip(&in, std::make_shared<FailedSkillCommand>());
  EXPECT_EQ(cantrip.GetPlayerId(), -1);
  // The side follows from the player id handed in; no avatar has been created for the proxy to
  // read it from.
  FieldSpellProxy spell(&in, kOpponentId, 0, 2, 2);
  EXPECT_TRUE(spell.IsOpponent());
  EXPECT_FALSE(spell.IsAvatar());
}

// A proxy must not hold on to a unit that dies during the run: its target turns null and the
// player id falls back to -1.
TEST_F(DirectionPlayerDataTest, AUnitGoneMidRunReadsAsNoTarget) {
  FieldPermanent* a = Summon(1, 1, 3);
  FieldObjectProxy proxy(&in, a);
  ASSERT_EQ(proxy.target(), a);
  Appear();
  a->KillInGame();
  // Killing alone leaves the unit reachable, so the mortuary is emptied and some time runs before
  // the proxy is read again.
  registry->KillMortuary();
  world.w.host.Seconds(0.1);
  EXPECT_EQ(proxy.target(), nullptr);
  EXPECT_EQ(proxy.GetPlayerId(), -1);
}

// A stand-in with an actor that records how it is turned.
class TurningFieldObject : public FakeFieldObject {
 public:
  using FakeFieldObject::FakeFieldObject;
  // True for all field types, so an empty list of turns can only come from the check of the type
  // and not from a lacking actor.
  bool HasActor() const override { return true; }
  void SetDir(ActorDirection dir) override { turns.push_back(dir); }
  std::vector<ActorDirection> turns;
};

// Only the sign counts: 1 faces right and reads back as 1, while 0 and -3 both face left and read
// back as -1.
TEST_F(DirectionPlayerDataTest, SetDirXTurnsOnlyAMinionWithAnActor) {
  FieldPermanent* a = Summon(1, 1, 3);
  Appear();
  FieldObjectProxy minion(&in, a);
  ASSERT_TRUE(minion.HasActor());
  minion.SetDirX(0);
  EXPECT_EQ(minion.GetDirX(), -1);
  minion.SetDirX(1);
  EXPECT_EQ(minion.GetDirX(), 1);
  minion.SetDirX(-3);
  EXPECT_EQ(minion.GetDirX(), -1);
  struct Case {
    FieldType type;
    std::vector<ActorDirection> turns;
  };
  // The same call is made on three kinds of object, and only the minion records a turn.
  for (const Case& c : {Case{FieldType::Minion, {ActorDirection::Left}}, Case{FieldType::Player, {}},
                        Case{FieldType::Relic, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TurningFieldObject object(c.type, false, kOwnId);
    FieldObjectProxy proxy(&in, &object);
    proxy.SetDirX(0);
    EXPECT_EQ(object.turns, c.turns);
  }
  EXPECT_TRUE(in.commands.empty());  // turning queues no record
}

// The cantrip's JSON names the same player under "p", but its proxy still answers -1, so the
// player is taken by record type and not from whatever the JSON holds.
TEST_F(DirectionPlayerDataTest, OnlyADrawRecordGivesATargetlessEffectItsPlayer) {
  const nlohmann::json drawn = {{"p", kOpponentId}, {"u", 3}, {"s", 0}, {"f", 0}};
  struct Case {
    const char* name;
    std::shared_ptr<ISkillEffectCommand> record;
    int32_t playerId;
  };
  const Case cases[] = {
      {"draw", std::make_shared<DrawSkillCommand>(drawn), kOpponentId},
      {"duplicated hand card", std::make_shared<DuplicateHandSkillCommand>(drawn), kOpponentId},
      {"cantrip", std::make_shared<CantripSkillCommand>(nlohmann::json{{"p", kOpponentId}, {"u", 3}, {"s", 0}}), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldOtherEffectProxy proxy(&in, c.record);
    EXPECT_EQ(proxy.GetPlayerId(), c.playerId);
  }
}

// The builders of the other command kinds, with both avatars and a master set of one relic, one minion card
// and one skill.
class DirectionBuildersTest : public DirectionPlayerDataTest {
 protected:
  static constexpr int32_t kRelicCard = 301;
  static constexpr int32_t kMinionCard = 302;
  static constexpr int32_t kSkill = 500;

  // The rows are shaped for the readings tested below: card_type 3 makes IsRelic() true, rare 2
  // counts as common or uncommon and rare 4 as legend.
  void SetUp() override {
    DirectionPlayerDataTest::SetUp();
    MasterDataManager::Create();
    auto set = std::make_shared<MasterData::MasterDataSet>();
    auto relic = MasterCard(kRelicCard, "Relic");
    relic->card_type = 3;
    relic->rare = 2;
    auto minion = MasterCard(kMinionCard, "Knight");
    minion->rare = 4;
    set->m_card_list = MasterData::MasterRows<MasterData::MCard>{relic, minion};
    auto skill = std::make_shared<MasterData::MCardSkill>();
    skill->id = kSkill;
    skill->name = "Bolt";
    set->m_card_skill_list = MasterData::MasterRows<MasterData::MCardSkill>{skill};
    MasterDataManager::SetMasterDataSet(set);
  }

  // The master set is held by the manager and not by the fixture, so it is cleared here to keep
  // these cards out of later tests.
  void TearDown() override {
    MasterDataManager::SetMasterDataSet(nullptr);
    DirectionPlayerDataTest::TearDown();
  }

  // Kept out of SetUp() because some tests first build data while no avatar exists and check what
  // is left empty.
  void Avatars() {
    own = registry->CreateAvatar(kOwnId);
    opponent = registry->CreateAvatar(kOpponentId);
    opponent->SetOpponent(true);
  }

  // Only the uid, card, player and tile vary; the fixed values make a unit that reads as power 2
  // and toughness 3.
  static SummonCommand SummonOf(int32_t uid, int32_t cardId, int32_t playerId, int32_t x, int32_t y) {
    const nlohmann::json unit = {{"u", uid}, {"c", 0},  {"r", cardId},   {"o", 2},     {"v", 1},
                                 {"l", 3},   {"m", 3},  {"t", 1},        {"x", x},     {"y", y},
                                 {"p", playerId}, {"a", 0}, {"n", false}, {"s", nlohmann::json::array()}};
    return SummonCommand(Result({{"o", unit}, {"c", 1}, {"t", 0}}));
  }

  static eng::Vector3 At(RericTile* slot) { return slot->transform().position(); }

  FieldAvatar* own = nullptr;
  FieldAvatar* opponent = nullptr;
};

// The record says tile (2, 4), but a relic ignores it and stands on a relic slot. The position is
// followed through three stages: before the relic exists, after it is created, and after it
// changes sides.
TEST_F(DirectionBuildersTest, ARelicSummonStandsOnTheFreeSlotUntilItsSummonHasRunThenOnItsOwn) {
  Avatars();
  auto d = in.CreateData(SummonOf(1, kRelicCard, kOwnId, 2, 4));
  EXPECT_EQ(d->cardId, kRelicCard);
  ASSERT_TRUE(d->invoker);
  EXPECT_EQ(d->invoker->target(), own);
  EXPECT_EQ(d->playerAvatar->target(), own);
  EXPECT_EQ(d->opponentAvatar->target(), opponent);
  ASSERT_TRUE(d->summon);
  FieldSummonProxy& summon = *d->summon;
  EXPECT_TRUE(summon.IsRelic());
  EXPECT_FALSE(summon.IsOpponent());
  EXPECT_TRUE(summon.IsCommonOrUncommon());
  RericTile* slot = world.field->FindRericTile(false);
  ASSERT_NE(slot, nullptr);
  // The unit is not on the board yet, so the position falls back to the side's free slot and the
  // card data has to answer IsRelic().
  EXPECT_EQ(summon.target(), nullptr);
  EXPECT_EQ(summon.GetGroundPosition(), At(slot));
  EXPECT_TRUE(d->GetTargets() == std::vector<IFieldObject*>{own});
  summon.DoSummon();
  // Both ways of summoning share one played state, so the second call adds no record.
  summon.DoSummonWithAnimation("Attack");
  EXPECT_EQ(QueuedOf(CommandType::Summon), 1);
  EXPECT_FALSE(d->HasTrash());
  // What the summon record does: the relic takes its side's free slot, so the next free slot is another.
  auto request = Request(1, 2, 4, SummonFrom::Hand, 3);
  request.rericTile = slot;
  FieldPermanent* relic = registry->Create(request);
  ASSERT_NE(relic, nullptr);
  RericTile* next = world.field->FindRericTile(false);
  ASSERT_TRUE(next && At(next) != At(slot));
  EXPECT_EQ(summon.target(), relic);
  // The free slot is now another one, so this holds only if the proxy has switched to the slot of
  // the relic itself.
  EXPECT_EQ(summon.GetGroundPosition(), At(slot));
  EXPECT_EQ(summon.GetPosition(), At(slot));
  Appear();
  // Changing the controller moves the relic to another slot, and the proxy has to report the new
  // place instead of a remembered one.
  registry->ChangeControllObject(1, kOwnId, kOpponentId);
  RericTile* taken = static_cast<FieldReric*>(relic)->param().rericTile;
  ASSERT_TRUE(taken && At(taken) != At(slot));
  EXPECT_EQ(summon.GetGroundPosition(), At(taken));
}

// Power, toughness, rarity and side can be read although the unit was never created, because they
// come from the summon record and its card.
TEST_F(DirectionBuildersTest, AUnitSummonStandsOnItsRecordsTileAndReadsItsCard) {
  auto d = in.CreateData(SummonOf(2, kMinionCard, kOpponentId, 1, 3));
  EXPECT_FALSE(d->invoker);  // no avatars yet
  FieldSummonProxy& summon = *d->summon;
  EXPECT_EQ(summon.GetGroundPosition(), world.field->GetTile(1, 3)->transform().position());
  EXPECT_TRUE(summon.IsOpponent());
  EXPECT_TRUE(summon.IsLegend());
  EXPECT_FALSE(summon.IsRelic());
  EXPECT_EQ(summon.GetPower(), 2);
  EXPECT_EQ(summon.GetToughness(), 3);
  EXPECT_TRUE(d->HasTrash());
  d->CollectTrash();
  ASSERT_EQ(in.commands.size(), 1u);
  const auto& record = static_cast<const DirectionCommand::Summon&>(*in.commands[0]);
  // The queued record points at the proxy held by the data, not at a copy.
  EXPECT_EQ(record.summon, &summon);
  EXPECT_EQ(record.animeType, ActorAnimeType::Idling);
  // A tile outside the board gives the origin instead of a failure.
  auto offBoard = in.CreateData(SummonOf(3, kMinionCard, kOwnId, 40, 40));
  EXPECT_EQ(offBoard->summon->GetGroundPosition(), (eng::Vector3{0, 0, 0}));
}

// The skill id comes from the second argument, 500, and not from the 7 in the JSON. Damage aimed
// at a player resolves to that player's avatar, so it joins the targets after the unit.
TEST_F(DirectionBuildersTest, ASpecialActsFromItsAvatarAndAimsAtTheTargetPlayerOnlyWhenNamed) {
  Avatars();
  FieldPermanent* a = Summon(1, 1, 3);
  SpecialCommand special(Result({{"s", 7}, {"c", kOwnId}, {"r", nlohmann::json::array()}}));
  special.effects.GetOrAdd(static_cast<int32_t>(SkillType::Damage)) =
      Records{std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 1, 2, false),
              std::make_shared<DamageSkillCommand>(TargetType::Player, kOpponentId, 3, false)};
  auto d = in.CreateData(special, kSkill);
  EXPECT_EQ(d->skillId, kSkill);
  EXPECT_EQ(d->skillName, "Bolt");
  ASSERT_TRUE(d->invoker);
  EXPECT_EQ(d->invoker->target(), own);
  EXPECT_FALSE(d->specialTargetAvatar);
  EXPECT_EQ(d->opponentAvatar->target(), opponent);
  ASSERT_EQ(d->damages.size(), 2u);
  EXPECT_EQ(d->damages[1]->target(), opponent);
  EXPECT_EQ(d->GetTargets(), (std::vector<IFieldObject*>{own, a, opponent}));
  EXPECT_EQ(data.GetSkillUseCount(kSkill, false), 0);  // a special is not a counted skill use
  // The same command is built again with a named player, and only now is specialTargetAvatar
  // filled; opponentAvatar was set either way. Skill id 0 leaves the name empty.
  special.targetPlayerId = kOpponentId;
  auto aimed = in.CreateData(special, 0);
  ASSERT_TRUE(aimed->specialTargetAvatar);
  EXPECT_EQ(aimed->specialTargetAvatar->target(), opponent);
  EXPECT_EQ(aimed->skillId, 0);
  EXPECT_TRUE(aimed->skillName.empty());
}

// The builder works in steps and stops at the first missing object: the attacked avatar, then the
// attacker, and the two side avatars last. With attacker 9 the first is set and the rest stays
// empty.
TEST_F(DirectionBuildersTest, AnAttackOnAnAvatarStopsAtAMissingAvatarOrAttacker) {
  FieldPermanent* a = Summon(1, 1, 3);
  auto attackOn = [](int32_t from, int32_t to) { return PlayerAttackCommand(Result({{"f", from}, {"t", to}, {"d", 4}})); };
  auto noAvatar = in.CreateData(attackOn(1, kOpponentId));
  EXPECT_FALSE(noAvatar->attackedPlayer);
  EXPECT_FALSE(noAvatar->playerAttack);
  EXPECT_FALSE(noAvatar->playerAvatar);
  Avatars();
  auto noAttacker = in.CreateData(attackOn(9, kOpponentId));
  ASSERT_TRUE(noAttacker->attackedPlayer);
  EXPECT_EQ(noAttacker->attackedPlayer->target(), opponent);
  EXPECT_FALSE(noAttacker->playerAttack);
  EXPECT_FALSE(noAttacker->playerAvatar);
  EXPECT_FALSE(noAttacker->HasTrash());
  auto d = in.CreateData(attackOn(1, kOpponentId));
  ASSERT_TRUE(d->playerAttack);
  EXPECT_EQ(d->playerAttack->target(), a);
  EXPECT_EQ(d->playerAttack->toObject.get(), opponent);
  EXPECT_EQ(d->playerAttack->GetDamageValue(), 4);
  EXPECT_EQ(d->playerAvatar->target(), own);
  // The attacker's own avatar is set in the data but is not a target to focus on.
  EXPECT_EQ(d->GetTargets(), (std::vector<IFieldObject*>{a, opponent}));
  ASSERT_TRUE(d->HasTrash());
  d->CollectTrash();
  EXPECT_FALSE(d->HasTrash());
  ASSERT_EQ(QueuedOf(CommandType::PlayerAttack), 1);
}

TEST_F(DirectionBuildersTest, AnAmbushShowsItsFirstAttackAsADamageUnderTheAmbushName) {
  Avatars();
  FieldPermanent* a = Summon(1, 1, 3);
  FieldPermanent* b = Summon(2, 3, 3);
  // Holds two results, the attack for 3 and the answer for 1, with uid 2 as the only destroyed
  // unit. Only the first becomes a damage.
  auto ambushOf = [](int32_t to) {
    return AmbushCommand(Result({{"r", nlohmann::json::array({{{"f", 1}, {"t", to}, {"d", 3}}, {{"f", to}, {"t", 1}, {"d", 1}}})},
                                 {"d", nlohmann::json::array({2})}}));
  };
  auto d = in.CreateData(ambushOf(2));
  ASSERT_TRUE(d->invoker);
  EXPECT_EQ(d->invoker->target(), a);
  EXPECT_EQ(d->cardId, a->GetCardID());
  EXPECT_EQ(d->skillName, UI::T::_("Battle_Ambush"));
  ASSERT_EQ(d->damages.size(), 1u);
  const FieldDamageProxy& damage = *d->damages[0];
  EXPECT_EQ(d->damages[0]->target(), b);
  ASSERT_TRUE(damage.damageSkillCommand);
  EXPECT_EQ(damage.damageSkillCommand->targetType, TargetType::FieldObject);
  EXPECT_EQ(damage.damageSkillCommand->uid, 2);
  EXPECT_EQ(damage.damageSkillCommand->damage, 3);
  // True because the defender 2 is in the destroyed list; with defender 9 below the same list
  // gives false.
  EXPECT_TRUE(damage.damageSkillCommand->isDestructed);
  EXPECT_TRUE(d->attacks.empty());
  EXPECT_EQ(d->opponentAvatar->target(), opponent);
  auto missed = in.CreateData(ambushOf(9));
  ASSERT_EQ(missed->damages.size(), 1u);  // the damage stays, without a target
  EXPECT_EQ(missed->damages[0]->target(), nullptr);
  EXPECT_FALSE(missed->damages[0]->damageSkillCommand->isDestructed);
  // Without a result there is no attacker to name, so invoker, damage and skill name stay empty,
  // but the avatars are still filled in.
  auto none = in.CreateData(AmbushCommand(Result({{"r", nlohmann::json::array()}, {"d", nlohmann::json::array()}})));
  EXPECT_FALSE(none->invoker);
  EXPECT_TRUE(none->damages.empty());
  EXPECT_TRUE(none->skillName.empty());
  EXPECT_EQ(none->playerAvatar->target(), own);
}

// Waiting for a counter is not yet a use of the skill, so the use count must stay at 0 although
// the skill id and name are already known.
TEST_F(DirectionBuildersTest, ACounterWaitNamesItsSkillAndInvokesFromTheAvatarWithoutCounting) {
  Avatars();
  auto notify = [](int32_t playerId, int32_t cardId) {
    return SelectNotifyCommand(Result({{"p", playerId}, {"c", cardId}, {"s", kSkill}}));
  };
  auto d = in.CreateData(notify(kOpponentId, kMinionCard));
  EXPECT_EQ(d->skillId, kSkill);
  EXPECT_EQ(d->skillName, "Bolt");
  EXPECT_EQ(d->cardId, kMinionCard);
  // The invoker is held through a base pointer, so the cast is what tells a proxy that carries the
  // used card from a plain one. Card id 0 gives the plain kind.
  auto* invoker = dynamic_cast<FieldInvokerProxy*>(d->invoker.get());
  ASSERT_NE(invoker, nullptr);
  EXPECT_EQ(invoker->target(), opponent);
  ASSERT_TRUE(invoker->card);
  EXPECT_EQ(invoker->card->id, kMinionCard);
  EXPECT_FALSE(invoker->IsCommonOrUncommon());  // the used card is a legend
  EXPECT_EQ(data.GetSkillUseCount(kSkill, true), 0);
  auto cardless = in.CreateData(notify(kOwnId, 0));
  ASSERT_TRUE(cardless->invoker);
  EXPECT_EQ(dynamic_cast<FieldInvokerProxy*>(cardless->invoker.get()), nullptr);
  EXPECT_EQ(cardless->invoker->target(), own);
  // Player 99 has no avatar, so there is nothing to invoke from, even with a valid card.
  EXPECT_FALSE(in.CreateData(notify(99, kMinionCard))->invoker);
}

// Unit c is the opponent's and a and b are the player's own, so with the opponent winning the
// lists hold one and two units.
TEST_F(DirectionBuildersTest, ABattleEndListsEachSidesPermanentsAndStopsAtAMissingAvatar) {
  Avatars();
  FieldPermanent* a = Summon(1, 1, 3);
  FieldPermanent* b = Summon(2, 3, 3);
  FieldPermanent* c = registry->Create(Request(3, 2, 2, SummonFrom::Hand, 1, 3, 2, true));
  ASSERT_TRUE(a && b && c);
  auto end = [](int32_t winner, int32_t loser) { return BattleEndCommand(Result({{"p", winner}, {"l", loser}, {"r", 0}})); };
  auto d = in.CreateData(end(kOpponentId, kOwnId));
  EXPECT_EQ(d->winner->target(), opponent);
  EXPECT_EQ(d->loser->target(), own);
  ASSERT_EQ(d->winnerPermanents.size(), 1u);
  EXPECT_EQ(d->winnerPermanents[0]->target(), c);
  ASSERT_EQ(d->loserPermanents.size(), 2u);
  EXPECT_EQ(d->loserPermanents[1]->target(), b);
  EXPECT_EQ(d->playerAvatar->target(), own);
  // Both avatars come first, winner before loser, then the winner's units and then the loser's.
  EXPECT_EQ(d->GetTargets(), (std::vector<IFieldObject*>{opponent, own, c, a, b}));
  EXPECT_FALSE(d->HasTrash());
  // The winner's side is complete before the loser is looked up, so a missing loser keeps the
  // winner and its two units but leaves out all that follows.
  auto noLoser = in.CreateData(end(kOwnId, 99));
  ASSERT_TRUE(noLoser->winner);
  EXPECT_EQ(noLoser->winnerPermanents.size(), 2u);
  EXPECT_FALSE(noLoser->loser);
  EXPECT_FALSE(noLoser->playerAvatar);
  // The winner is looked up first, so without one the loser stays empty too, although its avatar
  // exists.
  auto noWinner = in.CreateData(end(99, kOwnId));
  EXPECT_FALSE(noWinner->winner);
  EXPECT_FALSE(noWinner->loser);
  EXPECT_TRUE(noWinner->loserPermanents.empty());
}

}  // namespace
}  // namespace Vantor::Tests
