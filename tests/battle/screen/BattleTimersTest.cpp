/*
 * Checks the battle's timers and rule texts piece by piece: hit point clamping, the countdown's
 * arithmetic, the opponent's gauge and the stage rule block. The timer cases pin the server clock
 * to one fixed second, so an end time is that second plus or minus an offset and the expected
 * seconds can be read straight off. The rule cases first load a small set of master data and then
 * build view models from its ids. Timer and gauge nodes are never opened; the tests call their
 * methods by hand, so each step happens exactly where it is written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "assets/T.h"
#include "battle/screen/BattlePlayerModel.h"
#include "battle/screen/BattlePlayerOpponentTimer.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "battle/screen/hud/BattleStageRuleView.h"
#include "core/app/VM.h"
#include "core/korvet/TimeData.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "platform/testing/Host.h"

namespace {

using namespace Vantor;
using namespace Vantor::Tests;

// Any end time near this stays well away from 0, which the timer and the gauge both take to mean
// that there is no end.
constexpr int64_t kTimersNow = 1'700'000'000;

// A host whose server clock stands at kTimersNow and moves with the host's frames.
struct TimersWorld : ::testing::Test {
  TimersWorld() {
    // The clock belongs to TimeData's static functions and outlives a fixture. Resetting it here
    // and in the destructor keeps one test's time from leaking into the next.
    TimeData::ResetClock();
    TimeData::SetTimestamp(kTimersNow);
  }
  ~TimersWorld() override { TimeData::ResetClock(); }
  // A node under a plain root, never opened.
  template <class T, class... A>
  NodeRef<T> Node(A&&... args) {
    return MakeNode<T>(*root, std::forward<A>(args)...);
  }
  // Declared before root, so it is constructed first and already stands when CreateObject runs.
  // Both are ready before the constructor body sets the clock.
  eng::testing::Host host;
  VM* root = &eng::CreateObject("TimersRoot").AddComponent<VM>();
};

TEST(BattlePlayerModelTest, HitPointsStayWithinZeroAndNinetyNine) {
  PlayerParam param;
  param.HP = 120;
  param.Mana = 150;
  BattlePlayerModel model(param);
  EXPECT_EQ(model.hp.Value(), 99);
  EXPECT_EQ(model.mana.Value(), 150) << "only hit points are clamped";
  EXPECT_EQ(model.reserveMana.Value(), 0);
  struct Case {
    int32_t start;
    int op;  // 0 set, 1 add, 2 sub
    int32_t by;
    int32_t expected;
  };
  // Limits hold for every operation, also with negative amounts: 10 less 15 would be -5 and stops
  // at 0, 98 plus 5 would be 103 and stops at 99, and adding -50 to 40 ends at 0 as well. 40 less
  // 3 shows that a value in range passes unchanged.
  for (const Case& c : {Case{0, 0, 150, 99}, Case{10, 2, 15, 0}, Case{98, 1, 5, 99}, Case{40, 1, -50, 0},
                        Case{40, 2, 3, 37}, Case{50, 0, -1, 0}}) {
    // Every case starts from its own value, so the order of the rows does not matter.
    model.SetHP(c.start);
    if (c.op == 0) model.SetHP(c.by);
    if (c.op == 1) model.AddHP(c.by);
    if (c.op == 2) model.SubHP(c.by);
    EXPECT_EQ(model.hp.Value(), c.expected) << c.start << " op " << c.op << " by " << c.by;
  }
}

TEST(BattleTimerPresenterTest, WhetherANewNumberIsDue) {
  struct Case {
    int32_t timer, dispTime;
    bool due;
  };
  // dispTime is the number last shown. After 90 nothing is due at 31 but 30 is; after 30 the timer
  // stays silent at 16 and is due again at 15, then at each lower second. 15 after 20 covers a
  // turn that began below 30. A number equal to the one shown is not due, so it cannot open twice.
  for (const Case& c : {Case{90, 90, false}, Case{31, 90, false}, Case{30, 90, true}, Case{30, 30, false},
                        Case{20, 20, false}, Case{16, 30, false}, Case{15, 30, true}, Case{15, 20, true},
                        Case{14, 15, true}, Case{14, 14, false}, Case{5, 6, true}, Case{0, 1, true}, Case{0, 0, false}})
    EXPECT_EQ(BattleTimerPresenter::IsOpenCountType(c.timer, c.dispTime), c.due) << c.timer << " after " << c.dispTime;
}

TEST_F(TimersWorld, TheTimerCountsWholeSecondsAgainstTheServerClock) {
  EXPECT_EQ(BattleTimerPresenter::GetTimer(0), 0);
  EXPECT_EQ(BattleTimerPresenter::GetTimer(kTimersNow + 90), 90);
  EXPECT_EQ(BattleTimerPresenter::GetTimer(kTimersNow - 5), 0) << "a past end counts as 0";
  // One frame of two seconds moves the server clock too, so the same end is now 88 seconds away.
  host.Frame(2.0f);
  EXPECT_EQ(BattleTimerPresenter::GetTimer(kTimersNow + 90), 88);
}

TEST_F(TimersWorld, AnUnforcedEndOnlyLowersTheShownSecondsAndNoEndKeepsThem) {
  NodeRef<BattleTimerPresenter> node = Node<BattleTimerPresenter>(nullptr, UISetting{});
  BattleTimerPresenter& timer = *node;
  // A forced end takes over the seconds left whatever was shown before.
  timer.SetTimer(kTimersNow + 20, true);
  EXPECT_EQ(timer.dispTime, 20);
  // 40 seconds left is more than the 20 shown. Unforced, only the end moves, so the countdown does
  // not jump upwards; the 12 seconds set next are fewer and are taken.
  timer.SetTimer(kTimersNow + 40, false);
  EXPECT_EQ(timer.endTime, kTimersNow + 40) << "the end always moves";
  EXPECT_EQ(timer.dispTime, 20);
  timer.SetTimer(kTimersNow + 12, false);
  EXPECT_EQ(timer.dispTime, 12);
  // An end of 0 is stored, but even when forced it leaves the last number, 12, in place.
  timer.SetTimer(0, true);
  EXPECT_EQ(timer.endTime, 0);
  EXPECT_EQ(timer.dispTime, 12);
  // dispTime keeps the raw difference of -3, while GetTimer stops at 0 for the same end. The two
  // must still agree that no number is due, or a finished turn would open a 0.
  timer.SetTimer(kTimersNow - 3, true);
  EXPECT_EQ(timer.dispTime, -3) << "a forced past end shows no number";
  EXPECT_FALSE(BattleTimerPresenter::IsOpenCountType(BattleTimerPresenter::GetTimer(timer.endTime), timer.dispTime));
}

TEST_F(TimersWorld, TheOpponentGaugeWaitsSevenSecondsOfQuietAndShowsTheShareLeft) {
  NodeRef<BattlePlayerOpponentTimer> node = Node<BattlePlayerOpponentTimer>(nullptr, nullptr);
  BattlePlayerOpponentTimer& gauge = *node;
  eng::SceneObject& sliderObject = eng::CreateObject("OpponentSlider");
  auto& slider = sliderObject.AddComponent<eng::ui::Slider>();
  sliderObject.SetActive(false);
  gauge.Setup(&slider);
  // A turn of 60 seconds with 45 left gives 45 / 60 = 0.75, the slider value expected once the
  // gauge appears.
  gauge.SetTime(60);
  gauge.SetEndTime(kTimersNow + 45);
  // Ten quiet seconds before SetShow(true) do not count towards the wait: the 6.9 seconds after it
  // are still too few.
  gauge.Update(10.0f, true);
  EXPECT_FALSE(gauge.visible()) << "hidden until shown";
  gauge.SetShow(true);
  gauge.Update(6.9f, true);
  EXPECT_FALSE(gauge.visible());
  // 6.9 + 0.2 would pass seven seconds, but a false second argument sets the count back to 0
  // instead of adding to it.
  gauge.Update(0.2f, false);
  EXPECT_FALSE(gauge.visible());
  EXPECT_EQ(gauge.timeCount, 0.0f) << "something playing starts the wait again";
  gauge.Update(6.9f, true);
  EXPECT_FALSE(gauge.visible());
  // 6.9 + 0.1 completes the seven seconds since the restart, so the gauge appears within this
  // call.
  gauge.Update(0.1f, true);
  EXPECT_TRUE(gauge.visible());
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  gauge.Update(0.1f, false);
  EXPECT_FALSE(gauge.visible()) << "hidden while actions play";
  gauge.Update(7.0f, true);
  // Hiding takes effect without another Update and also clears the wait, so the next show has to
  // earn its seven seconds again.
  gauge.SetShow(false);
  EXPECT_FALSE(gauge.visible());
  EXPECT_EQ(gauge.timeCount, 0.0f);
}

TEST_F(TimersWorld, TheOpponentGaugeStaysWithinZeroAndOne) {
  NodeRef<BattlePlayerOpponentTimer> gauge = Node<BattlePlayerOpponentTimer>(nullptr, nullptr);
  gauge->SetTime(60);
  EXPECT_EQ(gauge->GetValue(0), 0.0) << "no end time";
  EXPECT_EQ(gauge->GetValue(kTimersNow - 10), 0.0);
  // 600 seconds left of a 60 second turn would be 10 times the length; the share is held at 1.
  EXPECT_EQ(gauge->GetValue(kTimersNow + 600), 1.0) << "more left than the turn's length";
  gauge->SetTime(0);
  EXPECT_EQ(gauge->GetValue(kTimersNow + 30), 0.0) << "no length, no division";
}

// Loads a few linked rows on top of the mini master data, including some references that
// deliberately lead nowhere.
struct StageRuleWorld : ::testing::Test {
  StageRuleWorld() {
    Json doc = LoadMiniMaster();
    // Stage 7 points to rule 1, victory 2 and defeat 3, which all have rows below. Stage 8 has
    // rule 0 and defeat 99, which have none, so only its victory text can be found.
    doc["m_stage_battle_list"] = Json::array({Json{{"i", 7}, {"r", 1}, {"v", 2}, {"d", 3}},
                                             Json{{"i", 8}, {"r", 0}, {"v", 2}, {"d", 99}}});
    // The event table reuses id 7 but points to 4, 5 and 6, so a text shows at once which table it
    // came from. There is no event row for 8.
    doc["m_event_stage_battle_list"] = Json::array({Json{{"i", 7}, {"msr", 4}, {"mvc", 5}, {"mdc", 6}}});
    doc["m_special_rule_list"] = Json::array({Json{{"i", 1}, {"n", "No spells"}}, Json{{"i", 4}, {"n", "Event rule"}}});
    doc["m_victory_condition_list"] =
        Json::array({Json{{"i", 2}, {"n", "Defeat the boss"}}, Json{{"i", 5}, {"n", "Survive"}}});
    doc["m_defeat_condition_list"] = Json::array({Json{{"i", 3}, {"n", "Lose the leader"}}, Json{{"i", 6}, {"n", "Time out"}}});
    // Puzzle 12 names victory condition 77, which is not in the list above.
    doc["m_puzzle_list"] = Json::array({Json{{"i", 11}, {"n", "Lethal in one"}, {"v", 2}}, Json{{"i", 12}, {"n", "Odd"}, {"v", 77}}});
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
  }
  eng::testing::Host host;
};

TEST_F(StageRuleWorld, StoryRulesComeFromTheStageOrTheEventTableByEventId) {
  using Texts = std::optional<std::string>;
  struct Case {
    int32_t stageBattleId, eventId;
    Texts special, victory, defeat;
  };
  // An event id of 0 or below reads the stage table and a positive one the event table. 8 with
  // event 3 finds nothing and does not fall back to stage 8's own victory text. An id without a
  // row gives an empty optional, not an error.
  for (const Case& c : {Case{7, 0, "No spells", "Defeat the boss", "Lose the leader"},
                        Case{7, -2, "No spells", "Defeat the boss", "Lose the leader"},
                        Case{7, 1, "Event rule", "Survive", "Time out"},
                        Case{8, 0, std::nullopt, "Defeat the boss", std::nullopt},
                        Case{404, 0, std::nullopt, std::nullopt, std::nullopt},
                        Case{8, 3, std::nullopt, std::nullopt, std::nullopt}}) {
    const BattleStageRuleViewModel model = BattleStageRuleViewModel::Build(c.stageBattleId, c.eventId);
    EXPECT_EQ(model.title, std::nullopt);
    EXPECT_EQ(model.specialRule, c.special) << c.stageBattleId << "/" << c.eventId;
    EXPECT_EQ(model.victoryCondition, c.victory) << c.stageBattleId << "/" << c.eventId;
    EXPECT_EQ(model.defeatCondition, c.defeat) << c.stageBattleId << "/" << c.eventId;
  }
}

TEST_F(StageRuleWorld, PuzzleRulesNameThePuzzleAndLeaveSpecialAndDefeatEmpty) {
  const auto puzzle = BattleStageRuleViewModel::BuildForPuzzle(11);
  EXPECT_EQ(puzzle.title, "Lethal in one");
  EXPECT_EQ(puzzle.victoryCondition, "Defeat the boss");
  EXPECT_EQ(puzzle.specialRule, "");
  EXPECT_EQ(puzzle.defeatCondition, "");
  // A victory id that leads nowhere gives no value, unlike the special and defeat texts above,
  // which are present but empty.
  EXPECT_EQ(BattleStageRuleViewModel::BuildForPuzzle(12).victoryCondition, std::nullopt);
  // For an unknown puzzle all four texts are present and empty. An optional without a value does
  // not equal a string, so the loop would fail on one.
  const auto missing = BattleStageRuleViewModel::BuildForPuzzle(404);
  for (const auto& text : {missing.title, missing.specialRule, missing.victoryCondition, missing.defeatCondition})
    EXPECT_EQ(text, "");
}

TEST_F(StageRuleWorld, TheRuleBlockFillsTheTextsItHas) {
  eng::SceneObject& root = eng::CreateObject("Rules");
  auto& view = root.AddComponent<BattleStageRuleView>();
  auto text = [&root](const char* name) -> eng::ui::Text* {
    return &eng::CreateObject(name, &root.transform(), true).AddComponent<eng::ui::Text>();
  };
  // No title text on this asset: the other six are still filled.
  view.m_SpecialRuleTitle = text("SpecialRuleTitle");
  view.m_SpecialRule = text("SpecialRule");
  view.m_VictoryConditionTitle = text("VictoryTitle");
  view.m_VictoryCondition = text("Victory");
  view.m_DefeatConditionTitle = text("DefeatTitle");
  view.m_DefeatCondition = text("Defeat");
  view.Setup(BattleStageRuleViewModel::Build(7, 0));
  // A text the asset does not have comes back as null, and Setup has to step over it.
  EXPECT_EQ(view.title(), nullptr);
  EXPECT_EQ(view.specialRuleTitle()->text(), UI::T::_("WorldStage_SpecialRule"));
  EXPECT_EQ(view.specialRule()->text(), "No spells");
  EXPECT_EQ(view.victoryConditionTitle()->text(), UI::T::_("WorldStage_VictoryCondition"));
  EXPECT_EQ(view.victoryCondition()->text(), "Defeat the boss");
  EXPECT_EQ(view.defeatConditionTitle()->text(), UI::T::_("WorldStage_DefeatCondition"));
  EXPECT_EQ(view.defeatCondition()->text(), "Lose the leader");
  eng::Destroy(root);
}

}  // namespace
