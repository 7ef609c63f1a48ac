/*
 * Drives a skeleton animation state by hand and checks how the controller on top of it tracks what
 * is playing and when it runs finish handlers. Setting or queueing a non-looping animation leaves
 * a record for its track, and completion takes that record away. Handlers for a track run when a
 * completion leaves it without records, and are then dropped. Time moves only through Update on
 * the state, so the durations in the fixture decide which call completes what.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/PellamAnimation.h"
#include "platform/kits/skel/SkeletonData.h"
#include "platform/testing/Host.h"

namespace pellam_animation_test {

using Pellam::Animation::Controller;
using Pellam::Animation::Keeper;

struct Fixture {
  eng::testing::Host host;
  std::shared_ptr<kit::skel::SkeletonData> data = [] {
    auto d = std::make_shared<kit::skel::SkeletonData>("unit");
    d->animations = {{"a", 1.0f}, {"b", 0.5f}, {"loop", 1.0f}};
    return d;
  }();
  // The order of these members matters: the state is built from data and the controller from the
  // state, and members are initialised in declaration order.
  kit::skel::AnimationState state{data};
  std::shared_ptr<Controller> ctl = Controller::Create(state);
  std::vector<std::string> calls;
  // The lambda keeps a copy of the name but a plain pointer to the fixture, so the fixture must
  // stay in place while handlers are registered.
  void Handler(const std::string& name, int track) {
    ctl->AddFinishHandler([this, name](Controller&, const Controller::EventArgument&) { calls.push_back(name); },
                          track);
  }
};

TEST(PellamControllerTest, NonLoopingSetPlaysUntilItCompletes) {
  Fixture f;
  f.Handler("h", 0);
  f.ctl->Set(0, "a", false);
  EXPECT_TRUE(f.ctl->IsPlaying(0));
  // The length of "a" is 1.0: the first 0.6 leaves it playing, the second brings the total to 1.2
  // and completes it.
  f.state.Update(0.6f);
  EXPECT_TRUE(f.ctl->IsPlaying(0));
  EXPECT_TRUE(f.calls.empty());
  f.state.Update(0.6f);
  EXPECT_FALSE(f.ctl->IsPlaying(0));
  EXPECT_EQ(f.calls, std::vector<std::string>{"h"});
}

TEST(PellamControllerTest, LoopingSetIsNotRecordedAndRunsHandlersAtTheFirstComplete) {
  Fixture f;
  f.ctl->Set(0, "loop", true);
  // False although the loop is running, because IsPlaying goes by the records and a looping entry
  // gets none.
  EXPECT_FALSE(f.ctl->IsPlaying(0));
  f.Handler("h", 0);
  f.state.Update(0.5f);
  EXPECT_TRUE(f.calls.empty());
  f.state.Update(0.6f);
  EXPECT_EQ(f.calls, std::vector<std::string>{"h"});
  f.state.Update(1.0f);  // the next loop finds the handler list emptied
  EXPECT_EQ(f.calls.size(), 1u);
}

TEST(PellamControllerTest, HandlersWaitForTheQueuedEntryAndRunOnceInOrder) {
  Fixture f;
  f.ctl->Set(0, "a", false);
  f.ctl->Add(0, "b", false, 0);
  f.Handler("first", 0);
  f.Handler("second", 0);
  f.state.Update(1.1f);  // "a" completes, "b" takes over
  EXPECT_TRUE(f.calls.empty());
  EXPECT_TRUE(f.ctl->IsPlaying(0));
  // "b" lasts 0.5, so this completes it whatever time was left over from "a"; no record remains
  // and both handlers run.
  f.state.Update(0.6f);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"first", "second"}));
  // Adding a handler to an idle track does not run it; it waits for the next animation that
  // finishes there.
  f.Handler("later", 0);
  f.state.Update(1.0f);  // nothing finishes any more
  EXPECT_EQ(f.calls.size(), 2u);
  f.ctl->Set(0, "a", false);
  f.state.Update(1.1f);
  EXPECT_EQ(f.calls.back(), "later");
}

TEST(PellamControllerTest, ClearOfOneTrackEmptiesTheRecordsOfEveryTrack) {
  Fixture f;
  f.ctl->Set(0, "a", false);
  f.ctl->Set(1, "b", false);
  // No Update has run, so track 0 reads as not playing because of this call and not because "a"
  // reached its end.
  f.ctl->Clear(1);
  EXPECT_FALSE(f.ctl->IsPlaying(1));
  EXPECT_FALSE(f.ctl->IsPlaying(0));
  EXPECT_TRUE(f.ctl->GetKeeper().IsEmpty());
}

TEST(PellamControllerTest, AHandlerAddingAHandlerLeavesItForTheNextFinish) {
  Fixture f;
  f.ctl->AddFinishHandler(
      [&f](Controller&, const Controller::EventArgument&) {
        f.calls.push_back("outer");
        f.Handler("inner", 0);
      },
      0);
  f.ctl->Set(0, "b", false);
  f.state.Update(0.6f);
  EXPECT_EQ(f.calls, std::vector<std::string>{"outer"});
  // The second finish runs "inner" alone: "outer" left the list when it ran, and the handler it
  // added was kept.
  f.ctl->Set(0, "b", false);
  f.state.Update(0.6f);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST(PellamStateTest, ForwardsTrackEventsWithTheEntry) {
  Fixture f;
  auto& s = f.ctl->GetState();
  std::vector<std::string> seen;
  int token = s.StartHandler.AddListener(
      [&](Pellam::Animation::State& sender, const Pellam::Animation::State::EventArgument& arg) {
        EXPECT_EQ(&sender, &s);
        seen.push_back("start " + arg.Entry->name);
      });
  // This listener stays attached to the end, so the last Update must stop short of completing "a":
  // 0.1 of 1.0.
  s.CompleteHandler.AddListener([&](auto&, const auto& arg) { seen.push_back("complete " + arg.Entry->name); });
  auto entry = s.Set(0, "b", false);
  ASSERT_TRUE(entry);
  f.state.Update(0.6f);
  EXPECT_EQ(seen, (std::vector<std::string>{"start b", "complete b"}));
  s.StartHandler.RemoveListener(token);
  s.Set(0, "a", false);
  f.state.Update(0.1f);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(&s.GetState(), &f.state);
}

TEST(PellamKeeperTest, RecordsPerTrackAndLogsTheirCounts) {
  Fixture f;
  auto keeper = Keeper::Create();
  EXPECT_TRUE(keeper->IsEmpty());
  keeper->OutputLog();
  EXPECT_TRUE(f.host.log().Contains("SkelModel Playing anim log.\n"));
  auto e0 = f.state.SetAnimation(0, "a", false);
  auto e2 = f.state.SetAnimation(2, "b", false);
  keeper->Register(e0);
  keeper->Register(e2);
  // Records are counted, not merged: two registrations of e2 less one removal leave 1, which is
  // the "[2] 1" in the log.
  keeper->Register(e2);
  keeper->Remove(*e2);
  EXPECT_FALSE(keeper->IsEmpty(2));
  keeper->Clear(0);
  EXPECT_TRUE(keeper->IsEmpty(0));
  // A track that was never registered counts as empty. Track 0, registered and then cleared, is
  // still listed in the log with a count of 0.
  EXPECT_TRUE(keeper->IsEmpty(5));
  keeper->OutputLog();
  EXPECT_TRUE(f.host.log().Contains("SkelModel Playing anim log.\n[0] 0\n[2] 1\n"));
}

}  // namespace pellam_animation_test
