/*
 * Covers the main-thread queue as the engine uses it: host.Frame drains it, so work posted by
 * other threads runs on the thread that steps the host. The tests check order within a posting
 * thread, the delay of nested posts to the next frame, and engine messages sent by object name.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/testing/Host.h"

namespace {

TEST(MainThreadQueueThreads, FourThreadsPostInOrderToTheMainThread) {
  eng::testing::Host host;
  const auto mainId = std::this_thread::get_id();
  constexpr int kThreads = 4, kEach = 500;
  // Sized before the threads start, so the actions index existing vectors and never resize the
  // outer one.
  std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
  int offThread = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        eng::MainThreadQueue::Post([&, t, i] {
          if (std::this_thread::get_id() != mainId) ++offThread;
          seen[t].push_back(i);
        });
    });
  // Frames while the threads post.
  for (int f = 0; f < 20; ++f) host.Frame();
  for (auto& th : threads) th.join();
  // One more frame after the joins runs whatever was posted after the last drain in the loop.
  host.Frame();
  EXPECT_EQ(offThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
  }
}

TEST(MainThreadQueueThreads, PostsMadeDuringADrainRunNextFrame) {
  eng::testing::Host host;
  std::vector<int> frames;
  // The thread is joined before the first frame, so the outer post is sure to be waiting for frame
  // 1. The inner one is made during that frame's drain and runs in frame 2.
  std::thread([&] {
    eng::MainThreadQueue::Post([&] {
      frames.push_back(eng::Time::frameCount());
      eng::MainThreadQueue::Post([&] { frames.push_back(eng::Time::frameCount()); });
    });
  }).join();
  host.Frames(3);
  EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

// Registers a message handler on waking and records "object name:text". got is set after
// AddComponent returns, so it may still be null during OnWake; the handler reads it when a message
// arrives.
class Receiver : public eng::ComponentT<Receiver, eng::Behaviour> {
 public:
  std::vector<std::string>* got = nullptr;

 protected:
  void OnWake() override {
    RegisterMessage("OnMessage", [this](const eng::MessageArg& a) { got->push_back(sceneObject().name() + ":" + a.text); });
  }
};

TEST(MainThreadQueueThreads, EngineMessagesToNamedObjects) {
  eng::testing::Host host;
  std::vector<std::string> got;
  auto& hidden = eng::CreateObject("CallbackObject");
  // This object has the same name and is created first, so the lookup must pass over it because it
  // is inactive.
  hidden.SetActive(false);
  hidden.AddComponent<Receiver>().got = &got;
  auto& live = eng::CreateObject("CallbackObject");
  auto& r = live.AddComponent<Receiver>();
  r.got = &got;
  std::thread([] {
    eng::PostMessage("CallbackObject", "OnMessage", "ok");
    eng::PostMessage("Nobody", "OnMessage", "lost");
    eng::PostMessage("Nobody", "OnMessage", "lost again");
    eng::PostMessage("CallbackObject", "NoSuchMethod", "x");
  }).join();
  host.Frame();
  EXPECT_EQ(got, (std::vector<std::string>{"CallbackObject:ok"}));  // the first active one
  // One warning is for "Nobody" and one for the unknown method on a live object. The second
  // message to "Nobody" has the same object and method and adds no warning.
  EXPECT_EQ(host.log().Count("found no receiver", eng::LogType::Warning), 2u);
  EXPECT_EQ(host.log().Count("\"OnMessage\" to \"Nobody\"", eng::LogType::Warning), 1u);
}

}  // namespace
