/*
 * Plays whole turns on the turn timer in small fixed frames and checks which numbers open, when
 * the effect bursts and when the frame shows or closes. The fixture creates the timer through the
 * controller and waits until it is open. A test then calls Turn to set an end and ask for the
 * show, and Run to let time pass while the animator is sampled after each frame. The sampled lists
 * keep growing from one Run to the next, so an expectation covers everything since the world was
 * made or the list was cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/screen/BattleTimerPresenter.h"
#include "core/korvet/TimeData.h"
#include "support/BattleScreenWorld.h"

namespace {

using namespace Vantor;

constexpr int64_t kTurnTimerNow = 1'800'000'000;
// Twenty samples a second, so a short animator state is seen before the number changes.
constexpr double kTurnTimerFrame = 0.05;

// The turn timer on its own, on the manual clock, with the numbers its count item opened (look and number
// in order) and the numbers that came with the effect burst.
struct TurnTimerWorld : Testing::BattleScreenWorld {
  TurnTimerWorld() {
    TimeData::ResetClock();
    TimeData::SetTimestamp(kTurnTimerNow);
    auto* made = dynamic_cast<BattleTimerPresenter*>(controller->Create(UIType::Battle_Timer));
    EXPECT_NE(made, nullptr);
    // EXPECT_NE records a failure but does not leave the constructor. Returning here keeps timer
    // empty, which the destructor checks for.
    if (!made) return;
    timer = made;
    made->Setup(&battle);
    EXPECT_TRUE(UntilOpen(timer));
  }
  ~TurnTimerWorld() {
    // This body runs before the base world is taken down, so the timer goes while its controller
    // still exists.
    if (timer) timer->Kill();
    TimeData::ResetClock();
  }
  BattleTimerView& view() { return *timer->view(); }
  BattleTimerCountItem& count() { return *view().m_CountItem; }
  std::string CountState() const {
    static const char* kStates[] = {"idle",          "timer30_in",      "timer30_loop",  "timer30_out",
                                    "timer15_in",    "timer15_loop",    "timer15_out",   "timercount_in",
                                    "timercount_loop", "timercount_out"};
    const eng::anim::AnimatorStateInfo info = timer->view()->m_CountItem->m_Animator->GetCurrentStateInfo(0);
    // The state info can only be asked whether it matches a name, so the known names are tried in
    // turn. An unlisted state gives "?", which Run does not take for an opened number.
    for (const char* s : kStates)
      if (info.IsName(s)) return s;
    return "?";
  }
  bool FrameShown() const {
    const eng::anim::AnimatorStateInfo info = timer->view()->m_Animator->GetCurrentStateInfo(0);
    return info.IsName("open") || info.IsName("loop");
  }
  // The end is counted from the clock as it stands now, so a second turn after some Run calls
  // still gets its full length. Forcing it replaces the seconds left over from the turn before.
  void Turn(int64_t secondsLeft) {
    timer->SetPosType(BattleTimerPresenter::PosType::Turn);
    timer->SetTimer(TimeData::NowTimestamp() + secondsLeft, true);
    timer->ShowTimer(true, false);
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame; a quotient a hair below 1190 for 59.5 seconds would
    // otherwise lose one.
    for (int i = 0; i < static_cast<int>(seconds / kTurnTimerFrame + 0.5); ++i) {
      host.Frame(kTurnTimerFrame);
      const std::string state = CountState();
      // An entry is made only on the frame where the state changes to an opening one, so a number
      // counts once however many frames its animation lasts.
      if (state != lastState && state.ends_with("_in")) opened.emplace_back(state, count().timer);
      // The burst plays on layer 1, apart from the look on layer 0, and is likewise recorded only
      // when it starts.
      const bool burst = count().m_Animator->GetCurrentStateInfo(1).IsName("effect");
      if (burst && !lastBurst) effects.push_back(count().timer);
      lastState = state;
      lastBurst = burst;
    }
  }
  std::vector<int32_t> Numbers(const std::string& look) const {
    std::vector<int32_t> numbers;
    for (const auto& [state, number] : opened)
      if (state == look + "_in") numbers.push_back(number);
    return numbers;
  }

  NodeRef<BattleTimerPresenter> timer;
  std::vector<std::pair<std::string, int32_t>> opened;
  std::vector<int32_t> effects;
  std::string lastState = "idle";
  bool lastBurst = false;
};

// Both ends are included: 15 down to 12 gives 15, 14, 13, 12.
std::vector<int32_t> Countdown(int32_t from, int32_t to) {
  std::vector<int32_t> numbers;
  for (int32_t n = from; n >= to; --n) numbers.push_back(n);
  return numbers;
}

TEST(BattleTurnTimerTest, ANinetySecondTurnShowsThirtyOnceThenEverySecondFromFifteen) {
  TurnTimerWorld w;
  w.Turn(90);
  // 30.5 seconds are left after this, just short of the first number.
  w.Run(59.5);
  EXPECT_TRUE(w.opened.empty()) << "nothing above 30";
  EXPECT_FALSE(w.FrameShown());
  // 92.5 seconds in all, 2.5 past the end, so 0 has opened and settled into its loop.
  w.Run(33);
  EXPECT_EQ(w.Numbers("timer30"), std::vector<int32_t>{30});
  EXPECT_EQ(w.Numbers("timer15"), Countdown(15, 6));
  EXPECT_EQ(w.Numbers("timercount"), Countdown(5, 0));
  // 15 to 6 share one look and 5 to 0 another, so only the first number of each run brings the
  // effect.
  EXPECT_EQ(w.effects, (std::vector<int32_t>{30, 15, 5})) << "only a change of look bursts";
  EXPECT_EQ(w.count().m_TimeList.at(0)->text(), "0") << "0 stays";
  EXPECT_EQ(w.CountState(), "timercount_loop");
  EXPECT_TRUE(w.FrameShown());

  // The turn end closes frame and count on the next update.
  w.timer->endTime = 0;
  w.timer->ShowTimer(false, false);
  w.Run(0.5);
  EXPECT_FALSE(w.FrameShown());
  EXPECT_EQ(w.CountState(), "idle");
  EXPECT_EQ(w.timer->countType, BattleTimerPresenter::CountType::None);
}

TEST(BattleTurnTimerTest, AForcedTwentySecondsNeverShowsThirtyAndAPauseHoldsTheNumber) {
  TurnTimerWorld w;
  w.Turn(20);
  // The clock counts whole seconds: at 8.5 it reads 8, so 20 - 8 = 12 is the last number opened.
  w.Run(8.5);
  EXPECT_EQ(w.Numbers("timer15"), Countdown(15, 12));
  EXPECT_TRUE(w.Numbers("timer30").empty());
  w.timer->PauseTimer(true);
  w.Run(5);
  EXPECT_EQ(w.Numbers("timer15"), Countdown(15, 12)) << "paused: no new number";
  EXPECT_EQ(w.count().timer, 12);
  EXPECT_EQ(w.CountState(), "timer15_loop");
  // The pause stops the display, not the clock. After 8.5 + 5 + 0.3 = 13.8 seconds the number is
  // 20 - 13 = 7, and 11 to 8 are skipped.
  w.timer->PauseTimer(false);
  w.Run(0.3);
  EXPECT_EQ(w.Numbers("timer15").back(), 7) << "the seconds that passed meanwhile";
}

TEST(BattleTurnTimerTest, AFastHideWaitsMoreThanASecondAndAPlainOneClosesAtOnce) {
  TurnTimerWorld w;
  w.Turn(10);
  w.Run(1.5);
  ASSERT_TRUE(w.FrameShown());
  w.timer->ShowTimer(false, true);
  // 0.9 seconds must not be enough for a fast hide, while 1.4 in all must be.
  w.Run(0.9);
  EXPECT_TRUE(w.FrameShown()) << "still waiting";
  w.Run(0.5);
  EXPECT_FALSE(w.FrameShown());

  w.Turn(10);
  w.Run(1.5);
  ASSERT_TRUE(w.FrameShown());
  w.timer->ShowTimer(false, false);
  w.Run(0.1);
  EXPECT_FALSE(w.FrameShown());
}

TEST(BattleTurnTimerTest, AnExtraHideWhileHiddenDoesNotSwallowTheNextTurn) {
  TurnTimerWorld w;
  w.Turn(10);
  w.Run(1);
  w.timer->ShowTimer(false, false);
  w.Run(0.5);
  // Nothing is shown any more, so this hide must not leave a close request behind; it would wait
  // for the next turn and shut it.
  w.timer->ShowTimer(false, false);
  EXPECT_FALSE(w.timer->flag.HasFlag(BattleTimerPresenter::Flag::Close)) << "nothing to close";
  w.Run(0.5);
  // The first turn opened numbers in the same look, and they would otherwise mix with the 15
  // expected below.
  w.opened.clear();
  w.Turn(16);
  w.Run(2);
  EXPECT_EQ(w.Numbers("timer15"), std::vector<int32_t>{15});
  EXPECT_TRUE(w.FrameShown());

  // A hide asked before the show was taken still closes that show.
  w.timer->ShowTimer(false, false);
  w.Run(0.5);
  w.Turn(40);
  w.timer->ShowTimer(false, false);
  EXPECT_TRUE(w.timer->flag.HasFlag(BattleTimerPresenter::Flag::Close));
}

TEST(BattleTurnTimerTest, TheCountTextStaysWithinZeroAndAHundred) {
  TurnTimerWorld w;
  BattleTimerCountItem& count = w.count();
  // The number is set directly, past the clock, to reach values a turn would not normally show.
  for (auto [number, shown] : {std::pair{150, "100"}, std::pair{-4, "0"}, std::pair{42, "42"}}) {
    count.timer = number;
    count.OnUpdateTimer();
    EXPECT_EQ(count.m_TimeList.at(0)->text(), shown) << number;
  }
}

}  // namespace
