/*
 * Tests how log lines reach listeners and sinks, how the console prints them with and without
 * colour, and how MainThreadQueue runs posted actions. A line written on the main thread reaches
 * listeners at once, while actions posted to the queue wait for Drain. ListenerProbe records what
 * a listener hears, and LogCapture records lines as a sink. Log and the queue are static and
 * shared by the tests, so whatever a test registers must be removed again before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/LogMarkup.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/testing/LogCapture.h"

using namespace eng;

namespace {

// A copy of one delivered line. onMainThread is recorded during the callback, as it could not be
// found out afterwards.
struct Heard {
  std::string message, stack;
  LogType type;
  bool onMainThread;
};

// Adds a listener for the test's lifetime, recording what it hears.
class ListenerProbe {
 public:
  // The callback captures this, so the probe must stay at one address for as long as it is
  // registered. The line is stored before also_ runs, so it is on record even if also_ writes to
  // the log in turn.
  explicit ListenerProbe(std::function<void(const std::string&)> also = {}) : also_(std::move(also)) {
    id_ = Log::AddListener([this](const std::string& m, const std::string& s, LogType t) {
      heard.push_back({m, s, t, MainThreadQueue::IsMainThread()});
      if (also_) also_(m);
    });
  }
  // Without this the log would go on calling into a probe that no longer exists.
  ~ListenerProbe() { Log::RemoveListener(id_); }
  // Compares whole messages, unlike LogCapture::Count, which also matches parts of a message.
  int count(const std::string& m) const {
    int n = 0;
    for (const auto& h : heard) n += h.message == m;
    return n;
  }
  std::vector<Heard> heard;

 private:
  // May be empty, so it is tested before the call; calling an empty std::function would throw.
  std::function<void(const std::string&)> also_;
  int id_;
};

// Resets the shared queue on both sides of a test, so that actions left over from one test cannot
// run in another, where the locals they refer to are gone.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThreadQueue::Reset(); }
  void TearDown() override { MainThreadQueue::Reset(); }
};

}  // namespace

TEST_F(LogTest, ListenerGetsMessageStackAndTypeOnceAtOnce) {
  ListenerProbe probe;
  Log::Write(LogType::Assert, "checked", "at A\nat B");
  ASSERT_EQ(probe.heard.size(), 1u);  // before any drain
  EXPECT_EQ(probe.heard[0].message, "checked");
  EXPECT_EQ(probe.heard[0].stack, "at A\nat B");
  EXPECT_EQ(probe.heard[0].type, LogType::Assert);
  EXPECT_TRUE(probe.heard[0].onMainThread);
  MainThreadQueue::Drain();
  EXPECT_EQ(probe.heard.size(), 1u);  // not delivered a second time

  // The numeric values are part of the contract: reordering the enumerators would change the
  // meaning of a type passed or stored as a number.
  EXPECT_EQ(static_cast<int>(LogType::Error), 0);
  EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
  EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
  EXPECT_EQ(static_cast<int>(LogType::Log), 3);
  EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

TEST_F(LogTest, ListenerNeverHearsItsOwnLinesButOthersDo) {
  eng::testing::LogCapture capture;
  // Writes a second line from inside its own callback. That line must skip this listener, yet
  // still reach the other probe and the sink.
  ListenerProbe echo([](const std::string& m) {
    if (m == "outer") Log::Warning("echo of outer");
  });
  ListenerProbe other;
  Log::Info("outer");
  EXPECT_EQ(echo.count("outer"), 1);
  EXPECT_EQ(echo.count("echo of outer"), 0);
  EXPECT_EQ(other.count("outer"), 1);
  EXPECT_EQ(other.count("echo of outer"), 1);
  EXPECT_TRUE(capture.Contains("echo of outer", LogType::Warning));

  // A listener that writes on every line it hears does not loop.
  ListenerProbe chatty([](const std::string& m) { Log::Info("chatty heard " + m); });
  // The chatty listener hears "ping" and writes "chatty heard ping", which is not handed back to
  // it, so it has heard one line in all. The loose upper bound below is there to catch a loop.
  Log::Info("ping");
  EXPECT_EQ(chatty.count("ping"), 1);
  EXPECT_EQ(chatty.heard.size(), 1u);
  EXPECT_LE(capture.Count("chatty heard"), 3u);
}

TEST_F(LogTest, FailingListenerOrSinkDoesNotStopTheOthers) {
  // The throwing pair goes in ahead of the probe and the capture, so that, if delivery follows the
  // order of registration, the failures come before the receivers being checked.
  int throwingListener = Log::AddListener([](const std::string&, const std::string&, LogType) {
    throw std::runtime_error("listener broke");
  });
  int throwingSink = Log::AddSink([](const LogLine&) { throw std::runtime_error("sink broke"); });
  ListenerProbe probe;
  eng::testing::LogCapture capture;
  EXPECT_NO_THROW(Log::Error("still delivered"));
  EXPECT_EQ(probe.count("still delivered"), 1);
  EXPECT_TRUE(capture.Contains("still delivered", LogType::Error));
  // These two ids have no owner that removes them, so it is done by hand. Left in place, they
  // would throw during later tests.
  Log::RemoveListener(throwingListener);
  Log::RemoveSink(throwingSink);
}

TEST_F(LogTest, RemovedListenerHearsNothingMore) {
  int calls = 0;
  int id = Log::AddListener([&](const std::string&, const std::string&, LogType) { ++calls; });
  Log::Info("one");
  Log::RemoveListener(id);
  Log::Info("two");
  // A line from another thread takes the queued path to listeners, so the Drain after it is needed
  // to show that the removed listener is not reached that way either.
  std::thread([] { Log::Info("three, from elsewhere"); }).join();
  MainThreadQueue::Drain();
  EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, CaptureRecordsTypesCountsAndTakes) {
  eng::testing::LogCapture capture;
  Log::Info("loaded 3 items");
  Log::Warning("slow load");
  Log::Error("load failed: 404");
  Log::Exception(std::runtime_error("bad index"));
  Log::Write(LogType::Warning, "無限ループ!! a : b");

  EXPECT_TRUE(capture.Contains("load"));
  EXPECT_TRUE(capture.Contains("load", LogType::Error));
  // Text and type must match on the same line: "loaded" was logged as Log, and the Error line
  // contains just "load".
  EXPECT_FALSE(capture.Contains("loaded", LogType::Error));
  // Counts lines that contain the text: "loaded 3 items", "slow load" and "load failed: 404" make
  // three.
  EXPECT_EQ(capture.Count("load"), 3u);
  EXPECT_EQ(capture.Count("load", LogType::Warning), 1u);
  EXPECT_TRUE(capture.Contains("bad index", LogType::Exception));
  EXPECT_TRUE(capture.Contains("無限ループ!! a : b", LogType::Warning));

  // Take hands over the lines and leaves the capture empty but still attached.
  auto lines = capture.Take();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].message, "slow load");
  EXPECT_EQ(lines[1].type, LogType::Warning);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_FALSE(capture.Contains("load"));
}

TEST_F(LogTest, CaptureDetachesWhenDestroyed) {
  eng::testing::LogCapture outer;
  // Held by pointer so that it can be destroyed in mid-test while the outer capture stays
  // attached.
  auto inner = std::make_unique<eng::testing::LogCapture>();
  Log::Info("both");
  EXPECT_TRUE(inner->Contains("both"));
  inner.reset();
  Log::Info("outer only");  // must not reach the destroyed capture
  // Both "both" and "outer only" contain an "o", so the outer capture must count 2.
  EXPECT_EQ(outer.Count("o"), 2u);
}

TEST_F(LogTest, ConsoleSinkWritesTypeAndMessage) {
  int id = Log::AddConsoleSink();
  ::testing::internal::CaptureStdout();
  Log::Warning("disk low");
  Log::Write(LogType::Exception, "boom", "at Frame");
  std::string out = ::testing::internal::GetCapturedStdout();
  Log::RemoveSink(id);
  // The type goes in brackets before the message, and a stack, when there is one, follows on a
  // line of its own.
  EXPECT_EQ(out, "[Warning] disk low\n[Exception] boom\nat Frame\n");
}

TEST_F(LogTest, ColourMarkupBecomesAnsiOnATerminalAndPlainTextElsewhere) {
  // plain is the expected text with the second argument false, ansi with it true.
  struct Case {
    std::string text, plain, ansi;
  };
  // A hex colour turns into decimal parts: 0088FF gives 0;136;255. With eight digits the last two,
  // the alpha, are dropped, so 11223344 gives 17;34;51. The closing tag becomes a reset even when
  // the opening value could not be read. Other tags and an unfinished "<color" pass through
  // untouched.
  const Case cases[] = {
      {"<color=#0088FF>==========login==========</color>", "==========login==========",
       "\x1b[38;2;0;136;255m==========login==========\x1b[0m"},
      {"    <color=green>7</color> <color=red>F</color>", "    7 F",
       "    \x1b[38;2;0;128;0m7\x1b[0m \x1b[38;2;255;0;0mF\x1b[0m"},
      {"<color=#11223344>a</color>", "a", "\x1b[38;2;17;34;51ma\x1b[0m"},
      {"<color=#zz>odd</color>", "odd", "odd\x1b[0m"},         // a value it cannot read: no colour
      {"a < b and <b>bold</b> <color", "a < b and <b>bold</b> <color", "a < b and <b>bold</b> <color"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::RenderColourMarkup(c.text, false), c.plain) << c.text;
    EXPECT_EQ(eng::RenderColourMarkup(c.text, true), c.ansi) << c.text;
  }
  // Captured standard output is no terminal: the console writes plain text.
  int id = Log::AddConsoleSink();
  ::testing::internal::CaptureStdout();
  Log::Info("<color=#0088FF>SDK</color> ready");
  std::string out = ::testing::internal::GetCapturedStdout();
  Log::RemoveSink(id);
  EXPECT_EQ(out, "[Log] SDK ready\n");
}

TEST_F(LogTest, QueuePostsMadeDuringADrainWaitForTheNextOne) {
  std::vector<std::string> ran;
  MainThreadQueue::Post([&] {
    ran.push_back("a");
    MainThreadQueue::Post([&] { ran.push_back("posted during drain"); });
  });
  MainThreadQueue::Post([&] { ran.push_back("b"); });
  // Drain returns how many actions it ran: "a" and "b". The nested post stays pending, so an
  // action that posts itself again cannot keep a single Drain going for ever.
  EXPECT_EQ(MainThreadQueue::Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(MainThreadQueue::pending(), 1u);
  EXPECT_EQ(MainThreadQueue::Drain(), 1u);
  EXPECT_EQ(ran.back(), "posted during drain");
}

TEST_F(LogTest, QueueActionThatThrowsIsLoggedAndTheDrainGoesOn) {
  eng::testing::LogCapture capture;
  bool after = false;
  // The exception ends this action alone. It is logged with its text, and the next action still
  // runs.
  MainThreadQueue::Post([] { throw std::runtime_error("socket closed"); });
  MainThreadQueue::Post([&] { after = true; });
  EXPECT_NO_THROW(MainThreadQueue::Drain());
  EXPECT_TRUE(after);
  EXPECT_EQ(capture.Count("socket closed", LogType::Exception), 1u);
}
