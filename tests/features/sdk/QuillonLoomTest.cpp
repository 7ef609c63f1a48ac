#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "features/sdk/QuillonLoom.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::QuillonLoom;

class QuillonLoomTest : public ::testing::Test {
 protected:
  QuillonLoomTest() { QuillonLoom::Initialize(); }
  eng::testing::Host host;
};

TEST_F(QuillonLoomTest, NoDelayItemsRunInTheNextFrameInOrder) {
  ASSERT_NE(QuillonLoom::ins(), nullptr);
  std::vector<std::string> ran;
  for (const char* name : {"a", "b", "c"})
    QuillonLoom::QueueOnMainThread([&](std::any p) { ran.push_back(std::any_cast<std::string>(p)); }, std::string(name));
  EXPECT_TRUE(ran.empty()) << "never inside the call";
  host.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  host.Frame();
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(QuillonLoomTest, ADelayedItemRunsInTheFirstFrameAtLeastItsDelayOfGameTimeLater) {
  host.Frame(0.1);
  const double queuedAt = eng::Time::timeAsDouble();
  double ranAt = -1;
  QuillonLoom::QueueOnMainThread([&](std::any) { ranAt = eng::Time::timeAsDouble(); }, {}, 0.5f);
  double last = queuedAt;
  for (int i = 0; i < 20 && ranAt < 0; ++i) {
    last = eng::Time::timeAsDouble();
    host.Frame(0.1);
  }
  ASSERT_GE(ranAt, 0);
  EXPECT_GE(ranAt - queuedAt, 0.5 - 1e-9);
  EXPECT_LT(last - queuedAt, 0.5) << "not a frame later than needed";
  // Paused game time holds it back.
  ranAt = -1;
  QuillonLoom::QueueOnMainThread([&](std::any) { ranAt = 1; }, {}, 0.2f);
  eng::Time::SetTimeScale(0);
  host.Frames(10);
  EXPECT_LT(ranAt, 0);
  eng::Time::SetTimeScale(1);
  host.Seconds(0.3);
  EXPECT_EQ(ranAt, 1);
}

TEST_F(QuillonLoomTest, AnActionQueuedByAnActionRunsInALaterFrame) {
  std::vector<int> frames;
  int frame = 0;
  QuillonLoom::QueueOnMainThread(
      [&](std::any) {
        frames.push_back(frame);
        QuillonLoom::QueueOnMainThread([&](std::any) { frames.push_back(frame); }, {});
      },
      {});
  for (frame = 1; frame <= 3; ++frame) host.Frame();
  EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(QuillonLoomTest, ItsObjectOutlivesSceneChangesAndADisabledOneIsForgotten) {
  QuillonLoom* loom = QuillonLoom::ins();
  ASSERT_NE(loom, nullptr);
  EXPECT_EQ(loom->sceneObject().name(), "QuillonLoom");
  EXPECT_TRUE(QuillonLoom::isInitialized());
  QuillonLoom::Initialize();  // once only
  EXPECT_EQ(host.engine().world().FindObjectsOfType<QuillonLoom>().size(), 1u);
  EXPECT_EQ(&loom->sceneObject().scene(), &host.engine().world().dontDestroyOnLoadScene());
  EXPECT_EQ(QuillonLoom::ins(), loom);

  loom->sceneObject().SetActive(false);
  EXPECT_FALSE(QuillonLoom::isInitialized());
  bool ran = false;
  QuillonLoom::QueueOnMainThread([&](std::any) { ran = true; }, {});  // nowhere to go
  host.Frame();
  EXPECT_FALSE(ran);
  // Asked again, a new one is made.
  ASSERT_NE(QuillonLoom::ins(), nullptr);
  EXPECT_NE(QuillonLoom::ins(), loom);
}

}  // namespace
