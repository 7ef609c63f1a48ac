#include "core/tree/SubState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Vantor::StateInfo;
using Vantor::SubState;

// One frame of a node as the tree runs it: the update, then Update with dt on the first pass and 0 after,
// again while the machine asks to loop.
int Frame(SubState& s, float dt, const std::function<void(SubState&)>& onUpdate, int maxPasses = 32) {
  int passes = 0;
  do {
    onUpdate(s);
    s.Update(passes == 0 ? dt : 0.0f);
    ++passes;
  } while (passes < maxPasses && s.IsLoop());
  return passes;
}

TEST(SubStateTest, NewMachineEntersOnce) {
  SubState s;
  EXPECT_EQ(s.GetState(), 0);
  EXPECT_EQ(s.ToString(), "State0 Pre0");
  EXPECT_TRUE(s.IsOnEnter());
  EXPECT_FALSE(s.IsOnEnter());
  EXPECT_FALSE(s.IsLoop());
  EXPECT_FALSE(s.HasChild());
}

// Next(true) is seen in the next pass of the same frame, Next(false) in the next frame; either way with
// OnEnter and time 0, and from then on time is the sum of the frames since, excluding the current one.
TEST(SubStateTest, NextWithAndWithoutLoop) {
  for (bool loop : {true, false}) {
    SubState s;
    struct Seen {
      int frame, pass, state;
      bool enter;
      float time;
    };
    std::vector<Seen> seen;
    int frame = 0, pass = 0;
    auto update = [&](SubState& st) {
      bool enter = st.IsOnEnter();
      seen.push_back({frame, pass++, st.GetState(), enter, st.info().time});
      if (st.IsState(0) && frame == 0) st.Next(loop);
    };
    for (frame = 0; frame < 4; ++frame) {
      pass = 0;
      Frame(s, 0.5f, update);
    }
    // The first sight of state 1.
    const Seen* first = nullptr;
    for (const Seen& x : seen)
      if (x.state == 1) {
        first = &x;
        break;
      }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frame, loop ? 0 : 1) << loop;
    EXPECT_EQ(first->pass, loop ? 1 : 0) << loop;
    EXPECT_TRUE(first->enter) << loop;
    EXPECT_EQ(first->time, 0.0f) << loop;
    EXPECT_EQ(seen.back().frame, 3);
    EXPECT_FALSE(seen.back().enter);
    EXPECT_FLOAT_EQ(seen.back().time, 1.0f) << loop;  // frames 1 and 2
  }
}

TEST(SubStateTest, WaitTimeIsStrictlyPast) {
  SubState s;
  s.Update(0.5f);
  s.Update(0.5f);
  EXPECT_EQ(s.info().time, 1.0f);
  EXPECT_FALSE(s.WaitTime(1.0f));
  s.Update(0.0001f);
  EXPECT_TRUE(s.WaitTime(1.0f));
}

TEST(SubStateTest, LoopRequestIsConsumedOnceAndTheChildsFirst) {
  SubState s;
  SubState& child = s.GetChild();
  s.Next(true);
  child.Next(true);
  EXPECT_TRUE(s.IsLoop());          // the child's request
  EXPECT_TRUE(child.info().flag == StateInfo::Flag::OnEnter);
  EXPECT_TRUE(s.info().HasFlag(StateInfo::Flag::Loop));
  EXPECT_TRUE(s.IsLoop());          // then the parent's
  EXPECT_FALSE(s.IsLoop());
  // A later move without a loop leaves an earlier request standing.
  s.SetState(5, true);
  s.SetState(6, false);
  EXPECT_TRUE(s.IsLoop());
}

TEST(SubStateTest, ParentChangeResetsTheChildChain) {
  SubState s;
  SubState& child = s.GetChild();
  SubState& grandchild = child.GetChild();
  child.SetState(3);
  grandchild.SetState(2);
  s.Update(0.1f);  // parent stays: the children see the pass
  s.Update(0.1f);
  EXPECT_FLOAT_EQ(child.info().time, 0.1f);
  EXPECT_FALSE(child.IsOnEnter());

  s.Next();
  EXPECT_EQ(child.ToString(), "State0 Pre0");
  EXPECT_EQ(grandchild.ToString(), "State0 Pre0");
  EXPECT_EQ(child.info().time, 0.0f);
  s.Update(0.25f);  // the pass in which the parent changed: no time below
  EXPECT_EQ(child.info().time, 0.0f);
  EXPECT_TRUE(child.IsOnEnter());
  s.Update(0.25f);
  EXPECT_FLOAT_EQ(child.info().time, 0.25f);
}

TEST(SubStateTest, TermShowsTheTerminalStateUntilTheNextUpdate) {
  SubState s;
  s.SetState(4);
  s.Update(0);
  s.Term();
  EXPECT_TRUE(s.IsTerm());
  EXPECT_EQ(s.ToString(), "State99999 Pre4");
  s.Update(0);
  EXPECT_EQ(s.ToString(), "State99999 Pre99999");
}

TEST(SubStateTest, SameStateInsideTheUpdateRestartsTimeQuietly) {
  SubState s;
  s.SetState(2);
  s.Update(0.0f);
  s.Update(0.3f);
  EXPECT_FALSE(s.IsOnEnter());
  bool again = false;
  int passes = Frame(s, 0.2f, [&](SubState& st) {
    if (!again) st.SetState(2, true);
    again = true;
  });
  EXPECT_EQ(passes, 1);  // the same pass's Update cleared the loop request
  EXPECT_FALSE(s.IsOnEnter());
  EXPECT_FLOAT_EQ(s.info().time, 0.2f);
}

TEST(SubStateTest, SameStateOutsideTheUpdateRaisesOnEnter) {
  SubState s;
  s.SetState(2);
  s.Update(0.0f);
  s.Update(0.3f);
  EXPECT_FALSE(s.IsOnEnter());
  s.SetState(2);  // an event between frames
  bool entered = false;
  float time = -1;
  Frame(s, 0.2f, [&](SubState& st) {
    entered = st.IsOnEnter();
    time = st.info().time;
  });
  EXPECT_TRUE(entered);
  EXPECT_EQ(time, 0.0f);
}

TEST(SubStateTest, ResetKeepsTheLoopBit) {
  SubState s;
  s.SetState(7, true);
  s.Reset();
  EXPECT_EQ(s.ToString(), "State0 Pre0");
  EXPECT_TRUE(s.IsOnEnter());
  EXPECT_TRUE(s.IsLoop());
}

TEST(StateInfoTest, FlagOperations) {
  StateInfo info;
  EXPECT_TRUE(info.HasFlag(StateInfo::Flag::OnEnter));
  info.AddFlag(StateInfo::Flag::Loop);
  EXPECT_TRUE(info.OneTimeFlag(StateInfo::Flag::Loop));
  EXPECT_FALSE(info.OneTimeFlag(StateInfo::Flag::Loop));
  info.SetFlag(StateInfo::Flag::Loop, true);
  info.time = 3;
  info.Reset();  // OnEnter and time 0; Loop kept
  EXPECT_TRUE(info.HasFlag(StateInfo::Flag::Loop));
  EXPECT_EQ(info.time, 0.0f);
  info.Update(0.5f);
  EXPECT_TRUE(info.flag == StateInfo::Flag::None);
  EXPECT_EQ(info.time, 0.5f);
}

}  // namespace
