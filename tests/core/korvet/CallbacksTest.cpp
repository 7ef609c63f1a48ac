/*
 * Checks the helpers that call std::function callbacks and UI events which may be unset or absent.
 * For plain callbacks, Call does nothing or gives a fallback result when the function is empty,
 * and HasAction tells whether it is set. For events, SetEvent replaces the listeners, AddEvent
 * appends one, and both take a pointer that may be null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/ext/nsActionExtensions.h"
#include "core/korvet/ext/nsUIActionExtensions.h"
#include "core/korvet/ext/nsUIEventExtensions.h"
#include "platform/engine/ui/Event.h"

using Korvet::nsActionExtensions;
using Korvet::nsUIActionExtensions;

namespace {

TEST(Callbacks, UICallOnlyWhenSet) {
  std::string log;
  std::function<void()> none;
  std::function<void(int, std::string, char)> three = [&](int a, std::string b, char c) {
    log += std::to_string(a) + b + c;
  };
  nsUIActionExtensions::Call(none);
  // The argument is simply dropped, since there is no function to receive it.
  nsUIActionExtensions::Call(std::function<void(int)>(), 1);
  nsUIActionExtensions::Call(three, 1, "x", '!');
  EXPECT_EQ(log, "1x!");
  EXPECT_FALSE(nsUIActionExtensions::HasAction(none));
  EXPECT_TRUE(nsUIActionExtensions::HasAction(three));
}

TEST(Callbacks, PlainCallWithoutResult) {
  int hits = 0;
  std::function<void()> zero = [&] { ++hits; };
  std::function<void(int, int)> two = [&](int a, int b) { hits += a * b; };
  nsActionExtensions::Call(zero);
  nsActionExtensions::Call(two, 3, 4);
  nsActionExtensions::Call(std::function<void(int, int, int)>(), 1, 2, 3);
  // One from zero plus 3 * 4 from two; the unset three-argument callback adds nothing.
  EXPECT_EQ(hits, 13);
  EXPECT_TRUE(nsActionExtensions::HasAction(zero));
  EXPECT_FALSE(nsActionExtensions::HasAction(std::function<void()>()));
}

// An argument beyond the function's own parameters is the fallback for an unset function. Without
// it the result is the type's empty value: 0, false or nullopt.
TEST(Callbacks, PlainCallWithResultFallsBack) {
  std::function<int(int)> twice = [](int v) { return v * 2; };
  std::function<int(int)> unsetInt;
  std::function<bool()> unsetBool;
  std::function<std::optional<std::string>(int, int)> unsetText;
  EXPECT_EQ(nsActionExtensions::Call(twice, 5), 10);
  EXPECT_EQ(nsActionExtensions::Call(twice, 5, -1), 10);  // set: the fallback is not used
  EXPECT_EQ(nsActionExtensions::Call(unsetInt, 5), 0);
  // unsetInt takes one int, so 5 is its argument and -1 the fallback.
  EXPECT_EQ(nsActionExtensions::Call(unsetInt, 5, -1), -1);
  EXPECT_FALSE(nsActionExtensions::Call(unsetBool));
  EXPECT_TRUE(nsActionExtensions::Call(unsetBool, true));
  EXPECT_FALSE(nsActionExtensions::Call(unsetText, 1, 2).has_value());
  EXPECT_EQ(nsActionExtensions::Call(unsetText, 1, 2, std::optional<std::string>("x")), "x");
}

}  // namespace

namespace {

using Korvet::nsUIEventExtensions;

TEST(UIEvents, SetEventReplacesRunTimeListenersOnly) {
  std::string log;
  eng::ui::Event<> event;
  event.AddListener([&] { log += "old"; });
  nsUIEventExtensions::SetEvent(&event, [&] { log += "1"; });
  nsUIEventExtensions::SetEvent(&event, [&] { log += "2"; });
  // Both the listener added directly and the first one set are gone, which is why the log below
  // holds neither "old" nor "1".
  EXPECT_EQ(event.listenerCount(), 1);
  nsUIEventExtensions::Call(&event);
  EXPECT_EQ(log, "2");
}

TEST(UIEvents, AddEventKeepsTheOthersInOrder) {
  std::vector<int> seen;
  eng::ui::Event<int> event;
  nsUIEventExtensions::AddEvent(&event, [&](int v) { seen.push_back(v); });
  nsUIEventExtensions::AddEvent(&event, [&](int v) { seen.push_back(v * 10); });
  event.Invoke(3);
  // Order matters here: 3 comes from the listener added first, 30 from the second.
  EXPECT_EQ(seen, (std::vector<int>{3, 30}));

  nsUIEventExtensions::SetEvent(&event, [&](int v) { seen.push_back(-v); });
  event.Invoke(1);
  // Only the new listener answers the second Invoke; had the earlier two stayed, 1 and 10 would be
  // in the list as well.
  EXPECT_EQ(seen, (std::vector<int>{3, 30, -1}));
}

TEST(UIEvents, AbsentEventsAndUnsetCallbacks) {
  // Typed as a pointer to Event<> so that the helpers can deduce the event's arguments; a bare
  // nullptr carries no such type.
  eng::ui::Event<>* absent = nullptr;
  nsUIEventExtensions::SetEvent(absent, [] {});
  nsUIEventExtensions::AddEvent(absent, [] {});
  nsUIEventExtensions::Call(absent);
  EXPECT_FALSE(nsUIEventExtensions::HasAction(absent));

  eng::ui::Event<> event;
  EXPECT_TRUE(nsUIEventExtensions::HasAction(&event));  // no listeners, still there
  // An unset callback is not registered, so the count stays 0 and Call has nothing empty to
  // invoke.
  nsUIEventExtensions::AddEvent(&event, std::function<void()>());
  EXPECT_EQ(event.listenerCount(), 0);
  nsUIEventExtensions::Call(&event);
}

}  // namespace
