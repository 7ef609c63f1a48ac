/*
 * Checks the buffs on field units from their definitions up to the effects on screen. The first
 * tests read the fixed tables that turn a buff type, a skill type or a name into buff data. The
 * fixture then gives one unit a buff owner, adds and removes buffs by uid and steps the host,
 * since effects load, take turns and end over frames. Later tests build affected skills as a
 * battle record holds them and let the owner's list follow them, and the last ones cover the small
 * unit helpers for turning, kinds and identity.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/direction/effects/Billboard.h"
#include "battle/rules/BuffWorld.h"
#include "battle/rules/FieldBuffData.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldBuffType.h"
#include "battle/rules/IFieldObjectExtention.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Camera.h"

namespace Vantor::Tests {
namespace {

using BuffT = FieldBuffType;
using BuffE = FieldBuffEffectType;

// A full table of the definitions: a changed name, effect, parameter or singleton flag fails at
// its row. The effect type is not unique, as EyeTarget and Substitute share Mark, and NoFieldOut
// and NoSelection share NoFieldOut, so removing by effect type can take several buff types at
// once.
TEST(FieldBuffDefinitions, EveryDefinedTypeHasItsNameOneEffectAndSingletonFlag) {
  eng::testing::Host host;
  struct Row {
    BuffT type;
    const char* name;
    BuffE effect;
    int32_t param1;
    bool singleton;
  };
  const Row rows[] = {
      {BuffT::Attackable, "攻撃可能", BuffE::Attackable, 0, true},
      {BuffT::Taunt, "挑発", BuffE::Taunt, 0, false},
      {BuffT::DamageCancel, "ダメージ無効", BuffE::Shield, 1, false},
      {BuffT::Hide, "潜伏", BuffE::Hide, 0, false},
      {BuffT::EyeTarget, "目印", BuffE::Mark, 0, false},
      {BuffT::NonRecoverable, "回復できない", BuffE::Negative, 0, false},
      {BuffT::UnTarget, "対象にならない", BuffE::Untarget, 0, false},
      {BuffT::DamageReduction, "ダメージ軽減", BuffE::DamageReduction, 0, false},
      {BuffT::Substitute, "庇う", BuffE::Mark, 0, false},
      {BuffT::CountDown1, "カウントダウン1", BuffE::CountDown, 1, false},
      {BuffT::CountDown2, "カウントダウン2", BuffE::CountDown, 2, false},
      {BuffT::CountDown3, "カウントダウン3", BuffE::CountDown, 3, false},
      {BuffT::CountDown4, "カウントダウン4", BuffE::CountDown, 4, false},
      {BuffT::NoAction, "行動不可", BuffE::NoAction, 0, false},
      {BuffT::Protection, "プロテクション", BuffE::Protection, 0, false},
      {BuffT::Range, "プロテクション", BuffE::Range, 0, false},
      {BuffT::MinionAttackable, "ミニオンにのみ攻撃可能", BuffE::MinionAttackable, 0, true},
      {BuffT::NoFieldOut, "無敵", BuffE::NoFieldOut, 0, true},
      {BuffT::NoSelection, "選択無効", BuffE::NoFieldOut, 0, true},
      {BuffT::InvalidSpell, "スペル無効", BuffE::InvalidSpell, 0, true},
      {BuffT::DisabledSkill, "スキル無効", BuffE::DisabledSkill, 0, true},
      {BuffT::FixedSkillTarget, "スキルターゲット固定", BuffE::FixedSkillTarget, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::optional<FieldBuffData> data = FieldBuffDataUtility::GetData(r.type);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->type, r.type);
    EXPECT_EQ(data->name, r.name);
    EXPECT_EQ(data->isSingleton, r.singleton);
    ASSERT_TRUE(data->effects);
    ASSERT_EQ(data->effects->size(), 1u);
    const FieldBuffEffectData& e = data->effects->front();
    EXPECT_EQ(e.type, r.effect);
    EXPECT_EQ(e.param1, r.param1);
    EXPECT_EQ(e.param2, 0);
    EXPECT_EQ(e.param3, 0);
    EXPECT_TRUE(data->HasType(r.effect));
    // Every defined type has its effect asset.
    EXPECT_TRUE(FieldBuffSimple::AssetOf(r.type));
  }
  // A copy is fresh: changing it leaves the definition as it was.
  std::optional<FieldBuffData> taunt = FieldBuffDataUtility::GetData(BuffT::Taunt);
  (*taunt->effects)[0].param1 = 9;
  // Asks for the definition a second time. If the effects list were shared between copies, the 9
  // written above would show here instead of 0.
  EXPECT_EQ((*FieldBuffDataUtility::GetData(BuffT::Taunt)->effects)[0].param1, 0);
  FieldBuffData bare;
  // Copying data that has no effects list must leave the list absent and must not reach into it.
  EXPECT_FALSE(FieldBuffData(bare).effects);

  // A countdown past 4 and Unknown have no definition.
  for (BuffT undefined : {static_cast<BuffT>(104), BuffT::Unknown}) {
    EXPECT_FALSE(FieldBuffDataUtility::GetData(undefined));
  }
  // One error line for each failed lookup, two in all; the successful lookups above add none.
  EXPECT_EQ(host.log().Count("が見つかりません", eng::LogType::Error), 2u);
  EXPECT_TRUE(host.log().Contains("Unknownが見つかりません"));
}

TEST(FieldBuffDefinitions, SkillTypesNamesAndRandomGiveBuffTypes) {
  const std::map<SkillType, BuffT> mapped = {
      {SkillType::Hiding, BuffT::Hide},           {SkillType::Prevent, BuffT::DamageReduction},
      {SkillType::Taunt, BuffT::Taunt},           {SkillType::DamageCancel, BuffT::DamageCancel},
      {SkillType::NonTarget, BuffT::UnTarget},    {SkillType::NonRecoverable, BuffT::NonRecoverable},
      {SkillType::Mark, BuffT::EyeTarget},        {SkillType::Guardian, BuffT::Substitute},
      {SkillType::NoAction, BuffT::NoAction},     {SkillType::Protection, BuffT::Protection},
      {SkillType::Range, BuffT::Range},           {SkillType::NoFieldOut, BuffT::NoFieldOut},
      {SkillType::NoSelection, BuffT::NoSelection}, {SkillType::InvalidSpell, BuffT::InvalidSpell},
      {SkillType::DisableSkill, BuffT::DisabledSkill}, {SkillType::FixedSkillTarget, BuffT::FixedSkillTarget},
  };
  // Walks the whole skill type table and not just the map, so a skill type that is missing from
  // the map has to give Unknown. A newly mapped type therefore needs an entry above.
  for (const auto& entry : NameTable(SkillType::Buff)) {
    auto it = mapped.find(entry.value);
    EXPECT_EQ(FieldBuffTypeExtension::GetBuffType(entry.value), it == mapped.end() ? BuffT::Unknown : it->second)
        << entry.name;
  }
  // Countdowns and the attack marks never come from affected skills.
  EXPECT_EQ(FieldBuffTypeExtension::GetBuffType(SkillType::CountDown), BuffT::Unknown);

  EXPECT_EQ(FieldBuffTypeExtension::GetBuffType("FixedSkillTarget"), BuffT::FixedSkillTarget);
  EXPECT_EQ(FieldBuffTypeExtension::GetBuffType("CountDown1"), BuffT::CountDown1);
  // Names are matched with their exact case, so a lower-case first letter is enough to miss. An
  // empty name also gives Unknown and no error.
  EXPECT_EQ(FieldBuffTypeExtension::GetBuffType("taunt"), BuffT::Unknown);
  EXPECT_EQ(FieldBuffTypeExtension::GetBuffType(""), BuffT::Unknown);

  // The fixed seed makes the draws the same in each run, so the check that 2000 of them reach
  // every type cannot fail by chance.
  eng::Random::InitState(3);
  std::set<BuffT> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(FieldBuffTypeExtension::Random());
  EXPECT_EQ(seen.count(BuffT::Unknown), 0u);
  EXPECT_EQ(seen.size(), NameTable(BuffT::Unknown).size() - 1);  // every other member turns up
}

// Holds a world with one unit, whose owner starts without buffs. The tests look at the owner's
// list for what is held and at Shown for what can be seen, which are often different.
class FieldBuffOwnerTest : public ::testing::Test {
 protected:
  FieldBuffOwnerTest() : u(world.MakeUnit()) {}

  void Add(int32_t uid, BuffT type) { u.owner->AddBuff(uid, FieldBuffDataUtility::GetData(type)); }
  // The types whose effects are showing.
  std::set<BuffT> Shown() const {
    // Skips buffs whose effect has not loaded or is switched off. As a set of types it does not
    // tell two buffs of the same type apart.
    std::set<BuffT> out;
    for (const auto& [uid, buff] : u.owner->buffList)
      if (buff && buff->effectObject() && buff->effectObject()->activeSelf()) out.insert(buff->data.type);
    return out;
  }
  // Frames until the global 1.5 s tick has fired (its count starts again), and the owner's Next step.
  void UntilTick() {
    // This is the timer shared by all owners, not one that belongs to the unit, so the fixture
    // reads it to learn when the turn changes.
    const GlobalTimer::TimerParam& timer = world.w.vm->globalTimer->targets.at(0);
    float before = timer.time;
    // The time grows from frame to frame until the tick resets it, and the first drop ends the
    // loop. If it goes from 1.49 to 0, then 0 >= 1.49 is false and the tick has just fired. The
    // limit of 200 frames stops a timer that never resets.
    for (int i = 0; i < 200 && timer.time >= before; ++i) {
      before = timer.time;
      world.w.host.Frame();
    }
    // The owner changes the shown effect over the next frames, not in the tick itself.
    world.w.host.Frames(3);
  }

  // Declared before the unit, because members are initialised in this order and the unit is made
  // by the world. It is also destroyed after the unit.
  BuffWorld world;
  BuffWorld::Unit u;
};

TEST_F(FieldBuffOwnerTest, AttackMarksAlwaysShowAndTheOthersTakeTurnsFromTheLowestTypeAtEveryTick) {
  Add(1, BuffT::Taunt);
  Add(2, BuffT::Hide);
  Add(3, BuffT::Attackable);
  ASSERT_TRUE(world.Loaded(*u.owner));
  world.w.host.Frames(2);
  // The last one added is the shown one; Taunt and Hide wait for the tick.
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::Attackable}));
  // Attackable stays on throughout, while Taunt and Hide share one place and swap at each tick:
  // Taunt, Hide, Taunt, Hide.
  UntilTick();
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::Attackable, BuffT::Taunt}));
  UntilTick();
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::Attackable, BuffT::Hide}));
  UntilTick();
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::Attackable, BuffT::Taunt}));
  UntilTick();
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::Attackable, BuffT::Hide}));

  // A phase begin restarts the cycle from Taunt, every effect anew.
  FieldBuffOwnerUtility::SyncAll();
  EXPECT_EQ(u.owner->currentDispBuffUid, 1);
  // SyncAll switches everything off at once, the attack mark too; the effects need the following
  // frames to come back, starting with uid 1, the Taunt.
  EXPECT_TRUE(Shown().empty());
  world.w.host.Frames(2);
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::Attackable, BuffT::Taunt}));

  // A hide request hides everything for one update only.
  u.owner->Hide();
  world.w.host.Frame();
  EXPECT_TRUE(Shown().empty());
  world.w.host.Frames(2);
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::Attackable, BuffT::Taunt}));
}

TEST_F(FieldBuffOwnerTest, DamageCancelNeverShowsAndSyncLeavesMarksOnlyUnitsAlone) {
  Add(1, BuffT::DamageCancel);
  Add(2, BuffT::MinionAttackable);
  ASSERT_TRUE(world.Loaded(*u.owner));
  world.w.host.Frames(2);
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::MinionAttackable}));
  // The only buff that can be seen is an attack mark, so there is no cycle to begin again. The
  // shown uid stays 2 and the effect is not switched off even for a moment, unlike after SyncAll
  // in the test above.
  u.owner->Sync();
  EXPECT_EQ(u.owner->currentDispBuffUid, 2);
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::MinionAttackable}));  // nothing was restarted
  UntilTick();
  EXPECT_EQ(Shown(), (std::set<BuffT>{BuffT::MinionAttackable}));
}

TEST_F(FieldBuffOwnerTest, SingletonsDuplicatesCountsAndRemovalByTypeAndEffectType) {
  Add(1, BuffT::Attackable);
  Add(2, BuffT::Attackable);  // a singleton already held
  Add(3, BuffT::Taunt);
  Add(4, BuffT::Taunt);       // taunts may be several
  Add(3, BuffT::Hide);        // the uid is taken
  Add(5, BuffT::NoFieldOut);
  Add(6, BuffT::NoSelection);
  // Uid 2 was refused as a second singleton and the second use of uid 3 as a duplicate. The first
  // holder of uid 3 stays a Taunt, and the list keeps the order of adding.
  EXPECT_EQ(u.owner->GetBuffIds(), (std::vector<int32_t>{1, 3, 4, 5, 6}));
  EXPECT_EQ(u.owner->ToBuffLog(), "[S:1T:Attackable],[S:3T:Taunt],[S:4T:Taunt],[S:5T:NoFieldOut],[S:6T:NoSelection],");
  EXPECT_FALSE(u.owner->HasBuff(BuffT::Hide));
  EXPECT_TRUE(u.owner->HasBuff(4));
  // Counted by effect type, so NoFieldOut and NoSelection together make 2.
  EXPECT_EQ(u.owner->effectTypeDict[BuffE::NoFieldOut], 2);

  u.owner->RemoveBuff(BuffE::NoFieldOut);  // both NoFieldOut and NoSelection
  EXPECT_EQ(u.owner->GetBuffIds(), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_FALSE(u.owner->HasBuff(BuffT::NoSelection));
  // Takes away one of the two taunts. The count falls from 2 to 1, so the unit still has the buff
  // until the call by type removes the rest.
  u.owner->RemoveBuff(3);
  EXPECT_TRUE(u.owner->HasBuff(BuffT::Taunt));
  u.owner->RemoveBuff(BuffT::Taunt);
  EXPECT_FALSE(u.owner->HasBuff(BuffT::Taunt));
  EXPECT_FALSE(u.owner->HasBuff(BuffE::Taunt));
  // Counts stay in the maps at 0.
  ASSERT_EQ(u.owner->effectDict.count(BuffT::Taunt), 1u);
  // Because a key remains after its last buff is gone, having a buff must be judged by the number
  // and not by the presence of the key.
  EXPECT_EQ(u.owner->effectDict[BuffT::Taunt], 0);
  // Unknown uids and types not held change nothing.
  u.owner->RemoveBuff(99);
  u.owner->RemoveBuff(BuffT::Range);
  u.owner->RemoveBuff(BuffE::Range);
  EXPECT_EQ(u.owner->GetBuffIds(), (std::vector<int32_t>{1}));
  // Once gone, a singleton may come again.
  u.owner->ClearBuff();
  Add(2, BuffT::Attackable);
  EXPECT_EQ(u.owner->GetBuffIds(), (std::vector<int32_t>{2}));

  auto& log = world.w.host.log();
  EXPECT_TRUE(log.Contains("AddBuff:[Taunt]→Player's Knight[x=2,y=4]"));
  EXPECT_TRUE(log.Contains("RemoveBuff:[NoSelection]→Player's Knight[x=2,y=4]"));
  // The log names a unit by side, card and tile; the player's own name must not get into it.
  EXPECT_FALSE(log.Contains("Taro Yamada"));
}

// An avatar has no card to be named by, so its lines carry the side and the id, and here too the
// player's name stays out.
TEST_F(FieldBuffOwnerTest, AnAvatarsBuffLinesNameTheSideNotThePlayer) {
  BuffWorld::Unit avatar = world.MakeUnit(FieldType::Player, true, 20);
  avatar.owner->AddBuff(7, FieldBuffDataUtility::GetData(BuffT::Taunt));
  avatar.owner->RemoveBuff(7);
  EXPECT_TRUE(world.w.host.log().Contains("AddBuff:[Taunt]→Opponent[id=20]"));
  EXPECT_TRUE(world.w.host.log().Contains("RemoveBuff:[Taunt]→Opponent[id=20]"));
  EXPECT_FALSE(world.w.host.log().Contains("Taro Yamada"));
}

TEST_F(FieldBuffOwnerTest, WithoutDataOrWithoutAnEffectAssetNothingIsAdded) {
  // The two calls fail for different reasons: the first passes no data at all, the second passes
  // data whose type has no effect asset. Both must stop before a node is made, and each logs one
  // error.
  u.owner->AddBuff(1, FieldBuffDataUtility::GetData(static_cast<BuffT>(104)));  // a countdown of 5
  FieldBuffData undefined;
  undefined.type = BuffT::Unknown;
  u.owner->AddBuff(2, undefined);
  EXPECT_TRUE(u.owner->GetBuffIds().empty());
  EXPECT_FALSE(u.owner->HasBuff(BuffT::Unknown));
  EXPECT_EQ(u.node->child(), u.owner.get());
  EXPECT_EQ(u.owner->child(), nullptr);  // no buff node was made
  EXPECT_EQ(world.w.host.log().Count("AddBuff", eng::LogType::Error), 2u);
}

TEST_F(FieldBuffOwnerTest, EffectsSitOnTheUnitFaceTheCameraAndARemovedBuffEndsAboutTwoSecondsLater) {
  eng::Camera& camera = eng::CreateObject("FieldCamera").AddComponent<eng::Camera>();
  // The camera is given for this buff alone. The one added through Add gets none, which is why its
  // billboard has no target camera below.
  u.owner->AddBuff(1, FieldBuffDataUtility::GetData(BuffT::Taunt), &camera);
  Add(2, BuffT::Attackable);
  ASSERT_TRUE(world.Loaded(*u.owner));
  world.w.host.Frame();
  FieldBuffBase* taunt = u.owner->buffList[0].second.get();
  FieldBuffBase* mark = u.owner->buffList[1].second.get();
  // The place depends on the type: Taunt sits at the collision centre, the attack mark at the
  // actor's position. The effect hangs under the field anchor and not under the unit, so it has to
  // be moved along when the unit moves.
  EXPECT_EQ(taunt->effectObject()->transform().position(), u.unit->centre);  // at the collision centre
  EXPECT_EQ(mark->effectObject()->transform().position(), u.unit->actor);
  EXPECT_EQ(taunt->effectObject()->transform().parent(), &world.anchor->transform());
  EXPECT_EQ(taunt->effectObject()->GetComponent<Billboard>()->targetCamera(), &camera);
  EXPECT_EQ(mark->effectObject()->GetComponent<Billboard>()->targetCamera(), nullptr);
  u.unit->actor = {3, 0, 3};
  world.w.host.Frame();
  EXPECT_EQ(mark->effectObject()->transform().position(), u.unit->actor);

  // Taken before the removal, because the plain pointer must not be used once the node is gone,
  // while these handles turn false by themselves.
  NodeRef<FieldBuffBase> removed(mark);
  eng::Ref<eng::SceneObject> effect = mark->effectObject();
  u.owner->RemoveBuff(2);
  world.w.host.Frames(2);
  // The effect goes dark within two frames, but the node lives on for a while. It is still there
  // after 1.8 s and gone after 2.2 s, which encloses the two seconds, and the effect object goes
  // with it.
  ASSERT_TRUE(removed);
  EXPECT_FALSE(effect->activeSelf());
  world.w.host.Seconds(1.8);
  EXPECT_TRUE(removed);
  world.w.host.Seconds(0.4);
  EXPECT_FALSE(removed);
  EXPECT_FALSE(effect);
}

TEST_F(FieldBuffOwnerTest, AKilledOwnerLeavesTheRegistry) {
  BuffWorld::Unit other = world.MakeUnit();
  // A reference to the live list, so the later size checks see the changes without asking for it
  // again.
  const auto& owners = FieldBuffOwnerUtility::owners();
  ASSERT_EQ(owners.size(), 2u);
  EXPECT_EQ(owners[0], u.owner.get());
  FieldBuffOwnerUtility::Regist(u.owner.get());  // no duplicates
  EXPECT_EQ(owners.size(), 2u);
  // Kills the parent node and not the owner itself; the owner goes with it and leaves the list by
  // the next frame. SyncAll walks over the owners, so a dead one must not stay behind.
  u.node->Kill();
  world.w.host.Frame();
  ASSERT_EQ(owners.size(), 1u);
  EXPECT_EQ(owners[0], other.owner.get());
}

// A record's affected skills: (skill type, sid) per effect, one skill per inner list.
BattleRecordArray<AffectedSkill> Affected(const std::vector<std::vector<std::pair<SkillType, int32_t>>>& skills) {
  std::vector<std::optional<AffectedSkill>> out;
  for (const auto& effects : skills) {
    AffectedSkill skill;
    std::vector<std::optional<AffectedSkillEffect>> list;
    for (const auto& [type, sid] : effects) {
      AffectedSkillEffect e;
      e.Type = static_cast<int32_t>(type);
      e.Sid = sid;
      list.emplace_back(e);
    }
    skill.Effects = std::move(list);
    out.emplace_back(std::move(skill));
  }
  return out;
}

TEST_F(FieldBuffOwnerTest, UpdateBuffEffectsFollowsTheAffectedSkillsAndKeepsTheBuffsThatStay) {
  auto sync = [&](const BattleRecordArray<AffectedSkill>& skills) {
    IFieldObjectExtention::UpdateBuffEffects(*u.unit, u.owner.get(), skills);
  };
  // The skills are flattened: effects from different skills end up in one list with the sid as the
  // buff's uid. Sid 12 is left out because its type maps to Unknown.
  sync(Affected({{{SkillType::Taunt, 11}, {SkillType::CountDown, 12}}, {{SkillType::Hiding, 13}}}));
  EXPECT_EQ(u.owner->GetBuffIds(), (std::vector<int32_t>{11, 13}));  // a countdown skill shows no buff
  // Holds the node itself, so the next check can tell a buff that was kept from one that was
  // removed and added again under the same uid; the latter would restart its effect.
  NodeRef<FieldBuffBase> taunt = u.owner->buffList[0].second;

  sync(Affected({{{SkillType::Taunt, 11}, {SkillType::CountDown, 12}}, {{SkillType::Hiding, 13}}}));
  EXPECT_EQ(u.owner->GetBuffIds(), (std::vector<int32_t>{11, 13}));
  EXPECT_TRUE(u.owner->buffList[0].second == taunt);  // the same node, not removed and re-added

  // Sid 11 has left the record and goes, 13 stays where it is, and 14 is new and joins at the end.
  sync(Affected({{{SkillType::Hiding, 13}, {SkillType::Mark, 14}}}));
  EXPECT_EQ(u.owner->GetBuffIds(), (std::vector<int32_t>{13, 14}));

  sync(Affected({}));
  EXPECT_TRUE(u.owner->GetBuffIds().empty());
  sync(Affected({{{SkillType::Taunt, 15}}}));
  // A missing list clears the buffs just as an empty one does. Uid 15 is added first so that there
  // is something to clear.
  sync(std::nullopt);
  EXPECT_TRUE(u.owner->GetBuffIds().empty());
  // Without an owner nothing happens.
  IFieldObjectExtention::UpdateBuffEffects(*u.unit, nullptr, Affected({{{SkillType::Taunt, 16}}}));
}

// The unit stands in column 2, and only the target's column is compared, not its row: 1 is to the
// left, 3 to the right, and 2 means no turn to either side. The relic and the avatar get targets
// in other columns and still must not turn.
TEST(FieldUnitOperations, SetTargetDirTurnsMinionsByColumnAndLeavesOthers) {
  struct Case {
    FieldType unit;
    int32_t targetX;
    const char* turn;  // empty: left as it is
  };
  const Case cases[] = {{FieldType::Minion, 1, "Left"},
                        {FieldType::Minion, 3, "Right"},
                        {FieldType::Minion, 2, "Reset"},
                        {FieldType::Relic, 0, ""},
                        {FieldType::Player, 4, ""}};
  for (const Case& c : cases) {
    PlacedUnit unit(c.unit, false, 10, nullptr, 2, 3);
    PlacedUnit target(FieldType::Minion, true, 20, nullptr, c.targetX, 1);
    IFieldObjectExtention::SetTargetDir(unit, target);
    EXPECT_EQ(unit.turns, c.turn[0] ? std::vector<std::string>{c.turn} : std::vector<std::string>{}) << c.targetX;
  }
}

TEST(FieldUnitOperations, KindsAndInvokerIdentity) {
  PlacedUnit minion(FieldType::Minion, false, 10), relic(FieldType::Relic, false, 10),
      avatar(FieldType::Player, false, 10);
  // Gives the minion and the avatar the same uid, so the comparison below can fail only on the
  // field type.
  minion.uid = avatar.uid = 5;
  EXPECT_TRUE(IFieldObjectExtention::IsPermanent(minion));
  EXPECT_TRUE(IFieldObjectExtention::IsPermanent(relic));
  EXPECT_FALSE(IFieldObjectExtention::IsPermanent(avatar));
  // An avatar counts here but not as a permanent, and for the relic it is the other way round;
  // only the minion belongs to both groups.
  EXPECT_TRUE(IFieldObjectExtention::IsPlayerOrMinion(avatar));
  EXPECT_FALSE(IFieldObjectExtention::IsPlayerOrMinion(relic));
  // The same uid of another field type is another unit.
  EXPECT_TRUE(IFieldObjectExtention::Equals(minion, minion));
  EXPECT_FALSE(IFieldObjectExtention::Equals(avatar, minion));
  EXPECT_FALSE(IFieldObjectExtention::CanUseSkill(minion));  // no record
}

}  // namespace
}  // namespace Vantor::Tests
