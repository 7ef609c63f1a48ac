/*
 * Drives the tween engine through a simulated host at 64 frames per second and checks when tweens
 * start, what they write and which callbacks they fire. The fixture gives each test a fresh host
 * and a helper that turns a local float into a tween target. A test builds its tweens, advances
 * time by frames or seconds, then compares the floats and logged calls with values worked out from
 * the durations. The tweens refer to those locals, so a tween has to finish or be killed before
 * its float goes out of scope while frames still run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"
#include "platform/tween/Manager.h"
#include "platform/tween/Tween.h"

namespace {

using tw::Ease;

constexpr double kFrame = 1.0 / 64;  // exact in binary, so seconds below land on frames

class TweenTest : public ::testing::Test {
 protected:
  // A step of 1/64 s makes 0.25 s exactly 16 frames and 0.125 s exactly 8, which lets many checks
  // compare without a tolerance.
  eng::testing::Host host{eng::testing::AtFrameRate(64)};

  double now() { return host.engine().time().time; }
  // Runs fn inside the next frame, before its tween pass.
  void InNextFrame(std::function<void()> fn) {
    // Limits fn to a single run even if the slot is called again before it is removed.
    bool done = false;
    const int id = host.engine().AddSlot(eng::FrameSlot::Input, [&] {
      if (!done) fn();
      done = true;
    });
    host.Frame();
    // The slot's lambda refers to fn and done on this stack frame, so it has to be gone before the
    // function returns.
    host.engine().RemoveSlot(id);
  }
  // The getter and setter both refer to v, so v must outlive the tween's last step. Linear is the
  // default because it makes progress equal elapsed time over duration: 0.25 s into a 1 s tween
  // from 0 to 1 gives 0.25.
  static tw::Tween Value(float& v, float to, float duration, Ease ease = Ease::Linear) {
    return tw::To<float>([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(ease);
  }
};

// ---- timing

TEST_F(TweenTest, FadeInOutCompletesOnceOneAndAHalfSecondsAfterItStarts) {
  // Made between frames (its first pass carries a frame of time) or inside a frame (its first pass carries none).
  for (bool insideFrame : {false, true}) {
    SCOPED_TRACE(insideFrame ? "inside a frame" : "between frames");
    float alpha = 0;
    int completions = 0;
    // With -1 as the starting value, a completion that never comes cannot produce the expected
    // difference of 1.5.
    double completedAt = -1, start = -1;
    // The parts add up to 0.2 + 1 + 0.3 = 1.5 s, which is 96 whole frames, so the completion can
    // be timed exactly.
    auto build = [&] {
      start = now();
      tw::NewSequence()
          .Append(Value(alpha, 1, 0.2f))
          .AppendInterval(1)
          .Append(Value(alpha, 0, 0.3f))
          .OnComplete([&] {
            ++completions;
            completedAt = now();
          });
    };
    if (insideFrame) {
      InNextFrame(build);
    } else {
      build();
    }
    // One second in, the sequence is inside its interval (0.2 s to 1.2 s), where alpha must hold
    // the end value of the first fade.
    host.Seconds(1.0);
    EXPECT_FLOAT_EQ(alpha, 1);
    // Runs to twice the sequence's length, so a second completion would show in the count.
    host.Seconds(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(completedAt - start, 1.5);
    EXPECT_EQ(alpha, 0);
  }
}

// The positions are multiples of 1/64 s, so logged times compare exactly. The two prepends move
// the parts added before them by 0.125 s in all: C sits at 0.5 after B and is logged at 0.625. E
// is moved only by the interval added after it, from 0 to 0.0625.
TEST_F(TweenTest, AppendJoinInsertPrependAndCallbacksStartAtTheirPositions) {
  std::vector<std::pair<std::string, double>> events;
  double start = 0;
  float v = 0;
  // The returned callback owns a copy of the name but reads the clock and start when it runs, so
  // it logs the moment of firing.
  auto mark = [&](std::string name) { return [&events, &start, this, name] { events.emplace_back(name, now() - start); }; };
  auto part = [&](std::string name, float d) { return Value(v, 1, d).OnStart(mark(name)); };
  InNextFrame([&] {
    start = now();
    // Positions inside the nested sequence count from where it is placed: 0.75 + 0.125 = 0.875, or
    // 1.0 after the prepends.
    tw::Sequence inner = tw::NewSequence().AppendInterval(0.125f).AppendCallback(mark("inner"));
    tw::NewSequence()
        .Append(part("A", 0.25f))           // A at 0
        .Join(part("B", 0.5f))              // with A
        .Append(part("C", 0.25f))           // after the longer B
        .Insert(0.125f, part("D", 0.125f))  // at 0.125
        .InsertCallback(0.375f, mark("cb"))
        .AppendCallback(mark("end"))        // at 0.75
        .Append(inner)                      // its callback at 0.875
        .Prepend(part("E", 0.0625f))        // all of the above 0.0625 later
        .PrependInterval(0.0625f)           // and once more
        .OnComplete(mark("complete"));
  });
  host.Seconds(1.5);
  // Events at the same time have a fixed order too: A before B as they were added, and the last
  // callback before the sequence's own completion.
  const std::vector<std::pair<std::string, double>> expected = {
      {"E", 0.0625}, {"A", 0.125},  {"B", 0.125},     {"D", 0.25},      {"cb", 0.5},
      {"C", 0.625},  {"end", 0.875}, {"inner", 1.0}, {"complete", 1.0},
  };
  EXPECT_EQ(events, expected);
}

TEST_F(TweenTest, IntervalThenValueTweenIsFrameExact) {
  float strength = 0;
  tw::NewSequence().AppendInterval(0.15f).Append(Value(strength, 7, 0.25f));
  // Frame 9 ends at 0.140625 s, frame 10 at 0.15625 s; 0.4 s falls inside frame 26.
  host.Frames(9);
  EXPECT_EQ(strength, 0);
  host.Frames(1);
  // The interval ends between two frames, and the 0.00625 s left over goes to the value tween at
  // once: 7 * 0.00625 / 0.25 = 0.175.
  EXPECT_NEAR(strength, 7 * (0.15625 - 0.15) / 0.25, 1e-4);
  host.Frames(15);
  EXPECT_LT(strength, 7);
  host.Frames(1);
  // Frame 26 ends at 0.40625 s, past the end, and the value stops at the target instead of
  // overshooting.
  EXPECT_EQ(strength, 7);
}

TEST_F(TweenTest, PositionCallbacksFireOnceWhenOneFramePassesSeveral) {
  std::vector<int> fired;
  tw::NewSequence()
      .InsertCallback(0.1f, [&] { fired.push_back(1); })
      .InsertCallback(0.2f, [&] { fired.push_back(2); })
      .InsertCallback(0.3f, [&] { fired.push_back(3); })
      .AppendInterval(1);
  // One long frame crosses 0.1 and 0.2, so both callbacks fire in order of position while the one
  // at 0.3 waits.
  host.Frame(0.25);
  EXPECT_EQ(fired, (std::vector<int>{1, 2}));
  // This frame reaches 0.5 s and fires the third callback; the one after it shows that positions
  // already passed stay silent.
  host.Frame(0.25);
  host.Frame(0.25);
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST_F(TweenTest, TweensAreSteppedInCreationOrderOncePerFrame) {
  std::vector<char> order;
  float a = 0, b = 0;
  // The returned handles are thrown away, and the tweens play on without them.
  Value(a, 1, 1).OnUpdate([&] { order.push_back('a'); });
  Value(b, 1, 1).OnUpdate([&] { order.push_back('b'); });
  host.Frames(2);
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'a', 'b'}));
}

// ---- play, kill, complete

TEST_F(TweenTest, WithAutoPlayOffNothingMovesUntilPlay) {
  // Autoplay is turned off before either tween is built, so both wait for Play.
  tw::Init({.autoPlay = false});
  float v = 0;
  tw::Tween t = Value(v, 1, 0.25f);
  int emptyDone = 0;
  // A sequence without parts has no length to wait out, so only the missing Play can hold its
  // completion back for 32 frames.
  tw::Sequence empty = tw::NewSequence().OnComplete([&] { ++emptyDone; });
  host.Frames(32);
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(emptyDone, 0);
  EXPECT_TRUE(empty.IsActive());

  // Time spent waiting is not caught up: 8 frames after Play the tween is at 0.125 of 0.25 s,
  // halfway.
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  host.Frames(8);
  EXPECT_FLOAT_EQ(v, 0.5f);

  InNextFrame([&] { empty.Play(); });  // completes in the tween pass of that same frame
  EXPECT_EQ(emptyDone, 1);
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, CompletedTweenIsKilledAfterItsCompletion) {
  std::vector<std::string> calls;
  float v = 0;
  tw::Tween t = Value(v, 1, 0.125f)
                    .OnComplete([&] { calls.push_back("complete"); })
                    .OnKill([&] { calls.push_back("kill"); });
  // The tween lasts 8 frames, so it is still playing after 7, and the eighth brings both the
  // completion and the kill.
  host.Frames(7);
  EXPECT_TRUE(t.IsPlaying());
  host.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(v, 1);
}

TEST_F(TweenTest, KillRunsOnKillAndCompletesOnlyWhenAsked) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "Kill(true)" : "Kill(false)");
    float v = 0;
    int completed = 0, killed = 0;
    tw::Tween t = Value(v, 1, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    host.Frames(16);
    // Kill(true) first moves v to its end value 1 and runs OnComplete; Kill(false) leaves v at the
    // 0.25 reached after 16 frames. OnKill runs either way.
    t.Kill(complete);
    EXPECT_EQ(completed, complete ? 1 : 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    const float after = v;
    EXPECT_EQ(after, complete ? 1.0f : 0.25f);
    // A further second would carry a live tween to its end, so unchanged values show that it is no
    // longer stepped.
    host.Frames(64);
    EXPECT_EQ(v, after);
    EXPECT_EQ(completed, complete ? 1 : 0);
    EXPECT_EQ(killed, 1);
  }
}

TEST_F(TweenTest, KillingAPlayingSequenceFromItsOwnCallbackStopsIt) {
  float v = 0;
  int afterwards = 0, killed = 0;
  // The handle needs a name before parts are added, so that a part can kill its own sequence. The
  // callback and the value tween both sit at position 0, so the kill has to stop the rest of the
  // same pass.
  tw::Sequence s = tw::NewSequence();
  s.AppendCallback([&] { s.Kill(); }).Append(Value(v, 1, 0.25f).OnStart([&] { ++afterwards; })).OnKill([&] { ++killed; });
  host.Frames(30);
  EXPECT_EQ(afterwards, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_EQ(v, 0);
}

// The manager owns every tween: one that has left it (killed however, completed, or nested in a sequence that
// ends) frees what its functions hold by the end of the next frame, while the tweens beside it keep playing.
TEST_F(TweenTest, ATweenThatEndsLetsGoOfWhatItHoldsByTheNextFrame) {
  struct Case {
    const char* name;
    // Starts a tween whose setter holds `held` and ends it (now or in the frames to come).
    std::function<void(std::shared_ptr<int> held)> end;
  };
  const Case cases[] = {
      {"killed between frames",
       [](std::shared_ptr<int> held) { tw::To<float>([] { return 0.0f; }, [held](float) { ++*held; }, 1, 10).Kill(); }},
      {"completed and killed by itself",
       [](std::shared_ptr<int> held) { tw::To<float>([] { return 0.0f; }, [held](float) { ++*held; }, 1, 0.0625f); }},
      {"killed by another tween during the pass",
       [](std::shared_ptr<int> held) {
         // The victim is older and is therefore stepped before the tween that kills it. The killer
         // lives on and repeats Kill on the ended victim in later frames, which must have no
         // effect.
         tw::Tween victim = tw::To<float>([] { return 0.0f; }, [held](float) { ++*held; }, 1, 10);
         tw::To<float>([] { return 0.0f; }, [](float) {}, 1, 10).OnUpdate([victim]() mutable { victim.Kill(); });
       }},
      {"nested in a sequence that is killed",
       [](std::shared_ptr<int> held) {
         tw::NewSequence().Append(tw::To<float>([] { return 0.0f; }, [held](float) { ++*held; }, 1, 10)).Kill();
       }},
      {"nested in a sequence that completes",
       [](std::shared_ptr<int> held) {
         tw::NewSequence().Append(tw::To<float>([] { return 0.0f; }, [held](float) { ++*held; }, 1, 0.0625f));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float beside = 0;
    tw::Tween other = Value(beside, 100, 100);
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    // The pointer is moved in, leaving the test with only the weak one; a strong copy kept here
    // would stop watch from expiring.
    c.end(std::move(held));
    // The 0.0625 s tweens end on frame 4 and have until frame 5 to let go, so six frames cover
    // every case.
    host.Frames(6);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_GT(beside, 0);
    // The tween beside the case runs for 100 s and writes to beside, so it must end before this
    // iteration's locals do.
    tw::KillAll();
  }
}

// ---- values

TEST_F(TweenTest, FromAppliesItsValueAtOnceAndRunsBack) {
  float x = 5, y = 5;
  // From makes the given value the start and the value found in the variable the end, so x jumps
  // to 0 and runs back to 5.
  tw::Tween a = Value(x, 0, 0.25f).From();
  tw::Tween b = Value(y, 2, 0.25f).From(true);  // from 5 + 2
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 7);
  host.Frames(8);
  // Halfway through, x is between 0 and 5 at 2.5, and y is between 7 and 5 at 6.
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_FLOAT_EQ(y, 6);
  host.Frames(8);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);
}

TEST_F(TweenTest, ToAndRelativeReadTheirStartWhenTheyBegin) {
  float x = 1, y = 1;
  Value(x, 2, 0.25f).SetRelative().SetDelay(0.25f);
  Value(y, 2, 0.25f).SetDelay(0.25f);
  host.Frames(8);
  // The change falls inside the 0.25 s delay. A start read at creation would take x to 1 + 2 = 3;
  // read after the delay, it gives 10 + 2 = 12. The absolute target of y stays 2.
  x = 10;
  y = 10;
  host.Frames(32);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 2);
}

TEST_F(TweenTest, LoopTypesGiveTheirValuesAtQuarterSeconds) {
  struct Case {
    tw::LoopType type;
    std::vector<float> values;  // at 0.25, 0.5, 0.75, 1.0 s of two loops of 0.5 s from 0 to 1
  };
  // At 0.5 s Restart already reads 0, since the end of one loop is the start of the next, but at
  // 1.0 s no loop follows and it keeps 1. Yoyo runs back to 0, and Incremental adds the second
  // loop on top of the first to reach 2.
  const std::vector<Case> cases = {
      {tw::LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},
      {tw::LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
      {tw::LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    float v = 0;
    int steps = 0, completes = 0;
    Value(v, 1, 0.5f).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    for (float expected : c.values) {
      host.Frames(16);
      EXPECT_FLOAT_EQ(v, expected);
    }
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  float v = 0;
  int steps = 0, completes = 0;
  tw::Tween t = Value(v, 1, 0.25f).SetLoops(-1, tw::LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    ++completes;
  });
  // Two seconds hold 2 / 0.25 = 8 loops, each of which reports a step although the tween as a
  // whole has no end.
  host.Seconds(2.0);
  EXPECT_EQ(steps, 8);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenTest, UnscaledTweenMovesUnderTimeScaleZero) {
  float scaled = 0, unscaled = 0;
  eng::Time::SetTimeScale(0);
  Value(scaled, 1, 0.5f);
  Value(unscaled, 1, 0.5f).SetUpdate(true);
  host.Frames(16);
  EXPECT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  eng::Time::SetTimeScale(0.5f);
  // At half speed these 16 frames count as 0.125 s for the scaled tween, a quarter of its 0.5 s.
  // The unscaled one gets the full 0.25 s and finishes.
  host.Frames(16);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_EQ(unscaled, 1);
}

// ---- scrubbing

TEST_F(TweenTest, GotoAppliesNestedValuesBothWaysAndFiresNothing) {
  tw::Init({.autoPlay = false});
  float x = 0, alpha = 1, y = 0, z = 5;
  int callbacks = 0;
  auto count = [&] { ++callbacks; };
  tw::Sequence s = tw::NewSequence()
                       .Append(Value(x, 10, 1).OnStart(count).OnComplete(count))
                       .Join(Value(alpha, 0, 0.5f).From())
                       .Insert(1, Value(y, 4, 1).OnStart(count))
                       .Insert(0.5f, Value(z, 2, 1).SetRelative())
                       .InsertCallback(0.25f, count)
                       .OnStart(count)
                       .OnUpdate(count)
                       .OnComplete(count);
  EXPECT_EQ(alpha, 0);  // from value applied as the sequence is built

  struct Pose {
    float at, x, alpha, y, z;
  };
  // The positions jump back and forth, so parts must also be undone: going to 0 returns y to 0 and
  // z to 5. At 1.5, y is halfway through its second from 1 to 2 and gives 2, while z has run from
  // 0.5 to 1.5 and gained its full 2.
  for (const Pose& p : {Pose{1.5f, 10, 1, 2, 7}, Pose{1, 10, 1, 0, 6}, Pose{0.5f, 5, 1, 0, 5}, Pose{0, 0, 0, 0, 5}, Pose{2, 10, 1, 4, 7},
                        Pose{0.25f, 2.5f, 0.5f, 0, 5}}) {
    SCOPED_TRACE(p.at);
    s.Goto(p.at);
    EXPECT_FLOAT_EQ(x, p.x);
    EXPECT_FLOAT_EQ(alpha, p.alpha);
    EXPECT_FLOAT_EQ(y, p.y);
    EXPECT_FLOAT_EQ(z, p.z);
  }
  host.Frames(10);
  EXPECT_FLOAT_EQ(x, 2.5f);  // Goto pauses
  // The jumps crossed the callback at 0.25 and the starts and ends of several parts, and none of
  // them may be reported.
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(s.IsActive());
}

}  // namespace
