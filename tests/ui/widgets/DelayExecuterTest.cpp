/*
 * Checks a node that waits a number of seconds, runs its callback once and then removes itself.
 * DelayWorld supplies the host, a root to hang the node on and a counter the callback raises; the
 * NodeRef turns false once the node is gone, so counter and reference together show both effects.
 */
#include <gtest/gtest.h>

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "ui/widgets/DelayExecuter.h"

namespace {

using Vantor::DelayExecuter;
using Vantor::NodeRef;

class DelayRoot : public eng::ComponentT<DelayRoot, Vantor::UIRootBehaviour> {};

struct DelayWorld {
  DelayWorld() { root = &eng::CreateObject("Root").AddComponent<DelayRoot>(); }
  NodeRef<DelayExecuter> Make(int seconds) {
    return Vantor::MakeNode<DelayExecuter>(*root, [this] { ++runs; }, seconds);
  }
  eng::testing::Host host;
  DelayRoot* root = nullptr;
  int runs = 0;
};

TEST(DelayExecuter, ZeroSecondsRunsOnTheFirstFrameWithTimeAndGoesInItsLatePass) {
  DelayWorld w;
  NodeRef<DelayExecuter> node = w.Make(0);
  EXPECT_EQ(node->parent(), w.root);
  EXPECT_EQ(node->refTransform(), nullptr);
  w.host.Frame();  // the state's first pass adds no time
  EXPECT_EQ(w.runs, 0);
  ASSERT_TRUE(node);
  w.host.Frame();
  EXPECT_EQ(w.runs, 1);
  EXPECT_FALSE(node);
  w.host.Frames(3);
  EXPECT_EQ(w.runs, 1);
}

TEST(DelayExecuter, RunsOnceAfterMoreThanItsDelay) {
  DelayWorld w;
  NodeRef<DelayExecuter> node = w.Make(2);
  // 1.9 s stays short of the delay, and the further 0.2 s brings the sum to 2.1, past 2.
  w.host.Seconds(1.9);
  EXPECT_EQ(w.runs, 0);
  EXPECT_TRUE(node);
  w.host.Seconds(0.2);
  EXPECT_EQ(w.runs, 1);
  EXPECT_FALSE(node);
  w.host.Seconds(3);
  EXPECT_EQ(w.runs, 1);
}

TEST(DelayExecuter, KilledBeforeItsTimeNeverRuns) {
  DelayWorld w;
  NodeRef<DelayExecuter> node = w.Make(1);
  w.host.Seconds(0.5);
  node->Kill();
  w.host.Frame();
  EXPECT_FALSE(node);
  w.host.Seconds(2);
  EXPECT_EQ(w.runs, 0);

  // Killed in the very frame its time is up, before the walk reaches it: the callback is already gone.
  NodeRef<DelayExecuter> late = w.Make(0);
  // This frame adds no time yet, so the callback would run in the next one. Killing the node
  // between the two must still prevent it.
  w.host.Frame();
  late->Kill();
  w.host.Frames(2);
  EXPECT_EQ(w.runs, 0);
}

TEST(DelayExecuter, WithoutACallbackItStillGoes) {
  DelayWorld w;
  NodeRef<DelayExecuter> node = Vantor::MakeNode<DelayExecuter>(*w.root, nullptr, 0);
  w.host.Frames(2);
  EXPECT_FALSE(node);
}

}  // namespace
