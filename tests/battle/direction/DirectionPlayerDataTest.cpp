#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/FieldObjectProxy.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/SkillType.h"
#include "battle/rules/UnitWorld.h"

namespace Vantor::Tests {
namespace {

using Records = SkillEffectMap::List;

ActionCommand Result(nlohmann::json json) {
  ActionCommand command;
  command.resultData = std::move(json);
  return command;
}

SkillCommand Skill(int32_t objectUId, int32_t skillId) {
  return SkillCommand(Result({{"s", skillId}, {"c", 0}, {"cu", 0}, {"ou", objectUId}, {"p", 10}, {"x", 0}, {"y", 0},
                              {"r", nlohmann::json::array()}}));
}

class DirectionPlayerDataTest : public UnitWorldTest {
 protected:
  void SetUp() override {
    UnitWorldTest::SetUp();
    in.fieldObjectManager = registry.get();
    in.dataManager = &data;
  }

  int32_t QueuedOf(CommandType type) const {
    int32_t n = 0;
    for (const auto& c : in.commands) n += c->type() == type ? 1 : 0;
    return n;
  }

  Interpreter in;
};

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
  EXPECT_EQ(d->GetTargets(), (std::vector<IFieldObject*>{a, b}));
}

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
  EXPECT_EQ(d->pairs[0]->target(), c);
  EXPECT_EQ(d->pairs[1]->target(), b);
  ASSERT_EQ(d->otherCommands.size(), 1u);
}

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
  DamageResult hit{nlohmann::json{{"f", 1}, {"t", 2}, {"d", 2}}};
  hit.fromUId = 1;
  hit.toUId = 2;
  DamageResult gone = hit;
  gone.toUId = 9;
  attack.results = {hit, gone};
  attack.destructedUIds = {2};
  auto d = in.CreateData(attack);
  ASSERT_EQ(d->attacks.size(), 1u);
  EXPECT_TRUE(d->attacks[0]->isDestroy);
  ASSERT_EQ(d->attackedMinions.size(), 1u);
  d->invoker = std::make_unique<FieldObjectProxy>(&in, b);  // an invoker that is also attacked
  EXPECT_EQ(d->GetTargets(), (std::vector<IFieldObject*>{b, a}));
}

TEST_F(DirectionPlayerDataTest, DestructHasNoAvatarsNoFocusAndIsNeverCollected) {
  Summon(1, 1, 3);
  DestructCommand destruct(Result({{"u", 1}}));
  auto d = in.CreateData(destruct);
  EXPECT_FALSE(d->playerAvatar);
  EXPECT_FALSE(d->opponentAvatar);
  ASSERT_EQ(d->destroys.size(), 1u);
  EXPECT_EQ(d->destroys[0]->skillEffectCommand->type(), SkillType::Destroy);
  EXPECT_TRUE(d->GetTargets().empty());
  EXPECT_FALSE(d->HasTrash());
  d->CollectTrash();
  EXPECT_TRUE(in.commands.empty());
}

TEST_F(DirectionPlayerDataTest, CollectTrashPlaysAnUnplayedMoveOnce) {
  Summon(1, 1, 3);
  MoveCommand move(Result({{"u", 1}, {"x", 2}, {"y", 4}}));
  auto d = in.CreateData(move);
  ASSERT_TRUE(d->HasTrash());
  in.delay = 0.5f;
  d->CollectTrash();
  EXPECT_FALSE(d->HasTrash());
  d->CollectTrash();
  ASSERT_EQ(in.commands.size(), 1u);
  const auto& record = static_cast<const DirectionCommand::Move&>(*in.commands[0]);
  EXPECT_EQ(record.x, 2);
  EXPECT_EQ(record.y, 4);
  EXPECT_EQ(record.moveType, MoveType::Fly);
  EXPECT_FLOAT_EQ(record.delay, 0.5f);
}

TEST_F(DirectionPlayerDataTest, PlayOnceQueuesOneRecordAndResumeDropsItButCountsAsPlayed) {
  FieldPermanent* a = Summon(1, 1, 3);
  FieldDamageProxy damage(&in, a, std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 1, 2, false));
  damage.DoDamage();
  damage.DoDamage();
  EXPECT_EQ(QueuedOf(CommandType::Damage), 1);
  damage.DoFakeDamage();
  damage.DoFakeDamage();
  EXPECT_EQ(QueuedOf(CommandType::FakeDamage), 2);
  in.flag.AddFlag(Interpreter::Flag::ResumeCounter);
  FieldHealProxy heal(&in, a, nullptr);
  heal.DoHeal();
  EXPECT_TRUE(heal.IsDone());
  EXPECT_EQ(QueuedOf(CommandType::Heal), 0);
}

TEST_F(DirectionPlayerDataTest, VoiceAndAnimationNamesAreExact) {
  FieldPermanent* a = Summon(1, 1, 3);
  FieldObjectProxy proxy(&in, a);
  for (const char* name : {"Ready", "ready", "Retreat"}) proxy.PlayVoice(name);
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
  overAvatar.SetDirX(0);
  EXPECT_TRUE(overAvatar.IsAvatar());
  FieldObjectProxy none(&in, nullptr);
  EXPECT_EQ(none.GetPlayerId(), -1);
  EXPECT_EQ(none.GetRare(), 1);
  EXPECT_FALSE(none.IsCommonOrUncommon());
  EXPECT_FALSE(none.IsRelic());
  EXPECT_EQ(none.GetTilePosition().x, 0.0f);
  FieldOtherEffectProxy cantrip(&in, std::make_shared<FailedSkillCommand>());
  EXPECT_EQ(cantrip.GetPlayerId(), -1);
  FieldSpellProxy spell(&in, kOpponentId, 0, 2, 2);
  EXPECT_TRUE(spell.IsOpponent());
  EXPECT_FALSE(spell.IsAvatar());
}

TEST_F(DirectionPlayerDataTest, AUnitGoneMidRunReadsAsNoTarget) {
  FieldPermanent* a = Summon(1, 1, 3);
  FieldObjectProxy proxy(&in, a);
  ASSERT_EQ(proxy.target(), a);
  Appear();
  a->KillInGame();
  registry->KillMortuary();
  world.w.host.Seconds(0.1);
  EXPECT_EQ(proxy.target(), nullptr);
  EXPECT_EQ(proxy.GetPlayerId(), -1);
}

}  // namespace
}  // namespace Vantor::Tests
