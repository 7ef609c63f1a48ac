/*
 * Runs the battle director on a scripted world, where commands are queued by type and each one
 * that starts gets an interpreter to play it. A test adds commands, steps the world's frames and
 * then looks at the director's state, its queue and the interpreter it holds. The cases cover
 * playing in order, skipping a skill on a fallen avatar, looking up a special's skill and killing
 * the director midway. The counter is the special path: its interpreter pauses inside its script,
 * and the next command decides whether it goes on or ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/direction/BattleDirector.h"
#include "battle/direction/DirectionRunWorld.h"
#include "battle/rules/FieldAvatar.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"

namespace Vantor::Tests::director_test {
namespace {

using direction_run::DirectionRunWorld;
using Type = BattleDirector::CommandType;
using DS = BattleDirector::State;
using IS = Interpreter::State;

// Only the result data is filled in; the rest of the command keeps its defaults.
ActionCommand Result(nlohmann::json json) {
  ActionCommand command;
  command.resultData = std::move(json);
  return command;
}

class BattleDirectorTest : public DirectionRunWorld {
 protected:
  void SetUp() override {
    DirectionRunWorld::SetUp();
    director = MakeNode<BattleDirector>(*world.root, nullptr);
    director->Setup(&controller);
  }
  void TearDown() override {
    // A test may have killed the director already, so the reference is checked. It goes before the
    // base tears down the world it hangs in.
    if (director) director->Kill();
    DirectionRunWorld::TearDown();
  }

  void AddSkill(int32_t skillId = 500) { director->Add(Type::Skill, std::make_shared<SkillCommand>(Skill(skillId))); }
  // Only the skill id varies, because it decides which script the direction runs and so whether
  // there is anything to wait for.
  void AddCounter(int32_t skillId) {
    director->Add(Type::WaitCounter,
                  std::make_shared<SelectNotifyCommand>(Result({{"p", kRulesOwn}, {"c", 60}, {"s", skillId}})));
  }
  // Both result lists are empty, so the attack plays without any entries to work through.
  void AddAttack() {
    director->Add(Type::Attack,
                  std::make_shared<AttackCommand>(Result({{"r", nlohmann::json::array()}, {"d", nlohmann::json::array()}})));
  }
  bool DirectorIn(DS s) { return director->state().IsState(static_cast<int>(s)); }
  // The director's interpreter, kept for the checks (and killed with the world).
  NodeRef<Interpreter> Playing() { return run = director->interpreter; }

  NodeRef<BattleDirector> director;
};

TEST_F(BattleDirectorTest, CommandsPlayOneAfterTheOtherAndTheDirectorIsDoneOnlyWhenIdleAndEmpty) {
  AddSkill();
  AddSkill();
  EXPECT_FALSE(director->IsDone());  // queued, not started
  Step();
  NodeRef<Interpreter> first = Playing();
  ASSERT_TRUE(first);
  // Starting a command takes it off the queue: of the two added, one is left while the first
  // plays.
  EXPECT_EQ(director->commands.size(), 1u);
  EXPECT_FALSE(director->IsDone());
  ASSERT_GE(StepUntil([&] { return first.killed(); }), 0);
  world.w.host.Frame(0);  // the update that finds it killed starts the next one
  NodeRef<Interpreter> second = Playing();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second == first);
  EXPECT_TRUE(director->commands.empty());
  // An empty queue is not enough to be done; the interpreter still playing counts as well.
  EXPECT_FALSE(director->IsDone());
  ASSERT_GE(StepUntil([&] { return director->IsDone(); }), 0);
  EXPECT_TRUE(second.killed());
}

TEST_F(BattleDirectorTest, ASkillOnAFallenAvatarIsSkippedYetCounted) {
  Avatar(true)->Damage(20);
  auto skill = std::make_shared<SkillCommand>(Skill());
  // Damage to the opponent's player, whose avatar has just fallen, is what makes this skill one to
  // skip.
  skill->effects.GetOrAdd(static_cast<int32_t>(SkillType::Damage))
      .push_back(std::make_shared<DamageSkillCommand>(TargetType::Player, kRulesOpp, 1, false));
  const int32_t before = data.GetSkillUseCount(500, false);
  director->Add(Type::Skill, skill);
  world.w.host.Frame(0);
  EXPECT_TRUE(director->IsDone());
  EXPECT_TRUE(director->interpreter.killed());
  // The use count must rise even though nothing was shown, since it is battle data and not part of
  // the display.
  EXPECT_EQ(data.GetSkillUseCount(500, false), before + 1);

  // Damage to units only always plays.
  AddSkill();
  world.w.host.Frame(0);
  EXPECT_FALSE(director->IsDone());
  EXPECT_FALSE(director->interpreter.killed());
}

TEST_F(BattleDirectorTest, AWaitingCounterEndsOnAnyOtherCommandAndResumesOnASkill) {
  Script("skill/ornskill_500", R"(
    function Exec()
      coroutine.yield('WaitCounter')
      player:PlaySE('answer')
      coroutine.yield('WaitTime,0.2')
    end)");
  // An attack arrives: the waiting direction ends and the attack plays on its own.
  AddCounter(500);
  // Both states are needed: the director waits, and the script has run as far as its WaitCounter
  // yield. A command added earlier would meet a direction that is not waiting yet.
  ASSERT_GE(StepUntil([&] { return DirectorIn(DS::WaitCounter) && Playing() && InState(IS::WaitCounter); }), 0);
  EXPECT_FALSE(director->IsDone());  // the battle flow only adds a counter: it does not wait on it
  NodeRef<Interpreter> counter = Playing();
  EXPECT_EQ(counter->record.directorType, static_cast<int32_t>(Type::WaitCounter));
  EXPECT_FALSE(counter->record.resumed);
  AddAttack();
  // One frame is enough to end the waiting direction and start the attack in an interpreter of its
  // own.
  world.w.host.Frame(0);
  EXPECT_TRUE(counter.killed());
  NodeRef<Interpreter> attack = Playing();
  ASSERT_TRUE(attack);
  EXPECT_FALSE(attack == counter);
  EXPECT_TRUE(attack->flag.HasFlag(Interpreter::Flag::Attack));
  // Each run's record names the command type it was started for.
  EXPECT_EQ(attack->record.directorType, static_cast<int32_t>(Type::Attack));
  ASSERT_GE(StepUntil([&] { return director->IsDone(); }), 0);

  // A skill arrives: the same direction resumes with its data.
  AddCounter(500);
  ASSERT_GE(StepUntil([&] { return DirectorIn(DS::WaitCounter) && Playing() && InState(IS::WaitCounter); }), 0);
  counter = Playing();
  AddSkill();
  // The sound comes after the yield in the script, so hearing it shows that the script went on
  // from where it paused.
  ASSERT_GE(StepUntil([&] { return Queued("answer"); }), 0);
  EXPECT_TRUE(director->interpreter == counter);
  EXPECT_TRUE(counter->record.resumed);
  // The record keeps the type the run was started for, although a skill command resumed it.
  EXPECT_EQ(counter->record.directorType, static_cast<int32_t>(Type::WaitCounter));
  // The waiting interpreter has used up the skill command, so the skill does not play a second
  // time by itself.
  EXPECT_TRUE(director->commands.empty());
  EXPECT_FALSE(director->IsDone());
  ASSERT_GE(StepUntil([&] { return director->IsDone(); }), 0);
}

TEST_F(BattleDirectorTest, ACounterWithNothingToWaitForEndsAtOnceAndALaterSkillPlays) {
  AddCounter(777);  // no script for skill 777
  // The limit is 10 steps and no other command is added: without a script to pause in, the counter
  // has to end by itself.
  ASSERT_GE(StepUntil([&] { return director->IsDone() && director->interpreter.killed(); }, 10), 0);
  EXPECT_TRUE(DirectorIn(DS::Wait));
  AddSkill();
  world.w.host.Frame(0);
  NodeRef<Interpreter> skill = Playing();
  ASSERT_TRUE(skill);
  // The skill gets a new run, with nothing left over from the counter that ended before it.
  EXPECT_FALSE(skill->flag.HasFlag(Interpreter::Flag::WaitCounter));
  ASSERT_GE(StepUntil([&] { return director->IsDone(); }), 0);
}

TEST_F(BattleDirectorTest, ASpecialPlaysTheSkillOfItsMasterRecord) {
  auto doc = LoadMiniMaster();
  doc["m_special_list"] = nlohmann::json::array({{{"i", 7}, {"s", 500}}});
  MasterDataManager::SetMasterDataSet(ReadySet(doc));
  Script("skill/ornskill_500", "function Exec() end");
  struct Case {
    int32_t specialId;
    std::vector<std::string> scripts;
  };
  // Special 7 leads to skill 500 through the master record, so the standard script and that
  // skill's own script are loaded, in this order. Special 8 has no record: it still gets an
  // interpreter, but with no scripts, and must finish all the same.
  const Case cases[] = {{7, {"skill/ornskill_std", "skill/ornskill_500"}}, {8, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.specialId);
    director->Add(Type::Special, std::make_shared<SpecialCommand>(
        Result({{"s", c.specialId}, {"c", kRulesOwn}, {"r", nlohmann::json::array()}})));
    world.w.host.Frame(0);
    ASSERT_TRUE(Playing());
    EXPECT_EQ(run->scriptNames(), c.scripts);
    ASSERT_GE(StepUntil([&] { return director->IsDone(); }), 0);
  }
}

TEST_F(BattleDirectorTest, KillingTheDirectorKillsItsInterpreterFirst) {
  AddSkill();
  world.w.host.Frame(0);
  // A reference of the test's own, because the director's is empty once it has been killed.
  NodeRef<Interpreter> playing = Playing();
  ASSERT_TRUE(playing);
  director->Kill();
  EXPECT_TRUE(playing.killed());
  EXPECT_FALSE(director->interpreter);
}

}  // namespace
}  // namespace Vantor::Tests::director_test
