/*
 * Summons units, avatars and relics through the field's object registry and checks what the tiles,
 * the units and the registry say afterwards. The fixture's Summon, or Request followed by
 * registry->Create, puts an object on a tile, and Appear then carries it through its entrance,
 * before which a state change is refused. Time passes only when the test runs the host by frames
 * or seconds, so durations are bracketed by checks just before and just after them. Refusals are
 * mostly read from a LogCapture, which has to be opened before the call it observes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleFieldStatus.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldBuffType.h"
#include "battle/rules/FieldLayouts.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldReric.h"
#include "battle/rules/FieldWorld.h"
#include "battle/rules/SkillTarget.h"
#include "battle/rules/TargetSelectInfo.h"
#include "battle/rules/UnitWorld.h"
#include "battle/screen/RericTile.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

class FieldObjectManagerTest : public UnitWorldTest {};

// A tile has a front unit and an ambush slot behind it. A newcomer takes the front and pushes the
// unit already there into the slot, except an Ambush summon onto an occupied tile, which goes into
// the slot itself. Ambush and Reveal onto a free tile take the front with the Exposure flag set.
TEST_F(FieldObjectManagerTest, SummonsOverEveryOriginOntoFreeAndOccupiedTiles) {
  struct Case {
    SummonFrom from;
    bool occupied;
    // True when the summoned unit ends up as the tile's front unit, false when it waits in the
    // ambush slot.
    bool newIsTileUnit;
    bool exposure;
    // Read only for occupied tiles: whether the earlier unit was sent into AmbushHide.
    bool frontHides;
  };
  const std::vector<Case> cases = {
      {SummonFrom::Hand, false, true, false, false},     {SummonFrom::Hand, true, true, false, true},
      {SummonFrom::Cemetery, true, true, false, true},   {SummonFrom::Deck, true, true, false, true},
      {SummonFrom::Event, true, true, false, true},      {SummonFrom::Reversion, true, true, false, true},
      {SummonFrom::Ambush, false, true, true, false},    {SummonFrom::Ambush, true, false, false, false},
      {SummonFrom::Reveal, false, true, true, false},
  };
  // One tile per case, so a unit left over from an earlier case can't make a "free" tile occupied.
  // In each pair x and y are both even or both odd.
  const std::vector<std::pair<int32_t, int32_t>> places = {{0, 2}, {1, 3}, {2, 2}, {3, 3}, {4, 2},
                                                           {0, 4}, {1, 5}, {2, 4}, {3, 5}};
  ASSERT_EQ(places.size(), cases.size());
  // Runs on through all cases instead of restarting, because the registry refuses a uid it already
  // holds.
  int32_t uid = 1;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const auto [x, y] = places[i];
    SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + (c.occupied ? " occupied" : " free"));
    ASSERT_NE(world.field->GetTile(x, y), nullptr);
    BattleTile& tile = *world.field->GetTile(x, y);
    FieldPermanent* front = nullptr;
    if (c.occupied) {
      front = Summon(uid++, x, y);
      ASSERT_NE(front, nullptr);
      // The earlier unit finishes its entrance first, so the second summon meets a settled unit
      // and not one still appearing.
      Appear();
    }
    FieldPermanent* unit = Summon(uid++, x, y, c.from);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(tile.fieldObject() == unit, c.newIsTileUnit);
    EXPECT_EQ(unit->permanentFlags().HasFlag(PermanentFlag::Exposure), c.exposure);
    if (front) {
      EXPECT_EQ(front->IsState(FieldPermanentState::AmbushHide), c.frontHides);
      // Whoever isn't in front must be in the slot. Hand onto an occupied tile expects the earlier
      // unit there, Ambush onto an occupied tile expects the new one.
      EXPECT_EQ(tile.ambushFieldObject(), c.frontHides ? static_cast<IFieldObject*>(front) : unit);
    }
  }
}

// Killing the front unit promotes the waiting one within the same call: no frame runs between
// KillInGame and the checks.
TEST_F(FieldObjectManagerTest, AnAmbushUnitWaitingBehindAppearsWhenTheFrontUnitLeaves) {
  FieldPermanent* front = Summon(1, 2, 2);
  FieldPermanent* hidden = Summon(2, 2, 2, SummonFrom::Ambush);
  Appear();
  EXPECT_TRUE(hidden->IsState(FieldPermanentState::AmbushHide));
  BattleTile& tile = *world.field->GetTile(2, 2);
  front->KillInGame();
  EXPECT_EQ(tile.fieldObject(), hidden);
  EXPECT_TRUE(hidden->IsState(FieldPermanentState::AmbushAppear));
  // A killed unit leaves the live lookup at once but can still be found by uid in the mortuary, as
  // the same object.
  EXPECT_EQ(registry->FindFieldObject(TargetType::FieldObject, 1), nullptr);
  EXPECT_EQ(registry->FindFieldObjectInMortuary(1), front);
}

// Two kinds of refusal: a card kind the registry can't build throws, while a repeated uid is
// logged and answered with null. Neither may leave an entry behind.
TEST_F(FieldObjectManagerTest, AnUnsupportedCardOrAFailedAttachLeavesTheRegistryUnchanged) {
  // The fifth argument is the card kind. 1 makes a unit and 3 a relic elsewhere in these tests; 2
  // is the one refused here.
  EXPECT_THROW(registry->Create(Request(1, 2, 2, SummonFrom::Hand, 2)), std::invalid_argument);
  EXPECT_EQ(registry->permanents().size(), 0u);
  ASSERT_NE(Summon(3, 2, 2), nullptr);
  eng::testing::LogCapture log;
  EXPECT_EQ(Summon(3, 2, 2), nullptr);  // the same uid twice
  EXPECT_EQ(registry->permanents().size(), 1u);
  EXPECT_TRUE(log.Contains("二重登録の禁止", eng::LogType::Error));
}

TEST_F(FieldObjectManagerTest, LookupsAvatarsAndTargetTypes) {
  FieldAvatar* own = registry->CreateAvatar(kOwnId);
  FieldAvatar* opponent = registry->CreateAvatar(kOpponentId);
  // GetAvatar is asked by side and not by player id, so the side has to be set on the avatar
  // before the lookup below.
  opponent->SetOpponent(true);
  eng::testing::LogCapture log;
  EXPECT_EQ(registry->CreateAvatar(kOwnId), nullptr);
  EXPECT_TRUE(log.Contains("二重登録の禁止", eng::LogType::Error));
  EXPECT_EQ(registry->GetAvatar(false), own);
  EXPECT_EQ(registry->GetAvatar(true), opponent);
  EXPECT_EQ(registry->FindFieldObject(TargetType::Player, kOpponentId), opponent);
  // A target type that can't stand for a field object throws, unlike an unknown uid of a valid
  // type, which gives null.
  EXPECT_THROW(registry->FindFieldObject(TargetType::HandCard, 1), std::invalid_argument);
  EXPECT_THROW(registry->FindFieldObject(TargetType::Other, 1), std::invalid_argument);
  // Uid 5 goes in before uid 4, so a list sorted by uid would fail the order check below.
  Summon(5, 2, 2);
  Summon(4, 1, 3);
  auto own_units = registry->FindFieldObjects(kOwnId);
  ASSERT_EQ(own_units.size(), 2u);
  EXPECT_EQ(own_units[0]->GetUID(), 5);  // insertion order
  EXPECT_TRUE(registry->FindFieldObjects(kOpponentId).empty());
  // One unit still in its entrance is enough to keep the whole field from being ready.
  EXPECT_FALSE(registry->IsReadyAll());
  Appear();
  EXPECT_TRUE(registry->IsReadyAll());
}

TEST_F(FieldObjectManagerTest, ASideWithoutAnAvatarIsLoggedAndAnsweredWithNone) {
  eng::testing::LogCapture log;
  IFieldObject* none = nullptr;
  EXPECT_NO_THROW(none = registry->GetAvatar(true));
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(log.Contains("no opponent avatar", eng::LogType::Error));
  FieldAvatar* own = registry->CreateAvatar(kOwnId);
  EXPECT_EQ(registry->GetAvatar(false), own);
  // With only the own avatar present, asking for the opponent must still give null and not fall
  // back to the one that exists.
  EXPECT_NO_THROW(none = registry->GetAvatar(true));
  EXPECT_EQ(none, nullptr);
}

// A move with a bad destination or an unknown uid is logged and changes nothing. In between, a
// valid warp shows that the unit left in place can still be moved.
TEST_F(FieldObjectManagerTest, AMoveToAMissingTileLeavesTheUnitInPlace) {
  FieldPermanent* unit = Summon(1, 2, 2);
  Appear();
  eng::testing::LogCapture log;
  registry->MovePermanent(1, 9, 9, MoveType::Move);
  EXPECT_TRUE(log.Contains("移動先が見つかりません x:9 y:9", eng::LogType::Error));
  EXPECT_EQ(world.field->GetTile(2, 2)->fieldObject(), unit);
  EXPECT_EQ(registry->FindFieldObject(TargetType::FieldObject, 1), unit);
  registry->MovePermanent(1, 1, 3, MoveType::Warp);
  // A successful move clears the old tile as well as filling the new one, otherwise the unit would
  // stand on two tiles.
  EXPECT_EQ(world.field->GetTile(2, 2)->fieldObject(), nullptr);
  EXPECT_EQ(world.field->GetTile(1, 3)->fieldObject(), unit);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Warp));
  registry->MovePermanent(77, 1, 3, MoveType::Move);
  EXPECT_TRUE(log.Contains("対象が見つかりません uid:77", eng::LogType::Error));
}

TEST_F(FieldObjectManagerTest, TwoUnitsSwapOntoEachOthersTilesWithoutHidingEitherOne) {
  FieldPermanent* first = Summon(1, 2, 2);
  FieldPermanent* second = Summon(2, 1, 3);
  ASSERT_TRUE(first && second);
  Appear();
  std::vector<FieldPermanentState> secondStates;
  eng::testing::LogCapture log;
  // The swap's two moves come one after the other: the first lands where the second still stands.
  registry->MovePermanent(1, 1, 3, MoveType::Warp);
  // Taken between the two moves, the only moment when both units claim tile (1, 3). Looking after
  // the second move could miss a brief AmbushHide.
  secondStates.push_back(second->GetState());
  registry->MovePermanent(2, 2, 2, MoveType::Warp);
  BattleTile& was1 = *world.field->GetTile(2, 2);
  BattleTile& was2 = *world.field->GetTile(1, 3);
  EXPECT_EQ(was1.fieldObject(), second);
  EXPECT_EQ(was2.fieldObject(), first);
  // Both ambush slots must be empty too: a unit left there would come to the front when the other
  // one dies.
  EXPECT_EQ(was1.ambushFieldObject(), nullptr);
  EXPECT_EQ(was2.ambushFieldObject(), nullptr);
  EXPECT_TRUE(first->IsPosition(1, 3));
  EXPECT_TRUE(second->IsPosition(2, 2));
  EXPECT_NE(secondStates.front(), FieldPermanentState::AmbushHide) << "the unit about to move is not pushed into hiding";
  EXPECT_TRUE(first->IsState(FieldPermanentState::Warp));
  EXPECT_TRUE(second->IsState(FieldPermanentState::Warp));
  EXPECT_EQ(registry->permanents().size(), 2u);
  EXPECT_FALSE(log.Contains("", eng::LogType::Error));
  // Both warp in and settle on their new tiles, visible.
  world.w.host.Seconds(1.5);
  EXPECT_EQ(was1.fieldObject(), second);
  EXPECT_EQ(was2.fieldObject(), first);
}

// Goes through the rules for leaving a state: entrance first, then attack, plain animation,
// looping animation and an animation that reports its own end.
TEST_F(FieldObjectManagerTest, StatesOnTheManualClock) {
  FieldPermanent* unit = Summon(1, 2, 2);
  world.w.host.Frame();
  eng::testing::LogCapture log;
  // Refused during the entrance: the error is logged and the unit stays in Appear.
  unit->ChangeState(FieldPermanentState::Attack);
  EXPECT_TRUE(log.Contains("セットアップが完了するまでステートを変更できない", eng::LogType::Error));
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Appear));
  // 0.9 s is still inside the entrance and 0.9 + 0.2 = 1.1 s is past it, so the entrance lasts
  // about a second.
  world.w.host.Seconds(0.9);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Appear));
  world.w.host.Seconds(0.2);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));
  EXPECT_TRUE(unit->permanentFlags().HasFlag(PermanentFlag::SetupDone));

  unit->ChangeState(FieldPermanentState::Attack);
  world.w.host.Seconds(2);
  unit->ChangeState(FieldPermanentState::Attack);  // no restart
  // 2 + 2.1 = 4.1 s after the first request the attack is over. Had the second request restarted
  // it, only 2.1 s would have passed and it would still be running.
  world.w.host.Seconds(2.1);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));

  unit->ChangeAnimation(ActorAnimeType::Attack);
  world.w.host.Seconds(2);
  unit->ChangeAnimation(ActorAnimeType::Attack);  // restarts
  // Same timing as for the attack, opposite result: ChangeAnimation starts over, so 2.1 s after
  // the second call it still plays and it ends only in the next 2 s.
  world.w.host.Seconds(2.1);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Animation));
  world.w.host.Seconds(2);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));

  // A looping animation has no end of its own to wait for, so the attack is cut off after about a
  // second instead of running as long as above.
  unit->SetAnimationLoops(true);
  unit->ChangeState(FieldPermanentState::Attack);
  world.w.host.Seconds(1.1);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));

  unit->ChangeState(FieldPermanentState::Positive);
  // The animation's own completion ends the state within two frames, without any time limit
  // running out.
  unit->OnCompleteAnimation();
  world.w.host.Frames(2);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));
}

// The unit starts with toughness 3, power 2 and range 1. Toughness and power are held within 0 to
// 99: 3 - 10 gives 0 and 0 + 200 gives 99. The range is not held: 1 - 5 gives -4.
TEST_F(FieldObjectManagerTest, NumbersClampAndRangeIsUnbounded) {
  FieldPermanent* unit = Summon(1, 2, 2);
  Appear();
  unit->Damage(10);
  EXPECT_EQ(unit->GetToughness(), 0);
  unit->Heal(200);
  EXPECT_EQ(unit->GetToughness(), 99);
  unit->ChangeNormalAttackRange(-5);
  EXPECT_EQ(unit->GetNormalAttackRange(), -4);
  unit->SubtractParameter(0, 5);
  EXPECT_EQ(unit->GetPower(), 0);
  unit->AddParameter(0, 150);
  EXPECT_EQ(unit->GetPower(), 99);
}

// Death is announced once, however often the unit is killed and also when Kill follows later. The
// status panel goes at once, while IsDead is checked after 0.6 s.
TEST_F(FieldObjectManagerTest, KillInGameRunsOnce) {
  FieldPermanent* unit = Summon(1, 2, 2);
  Appear();
  std::vector<IFieldObject*> deleted;
  rx::Disposable d = world.hub.OnDeletePermanentAsObservable().Subscribe([&](IFieldObject* u) { deleted.push_back(u); });
  unit->KillInGame();
  unit->KillInGame();
  EXPECT_EQ(deleted.size(), 1u);
  EXPECT_TRUE(unit->permanentFlags().HasFlag(PermanentFlag::Kill));
  EXPECT_EQ(unit->status(), nullptr);
  world.w.host.Seconds(0.6);
  EXPECT_TRUE(unit->IsDead());
  unit->Kill();
  world.w.host.Frame();
  EXPECT_EQ(deleted.size(), 1u);
}

TEST_F(FieldObjectManagerTest, IsPlayableTable) {
  struct Case {
    const char* name;
    bool active;
    bool inAction;
    bool noAction;
    // 2 can attack and 0 counts as just summoned, both playable. 1 has acted, so only a skill
    // makes it playable.
    int32_t canAttack;
    int skills;  // -1: no list
    bool expected;
    // The log line names the rule that decided, so a case can't pass by giving the right answer
    // for the wrong reason.
    const char* line;
  };
  const std::vector<Case> cases = {
      {"inactive", false, false, false, 2, -1, false, "  Can't Play No Active Player!!"},
      {"in action", true, true, false, 2, -1, false, "  Can't Play Target is inAction"},
      {"no action", true, false, true, 2, -1, false, "  Can't Play NoAction Minion"},
      {"can attack", true, false, false, 2, -1, true, "  CanPlay UID = "},
      {"summoned", true, false, false, 0, -1, true, "  CanPlay IsSummon true"},
      {"acted, no skills", true, false, false, 1, 0, false, "  false !!!: UID = "},
      {"acted, no list", true, false, false, 1, -1, false, "  false !!!: UID = "},
      {"acted, a skill", true, false, false, 1, 1, true, "  CanPlaySkill UID = "},
  };
  int32_t uid = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerBase base;
    base.Active = c.active;
    data.playerBattleData.UpdatePlayerBase(base);
    // The column runs 0 to 4 and wraps, with row 3 for columns 1 and 3 and row 2 otherwise. Uid 7
    // gives column 1, row 3, the tile uid 2 had; it is free again because each unit is killed at
    // the end of its pass.
    auto request = Request(uid, (uid - 1) % 5, (uid - 1) % 5 == 1 || (uid - 1) % 5 == 3 ? 3 : 2, SummonFrom::Hand,
                           1, 3, c.canAttack);
    // The changes go into a copy, which then replaces the record in the request.
    auto record = std::make_shared<FieldObject>(*request.fieldRequest->fieldObject);
    // -1 leaves the record's skills as Request made them, 0 sets an empty list and 1 a list with
    // one default skill.
    if (c.skills >= 0) record->Skills = std::vector<std::optional<FieldObjectSkill>>(c.skills, FieldObjectSkill{});
    request.fieldRequest->fieldObject = record;
    request.initY = request.initY + 0;
    FieldPermanent* unit = registry->Create(request);
    ASSERT_NE(unit, nullptr);
    unit->SetInAction(c.inAction);
    if (c.noAction) unit->AddBuff(FieldBuffType::NoAction);
    // Opened after Create, so only lines logged from here on can match.
    eng::testing::LogCapture log;
    EXPECT_EQ(unit->IsPlayable(), c.expected);
    EXPECT_TRUE(log.Contains(c.line));
    unit->KillInGame();
    ++uid;
  }
}

TEST_F(FieldObjectManagerTest, TheUnitsBuffOwnerIsSeenByTheTargetRules) {
  FieldPermanent* unit = Summon(1, 2, 2);
  ASSERT_NE(unit->buffOwner(), nullptr);
  EXPECT_EQ(unit->GetBuffOwner(), unit->buffOwner());
  EXPECT_EQ(unit->buffOwner()->parent(), unit);
  // Reading the next buff uid doesn't use it up. It moves on by one when a buff is really added.
  EXPECT_EQ(unit->nextBuffUID(), FieldPermanent::kFirstBuffUID);
  unit->AddBuff(FieldBuffType::FixedSkillTarget);
  EXPECT_TRUE(unit->GetBuffOwner()->HasBuff(FieldBuffType::FixedSkillTarget));
  EXPECT_EQ(unit->nextBuffUID(), FieldPermanent::kFirstBuffUID + 1);
  EXPECT_EQ(unit->GetName(), "UnknownCard");
}

TEST_F(FieldObjectManagerTest, ARelicWarpsToTheFirstFreeSlotOrStaysDrawnWithoutOne) {
  auto relicRequest = [&](int32_t uid, int32_t index) {
    auto request = Request(uid, 2, 2, SummonFrom::Hand, 3);
    request.rericTile = world.field->GetRericTile(false, index);
    return request;
  };
  // The cast holds only because the request asks for card kind 3, for which Create builds a
  // FieldReric.
  auto* relic = static_cast<FieldReric*>(registry->Create(relicRequest(1, 0)));
  ASSERT_NE(relic, nullptr);
  RericTile* first = world.field->GetRericTile(false, 0);
  EXPECT_EQ(first->fieldObject(), relic);
  // A relic is held in two places: its slot beside the board and the board tile it was played on.
  EXPECT_EQ(world.field->GetTile(2, 2)->rericObject(), relic);
  Appear();
  registry->ChangeControllObject(1, kOwnId, kOpponentId);
  EXPECT_TRUE(relic->IsOpponent());
  EXPECT_EQ(first->fieldObject(), nullptr);
  RericTile* taken = world.field->FindRericTile(true);
  ASSERT_NE(relic->param().rericTile, nullptr);
  // Relic and slot must point at each other after the change of owner; the old slot has already
  // let go.
  EXPECT_EQ(relic->param().rericTile->fieldObject(), relic);
  EXPECT_TRUE(relic->param().rericTile->m_IsOpponent);
  (void)taken;
  // Kept in a local so the slot itself can be asked after the relic is dead.
  RericTile* now = relic->param().rericTile;
  relic->KillInGame();
  EXPECT_EQ(now->fieldObject(), nullptr);
}

// For a single choice, a unit with FixedSkillTarget among the offered tiles shuts out the others
// there. The second argument of IsSkillTarget turns that rule on; with false, the plain unit is
// still a target.
TEST_F(FieldObjectManagerTest, AFixedSkillTargetAmongTheTilesLeavesOnlyUnitsWithIt) {
  FieldPermanent* fixed = registry->Create(Request(1, 2, 2, SummonFrom::Hand, 1, 3, 2, true));
  FieldPermanent* plain = registry->Create(Request(2, 1, 3, SummonFrom::Hand, 1, 3, 2, true));
  FieldPermanent* outside = registry->Create(Request(3, 3, 3, SummonFrom::Hand, 1, 3, 2, true));
  Appear();
  fixed->AddBuff(FieldBuffType::FixedSkillTarget);
  FakeFieldObject caster(FieldType::Minion, false, kOwnId);
  SkillTarget target;
  target.invoker = &caster;
  target.selectType = MasterData::SkillSelectType::Single;
  target.tiles = {world.field->GetTile(2, 2), world.field->GetTile(1, 3)};
  TargetSelectInfo anything;
  anything.legion = MasterData::MTarget::Legion::All;
  target.infos = {anything};
  EXPECT_TRUE(fixed->IsSkillTarget(target, true));
  EXPECT_FALSE(plain->IsSkillTarget(target, true));
  EXPECT_TRUE(plain->IsSkillTarget(target, false));
  EXPECT_FALSE(outside->IsSkillTarget(target, false));  // not among the tiles
  FieldEventSystem::SendBeginSkillTarget(&target);
  // The display types are checked a frame after the event is sent, both when the choice begins and
  // when it ends.
  world.w.host.Frame();
  EXPECT_EQ(fixed->displayType(), DisplayType::Focus);
  EXPECT_EQ(plain->displayType(), DisplayType::OutFocus);
  FieldEventSystem::SendEndSkillTarget(&target);
  world.w.host.Frame();
  EXPECT_EQ(plain->displayType(), DisplayType::Default);
  target.selectType = MasterData::SkillSelectType::Area;  // the rule holds for single choices only
  EXPECT_TRUE(plain->IsSkillTarget(target, true));
}

}  // namespace
}  // namespace Vantor::Tests
