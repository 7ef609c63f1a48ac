/*
 * Checks the order in which an event calls its listeners, what happens when the list changes
 * during a call, and what a copy keeps. Listeners write to a shared log, so order and repeats can
 * be read from it. Expected logs differ from call to call because each step changes the list
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Event.h"
#include "platform/testing/Host.h"

namespace {

using eng::ui::Event;

struct Listener : eng::ComponentT<Listener, eng::Behaviour> {
  // Must point at a log before the event is invoked, since Heard writes through it.
  std::vector<std::string>* log = nullptr;
  void Heard(int v) { log->push_back(name() + ":" + std::to_string(v)); }
};

TEST(UiEvent, AssetListenersFirstThenRunTimeOverASnapshot) {
  eng::testing::Host host;
  std::vector<std::string> log;
  auto& target = eng::CreateObject("Target").AddComponent<Listener>();
  target.SetName("asset");
  target.log = &log;
  Event<int> e;
  e.AddListener([&](int v) { log.push_back("run1:" + std::to_string(v)); });
  e.AddPersistentListener(target, &Listener::Heard);
  int second = e.AddListener([&](int v) {
    log.push_back("run2:" + std::to_string(v));
    // Added in the middle of Invoke(1), which runs over the list as it stood at the start, so it
    // is first heard in Invoke(2).
    e.AddListener([&](int w) { log.push_back("late:" + std::to_string(w)); });
  });
  e.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"asset:1", "run1:1", "run2:1"}));

  log.clear();
  e.RemoveListener(second);
  e.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"asset:2", "run1:2", "late:2"}));

  log.clear();
  e.RemoveAllListeners();
  e.Invoke(3);
  EXPECT_EQ(log, (std::vector<std::string>{"asset:3"}));

  // A copy keeps the asset listeners only; a destroyed target is skipped.
  e.AddListener([&](int) { log.push_back("run"); });
  Event<int> copy = e;
  log.clear();
  copy.Invoke(4);
  EXPECT_EQ(log, (std::vector<std::string>{"asset:4"}));
  eng::DestroyImmediate(target.sceneObject());
  log.clear();
  copy.Invoke(5);
  EXPECT_TRUE(log.empty());
}

TEST(UiEvent, ListenerRemovedDuringInvokeStillRunsThisTime) {
  std::vector<int> seen;
  Event<> e;
  int b = 0;
  e.AddListener([&] {
    seen.push_back(1);
    // b is captured by reference because the second listener's id is known only after this one has
    // been added. The second Invoke removes the same id again, which has no effect.
    e.RemoveListener(b);
  });
  b = e.AddListener([&] { seen.push_back(2); });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
}

}  // namespace
