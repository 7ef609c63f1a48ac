/*
 * Plays whole direction runs on the fixed-step world and watches them from outside, through the
 * queued sounds, the state, the flags, the log and the run's own record. A test serves its Lua
 * script first, makes the run, hands it data through one of the Setup calls and then steps until a
 * condition holds. Setup takes ownership of the data, so tests keep a raw pointer to look into it
 * and read it before they reset the run. Tests that play several runs clear the log or use new
 * skill ids, so that one run cannot answer for another.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/sound/SoundWorld.h"
#include "battle/direction/DirectionRunWorld.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests::interpreter_test {
namespace {

using direction_run::DirectionRunWorld;
using IS = Interpreter::State;
using IF = Interpreter::Flag;

class InterpreterTest : public DirectionRunWorld {
 protected:
  // A skill run of skill 500 whose own script is `exec`; its data stays readable through `data`.
  void RunSkill(const std::string& exec, int32_t skillId = 500) {
    // The id in the asset name ties the script to the skill, and the script has to be served
    // before the setup below can ask for it.
    Script("skill/ornskill_" + std::to_string(skillId), exec);
    Make();
    auto built = run->CreateData(Skill(skillId));
    // Taken before the move, which leaves `built` empty. The pointer holds as long as the run
    // keeps its data.
    data = built.get();
    run->SetupSkill(std::move(built));
  }
  // Gives -1 if the sound does not turn up within the step limit, hence the checks for at least 0.
  // A sound counts only while its record waits in the queue.
  int StepsUntilQueued(const std::string& sound) { return StepUntil([&] { return Queued(sound); }); }

  DirectionPlayerData* data = nullptr;
};

// The delays belong to the records and the wait to the script, and all of them count from the same
// update.
TEST_F(InterpreterTest, DelaysAndATimeWaitRunDownSideBySideOnTheFixedStep) {
  RunSkill(R"(
    function Exec()
      player:PlaySE('d0')
      player:DelayBegin(0.2) player:PlaySE('d02')
      player:DelayBegin(1.0) player:PlaySE('d10')
      player:DelayEnd()
      coroutine.yield('WaitTime,0.5')
      player:PlaySE('resumed')
    end)");
  ASSERT_GE(StepsUntilQueued("d0"), 0) << Logs() << run->state().GetState() << " flags " << run->flag.flag;
  // Nothing runs in the update that queued it.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"d0", "d02", "d10"}));
  EXPECT_TRUE(world.w.host.log().Contains("command:WaitTime,0.5"));
  Step();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"d02", "d10"}));
  // Starts at 1 for the step just taken. Inside the loop the step being checked is steps + 1, as
  // the counter goes up only at the end of a pass.
  int steps = 1;
  int d02 = -1, resumed = -1, d10 = -1;
  for (; steps < 80 && d10 < 0; ++steps) {
    Step();
    // Each value is written once, at the first step where the change shows; -1 stands for not seen
    // yet.
    if (d02 < 0 && !Queued("d02")) d02 = steps + 1;
    if (resumed < 0 && Queued("resumed")) resumed = steps + 1;
    if (d10 < 0 && !Queued("d10")) d10 = steps + 1;
  }
  // 0.02 s a step: about 0.2 s, 0.5 s and 1 s after the queuing update.
  EXPECT_NEAR(d02, 10, 1);
  EXPECT_NEAR(resumed, 25, 1);
  // 1.0 s at 0.02 s a step is 50 steps. The second DelayBegin replaces the 0.2 s; if the two added
  // up, this would come near 60.
  EXPECT_NEAR(d10, 50, 1);
}

TEST_F(InterpreterTest, AnAnimationWaitWithoutActionsEndsNextUpdateAndTheCollectionShowsWhatExecSkipped) {
  RunSkill(R"(
    function Exec()
      player:DelayBegin(0.5) player:PlaySE('delayed') player:DelayEnd()
      coroutine.yield('WaitAnimation')
      player:PlaySE('after')
      coroutine.yield('WaitTime,0.1')
    end)");
  ASSERT_GE(StepsUntilQueued("delayed"), 0);
  EXPECT_TRUE(run->flag.HasFlag(IF::WaitAnimation));
  Step();
  EXPECT_TRUE(Queued("after"));  // a queued record is no running action
  ASSERT_EQ(data->damages.size(), 1u);
  // The script never plays its damage and is still in its last wait of 0.1 s here, so the damage
  // must be open. It is played only after Exec has returned.
  EXPECT_FALSE(data->damages[0]->IsDone());
  ASSERT_GE(StepUntil([&] { return data->damages[0]->IsDone(); }), 0);
  EXPECT_FALSE(data->HasTrash());
  ASSERT_GE(StepUntil([&] { return Ended(); }), 0);
}

TEST_F(InterpreterTest, ScriptErrorsAndOddYieldsAreLoggedAndPlayGoesOn) {
  struct Case {
    const char* name;
    const char* script;
    const char* logged;
  };
  const Case cases[] = {
      {"no Exec", "Exec = nil", "defines no Exec"},
      {"an error in a resume", "function Exec() coroutine.yield('WaitTime,0') error('kaput') end", "kaput"},
      {"a time wait without a number", "function Exec() coroutine.yield('WaitTime,soon') end", "names no time"},
  };
  int32_t skillId = 600;
  // A new skill id for each case gives each its own script asset, so no case can run the script of
  // the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, or a message from an earlier one could satisfy the checks below.
    world.w.host.log().Clear();
    RunSkill(c.script, ++skillId);
    ASSERT_GE(StepUntil([&] { return Ended(); }), 0);
    EXPECT_TRUE(world.w.host.log().Contains(c.logged));
    EXPECT_TRUE(world.w.host.log().Contains("skill/ornskill_" + std::to_string(skillId)));
    // Whatever goes wrong in the script, the skill's result must still be shown.
    EXPECT_TRUE(data->damages[0]->IsDone());
    // Lets go of the ended run together with its data; `data` must not be read again until the
    // next RunSkill sets it.
    run.Reset();
  }
}

TEST_F(InterpreterTest, AScriptYieldingInALoopIsResumedABoundedNumberOfTimesPerUpdate) {
  DirectionSettings settings;
  // Has to be in place before the run plays. TearDown takes the override off again.
  settings.MaxResumesPerUpdate = 5;
  DirectionSettings::Override(settings);
  // A yield with an unknown name waits for nothing, so the script is resumed at once. Without the
  // limit this loop would hold a single update for ever.
  RunSkill("function Exec() while true do coroutine.yield('Bogus') end end");
  ASSERT_GE(StepUntil([&] { return InState(IS::Execute); }), 0);
  // This step brings the run well into its execution. The log is then cleared, so the count covers
  // exactly one update: 5 resumes, 5 lines.
  Step();
  world.w.host.log().Clear();
  Step();
  EXPECT_EQ(world.w.host.log().Count("command:Bogus"), 5u);
}

// The stand-in units never finish their set-up, so a summon's wait would hold for ever beside them.
class InterpreterSummonTest : public InterpreterTest {
 protected:
  // Set in the constructor because the test framework calls SetUp after it, and SetUp reads the
  // flag to decide on placing units.
  InterpreterSummonTest() { placeUnits = false; }
};

TEST_F(InterpreterSummonTest, SummonsAreScriptedOnlyFromTheHandOrAnEvent) {
  const int32_t basic = 0;  // the basic card of the mini master's card 1
  struct Case {
    SummonFrom from;
    bool ownScript;
    std::vector<std::string> scripts;
  };
  // The row order matters: the card's own script is served only in the last row and stays served,
  // so the row that expects the default script must run before it.
  const Case cases[] = {
      {SummonFrom::Deck, false, {}},
      {SummonFrom::Hand, false, {"summon/orn_std", "summon/orn_default"}},
      {SummonFrom::Event, true, {"summon/orn_std", "summon/orn_" + std::to_string(basic)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    if (c.ownScript) Script("summon/orn_" + std::to_string(basic), "function Exec() player:PlaySE('own') end");
    const nlohmann::json unit = {{"u", 9},  {"c", 0}, {"r", 1}, {"o", 2},     {"v", 1},
                                 {"l", 3},  {"m", 3}, {"t", 1}, {"x", 3},     {"y", 3},
                                 {"p", kRulesOwn}, {"a", 0}, {"n", false}, {"s", nlohmann::json::array()}};
    ActionCommand command;
    command.resultData = {{"o", unit}, {"c", 1}, {"t", static_cast<int>(c.from)}};
    SummonCommand summon(command);
    Make();
    auto built = run->CreateData(summon);
    DirectionPlayerData* d = built.get();
    run->SetupSummon(std::move(built));
    // The script names are settled in the setup call itself, before the first step.
    EXPECT_EQ(run->scriptNames(), c.scripts);
    EXPECT_EQ(run->flag.HasFlag(IF::Fallback), c.scripts.empty());
    EXPECT_TRUE(run->flag.HasFlag(IF::FocusOff));
    ASSERT_GE(StepUntil([&] { return InState(IS::Execute) || Ended(); }), 0);
    ASSERT_TRUE(d->summon);
    if (c.ownScript) {
      ASSERT_GE(StepsUntilQueued("own"), 0);
    }
    ASSERT_GE(StepUntil([&] { return d->summon->IsDone(); }), 0);  // played by the script or the collection
    // The summoned stand-in figure never finishes appearing here: once on the field it counts as set up, and
    // frozen.
    const int steps = StepUntil([&] {
      // The condition also does work: it is asked before each step, so a unit that enters the
      // field in one step is marked as set up and frozen before the next. Returning false keeps
      // the steps going.
      if (Ended()) return true;
      for (FieldPermanent* unit : run->fieldObjectManager->permanents().Values()) {
        unit->permanentFlags().AddFlag(PermanentFlag::SetupDone);
        Still(unit);
      }
      return false;
    });
    ASSERT_GE(steps, 0);
    run.Reset();
  }
}

TEST_F(InterpreterTest, DestroyedUnitsGoAtOnceAfterAnAttackAndAfterAPauseAfterASkill) {
  for (bool attack : {true, false}) {
    SCOPED_TRACE(attack ? "attack" : "skill");
    // The two rounds use different ids and tiles, so the second victim does not meet anything left
    // by the first.
    FieldPermanent* victim = Unit(attack ? 4 : 5, attack ? 4 : 0, attack ? 4 : 5, true);
    ASSERT_TRUE(victim);
    Still(victim);
    Make();
    run->destroyFieldObjects.emplace_back(victim);
    if (attack) {
      run->SetupAttack(std::make_unique<DirectionPlayerData>());  // the shipped attack script
    } else {
      run->SetupSkill(std::make_unique<DirectionPlayerData>());  // no skill script: played without one
    }
    // Steps are counted from the post phase on, so the time spent loading and playing has no part
    // in the numbers below.
    ASSERT_GE(StepUntil([&] { return InState(IS::Post); }), 0);
    const int steps = StepUntil([&] { return victim->IsState(FieldPermanentState::Dead); });
    if (attack) {
      // The unit is already dead when the post phase is first seen, with no step in between.
      EXPECT_EQ(steps, 0);
    } else {
      // 0.8 s at 0.02 s a step is 40 steps, and one more in which the pause is found to be over.
      EXPECT_NEAR(steps, 41, 1);  // 0.8 s
    }
    EXPECT_EQ(manager->fieldObjectManager()->permanents().Find(victim->GetUID()), nullptr);
    ASSERT_GE(StepUntil([&] { return Ended(); }), 0);
    run.Reset();
  }
}

TEST_F(InterpreterTest, EveryShippedLoseScriptPlaysToItsEndWithoutError) {
  const std::pair<BattleLoseReason, const char*> cases[] = {
      {BattleLoseReason::HpIsZero, "skill/ornlose_defeat"},     {BattleLoseReason::Retire, "skill/ornlose_retire"},
      {BattleLoseReason::DeckOut, "skill/ornlose_deckout"},     {BattleLoseReason::Disconnect, "skill/ornlose_disconnect"},
      {BattleLoseReason::TimeUp, "skill/ornlose_timeup"},
  };
  for (const auto& [reason, script] : cases) {
    SCOPED_TRACE(script);
    // Made anew for each script, so an error logged by one is not counted against the next.
    eng::testing::LogCapture log;
    Make();
    run->SetupBattleEnd(std::make_unique<DirectionPlayerData>(), reason);
    // The common script is named first and the one for the lose reason after it.
    EXPECT_EQ(run->scriptNames(), (std::vector<std::string>{"skill/ornskill_std", script}));
    ASSERT_GE(StepUntil([&] { return InState(IS::Post) || Ended(); }), 0);
    // A run that had to play without its scripts would also reach its end, so the flag is checked
    // to show that they were really used.
    EXPECT_FALSE(run->flag.HasFlag(IF::Fallback));
    // Script failures are logged with the script's name.
    EXPECT_FALSE(log.Contains("ornlose_", eng::LogType::Error));
    EXPECT_FALSE(log.Contains("ornskill_std", eng::LogType::Error));
    ASSERT_GE(StepUntil([&] { return Ended(); }), 0);
    run.Reset();
  }
}

TEST_F(InterpreterTest, AnIncludeAskedTwiceWhileLoadingLoadsOnceAndRunsBeforeExec) {
  // Counts its own runs in a Lua global: one run makes Exec play 'included 1', a second would make
  // it 'included 2'.
  Script("skill/fixture_include", "included = (included or 0) + 1");
  RunSkill(R"(
    player:Source('skill/fixture_include')
    player:Source('skill/fixture_include')
    function Exec() player:PlaySE('included ' .. tostring(included)) end)");
  // The list fills when the script's top level runs. The second request finds the name already
  // there and adds nothing.
  ASSERT_GE(StepUntil([&] { return !run->sources.empty(); }), 0);
  EXPECT_EQ(run->sources, (std::vector<std::string>{"skill/fixture_include"}));
  ASSERT_GE(StepsUntilQueued("included 1"), 0) << Logs();
  // Empty again once the include has been run, which is what lets Exec start.
  EXPECT_TRUE(run->sources.empty());
}

TEST_F(InterpreterTest, AFailedIncludeIsLoggedAndDoesNotHoldTheRun) {
  // No asset is served under this name, so the load fails and the run has to go on without it.
  RunSkill("player:Source('skill/fixture_missing') function Exec() player:PlaySE('ran') end");
  ASSERT_GE(StepsUntilQueued("ran"), 0);
  EXPECT_TRUE(world.w.host.log().Contains("skill/fixture_missing did not load"));
}

TEST_F(InterpreterTest, ACounterWaitsThenReplaysSilentlyToItsWaitingPointAndPlaysOn) {
  Script("skill/ornskill_500", R"(
    function Exec()
      player:PlaySE('first')
      coroutine.yield('WaitTime,2')
      coroutine.yield('WaitCounter')
      player:PlaySE('answer')
    end)");
  Make();
  ActionCommand notify;
  notify.resultData = {{"p", kRulesOwn}, {"c", 60}, {"s", 500}};
  auto built = run->CreateData(SelectNotifyCommand(notify));
  built->skillId = 500;
  run->SetupWaitCounter(std::move(built));
  ASSERT_GE(StepUntil([&] { return InState(IS::WaitCounter); }), 0);
  // One more step, as the opponent's waiting sign is checked after an update spent in the waiting
  // state.
  Step();
  EXPECT_TRUE(opponentPanel.waitCounterEffect);
  EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "WaitOpponent"), ui.calls.end());

  // The answer brings new data, and the script starts again from its top to get back to the yield
  // where it waited.
  run->Resume(run->CreateData(Skill()));
  std::vector<std::string> seen;
  const int steps = StepUntil([&] {
    // Gathers the queue before each step, so even a sound that stayed for a single step would be
    // seen.
    for (const auto& s : Sounds()) seen.push_back(s);
    return Queued("answer");
  });
  ASSERT_GE(steps, 0);
  // Really waiting 2 s would take 100 steps at 0.02 s each, so fewer than 20 proves that the
  // replay did not wait.
  EXPECT_LT(steps, 20);  // the 2 s wait is passed over
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "first"), 0);  // dropped while replaying
  EXPECT_FALSE(run->flag.HasFlag(IF::ResumeCounter));
  EXPECT_FALSE(opponentPanel.waitCounterEffect);
  ASSERT_GE(StepUntil([&] { return Ended(); }), 0);
}

TEST_F(InterpreterTest, ACounterWithoutSkillScriptGoesStraightToThePostPhase) {
  Make();
  ActionCommand notify;
  notify.resultData = {{"p", kRulesOwn}, {"c", 60}, {"s", 777}};
  run->SetupWaitCounter(run->CreateData(SelectNotifyCommand(notify)));
  // With no script for skill 777 there is nothing to wait in, and the setup already marks the run
  // to end before any step.
  EXPECT_TRUE(run->flag.HasFlag(IF::Term));
  Step();
  EXPECT_TRUE(InState(IS::Post) || Ended());
}

TEST_F(InterpreterTest, AnAttackScriptThatFailsFallsBackAndStillShowsItsResults) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // The first case serves a script that raises an error while it loads its functions; the second
  // makes one load of the asset fail. Both have to lead to the same fallback.
  const Case cases[] = {
      {"raises at its top level", [&] { Script("skill/ornattack", "error('broken attack')"); }},
      {"loads as nothing", [&] { world.w.host.FailNextLoads("battle/skill/ornattack", 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.w.host.log().Clear();
    c.arrange();
    Make();
    auto built = std::make_unique<DirectionPlayerData>();
    // The proxy is given the run, so the run must be made before the data.
    built->damages.push_back(std::make_unique<FieldDamageProxy>(
        run.get(), foe, std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 3, 1, false)));
    FieldDamageProxy* damage = built->damages.back().get();
    run->SetupAttack(std::move(built));
    // The flag is awaited before the damage, to show that the result came by way of the fallback
    // and not from the script.
    ASSERT_GE(StepUntil([&] { return run->flag.HasFlag(IF::Fallback); }), 0);
    EXPECT_TRUE(world.w.host.log().Contains("skill/ornattack"));
    ASSERT_GE(StepUntil([&] { return damage->IsDone(); }), 0);
    ASSERT_GE(StepUntil([&] { return Ended(); }), 0);
    run.Reset();
  }
}

TEST_F(InterpreterTest, ARunThatNeverEndsMeetsTheWatchdog) {
  DirectionSettings settings;
  settings.WatchdogSeconds = 1.0f;
  DirectionSettings::Override(settings);
  world.w.host.DelayLoads(100000);  // the scripts never arrive
  Make();
  auto built = std::make_unique<DirectionPlayerData>();
  built->damages.push_back(std::make_unique<FieldDamageProxy>(
      run.get(), foe, std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 3, 1, false)));
  FieldDamageProxy* damage = built->damages.back().get();
  run->SetupMove(std::move(built));
  const int steps = StepUntil([&] { return Ended(); });
  // Put back to one before the checks, so that the teardown does not work with loads held off.
  world.w.host.DelayLoads(1);
  // The limit of 1 s is 50 steps of 0.02 s, and one more step ends the run.
  EXPECT_NEAR(steps, 51, 2);
  // Even a run that is cut off plays its results, so the board does not miss the damage.
  EXPECT_TRUE(damage->IsDone());
  EXPECT_TRUE(world.w.host.log().Contains("skill/ornmove"));
}

// The record a run keeps of itself, as the end watch is told of it: what the script yielded, the records
// carried out, the errors, and whether the post phase or the watchdog ended it.
TEST_F(InterpreterTest, TheEndWatchIsToldOfEachRunWithWhatItDidAndHowItEnded) {
  DirectionSettings settings;
  // Short enough to end the stalled script quickly, yet longer than the two other cases need with
  // waits of 0.1 s and 0.
  settings.WatchdogSeconds = 0.5f;
  DirectionSettings::Override(settings);
  struct Case {
    const char* name;
    const char* script;
    std::map<std::string, int32_t> yields;
    int32_t errors;
    bool watchdog;
  };
  const Case cases[] = {
      {"played to its end",
       "function Exec() coroutine.yield('WaitTime,0.1') player:DoDamageAll() coroutine.yield('WaitAnimation') end",
       {{"WaitTime", 1}, {"WaitAnimation", 1}}, 0, false},
      {"raised inside Exec", "function Exec() coroutine.yield('WaitTime,0') error('kaput') end", {{"WaitTime", 1}}, 1,
       false},
      {"stalled", "function Exec() coroutine.yield('WaitTime,9999') end", {{"WaitTime", 1}}, 0, true},
  };
  std::vector<Interpreter::RunRecord> told;
  // The record is copied, so it can be read after the run has ended. The watch is static and
  // refers to `told`, so it is taken off at the end of the test.
  Interpreter::SetEndWatch([&](const Interpreter& in) { told.push_back(in.record); });
  int32_t skillId = 700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told.clear();
    RunSkill(c.script, ++skillId);
    // Set by hand after the setup, to check that the watch receives the value unchanged.
    run->record.directorType = 0;
    ASSERT_GE(StepUntil([&] { return Ended(); }), 0) << Logs();
    // Exactly one call for each run, whether it played out, raised an error or was cut off.
    ASSERT_EQ(told.size(), 1u);
    const Interpreter::RunRecord& r = told.front();
    EXPECT_EQ(r.directorType, 0);
    EXPECT_EQ(r.yields, c.yields);
    EXPECT_EQ(r.scriptErrors, c.errors);
    EXPECT_EQ(r.watchdog, c.watchdog);
    EXPECT_TRUE(r.posted);
    // The damage is carried out once, by the script or by what plays the rest after it.
    EXPECT_EQ(r.executed.count(CommandType::Damage) ? r.executed.at(CommandType::Damage) : 0, 1);
    EXPECT_EQ(r.actionsStarted, 0);
    EXPECT_GT(r.executeSeconds, 0.0f);
    // The whole time includes the executing part, so it can never be the smaller of the two.
    EXPECT_GE(r.seconds, r.executeSeconds);
    EXPECT_EQ(r.seconds > 0.5f, c.watchdog);
    run.Reset();
  }
  Interpreter::SetEndWatch({});
}

TEST_F(InterpreterTest, AKillRestoresTheBgmAndTheFieldLight) {
  // A volume other than full shows that the kill brings back the earlier value and not simply the
  // loudest one.
  world.w.sound->SetVolume(SoundManager::PlayerType::BGM, 0.8f);
  // The script never ends its ducking and loops on waits, so only the kill can bring the volume
  // back.
  RunSkill("function Exec() player:DuckingBegin(0.5, 0.1) while true do coroutine.yield('WaitTime,1') end end");
  run->intensity = 0.3f;
  BattleScene::Field* field = manager->field();
  ASSERT_GE(StepUntil([&] { return InState(IS::Execute); }), 0);
  // Whole frames are run here and not just fixed steps, to let the volume and the light move away
  // from their starting values before the kill.
  for (int i = 0; i < 20; ++i) world.w.host.Frame();
  EXPECT_LT(world.w.sound->GetVolume(SoundManager::PlayerType::BGM), 0.8f);
  EXPECT_LT(field->GetTargetIntensity(), 1.0f);
  run->Kill();
  // Gives both values time to return; they are checked only after these frames, not right after
  // the kill.
  for (int i = 0; i < 120; ++i) world.w.host.Frame();
  EXPECT_FLOAT_EQ(world.w.sound->GetVolume(SoundManager::PlayerType::BGM), 0.8f);
  EXPECT_NEAR(field->GetTargetIntensity(), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace Vantor::Tests::interpreter_test
