/*
 * Pins down what the static Debug functions write to the log. A table pairs each logging call with
 * its expected level and text, and a LogCapture collects what the call produces. Two further tests
 * cover the forms that must stay silent and a format string that cannot be parsed. A capture has
 * to exist before the call it observes.
 */
#include "core/korvet/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"

namespace {

using eng::LogType;

// One row of the table. The call is stored and not run at once, so that it can be made inside its
// own capture.
struct Form {
  const char* what;
  std::function<void()> call;
  LogType type;
  std::string text;
};

TEST(DebugTest, EachFormWritesOneLineAtItsLevel) {
  // The pointer is null but typed, and its type is what selects the context overloads. A bare
  // nullptr or a string in the same place would mean something else.
  const eng::Object* context = nullptr;
  // Some rows differ only in their second argument: a string there is a colour and wraps the
  // message in a tag, while an object pointer is a context and leaves the text unchanged. A null
  // message becomes empty text, within its colour tag if there is one. Several lambdas capture
  // context by reference, so the table must not outlive it.
  const std::vector<Form> forms = {
      {"Log", [] { Debug::Log("hello"); }, LogType::Log, "hello"},
      {"Log number", [] { Debug::Log(0.5f); }, LogType::Log, "0.5"},
      {"Log context", [&] { Debug::Log("ctx", context); }, LogType::Log, "ctx"},
      {"Log null", [] { Debug::Log(nullptr); }, LogType::Log, ""},
      {"Log colour", [] { Debug::Log("hot", "red"); }, LogType::Log, "<color=red>hot</color>"},
      {"Log colour null", [] { Debug::Log(nullptr, "red"); }, LogType::Log, "<color=red></color>"},
      {"Log colour null text",
       [] { Debug::Log(static_cast<const char*>(nullptr), std::string("#00FF00")); },
       LogType::Log, "<color=#00FF00></color>"},
      {"HushfinLog", [] { Debug::HushfinLog("step"); }, LogType::Log, "<color=#0088FF>step</color>"},
      {"HushfinLog null", [] { Debug::HushfinLog(nullptr); }, LogType::Log, "<color=#0088FF></color>"},
      {"LogFormat", [&] { Debug::LogFormat(context, "VM HttpManager: {0}", 1.25f); }, LogType::Log,
       "VM HttpManager: 1.25"},
      {"NsLogFormat", [] { Debug::NsLogFormat("{0}-{1:D3}", "a", 7); }, LogType::Log, "a-007"},
      {"LogWarning", [] { Debug::LogWarning("careful"); }, LogType::Warning, "careful"},
      {"LogWarning context", [&] { Debug::LogWarning("careful", context); }, LogType::Warning, "careful"},
      {"LogWarningFormat", [] { Debug::LogWarningFormat("w{0}", true); }, LogType::Warning, "wTrue"},
      {"LogWarningFormat context", [&] { Debug::LogWarningFormat(context, "w{0}", 2); }, LogType::Warning, "w2"},
      {"LogError", [] { Debug::LogError("bad"); }, LogType::Error, "bad"},
      {"LogError context", [&] { Debug::LogError("bad", context); }, LogType::Error, "bad"},
      {"LogErrorFormat", [] { Debug::LogErrorFormat("e{0}", "x"); }, LogType::Error, "ex"},
      {"LogErrorFormat context", [&] { Debug::LogErrorFormat(context, "e{0}", 'y'); }, LogType::Error, "ey"},
      {"LogException", [] { Debug::LogException(std::runtime_error("boom")); }, LogType::Exception, "boom"},
      {"LogException context", [&] { Debug::LogException(std::logic_error("bang"), context); }, LogType::Exception,
       "bang"},
  };
  for (const Form& f : forms) {
    // A new capture for each row keeps the count at one line per call, whatever the rows before it
    // wrote.
    eng::testing::LogCapture log;
    f.call();
    auto lines = log.Take();
    // This must stop the test when it fails, since the next checks read lines[0].
    ASSERT_EQ(lines.size(), 1u) << f.what;
    EXPECT_EQ(lines[0].type, f.type) << f.what;
    EXPECT_EQ(lines[0].message, f.text) << f.what;
  }
}

TEST(DebugTest, AssertionFormsLogNothing) {
  eng::testing::LogCapture log;
  const eng::Object* context = nullptr;
  // The condition is false throughout, because a true one would stay silent even in an
  // implementation that does log failed assertions.
  Debug::Assert(false);
  Debug::Assert(false, "message");
  Debug::Assert(false, 42);
  Debug::Assert(false, context);
  Debug::Assert(false, "message", context);
  Debug::AssertFormat(false, "{0}", 1);
  Debug::AssertFormat(false, context, "{0}", 1);
  Debug::LogAssertion("a");
  Debug::LogAssertion("a", context);
  Debug::LogAssertionFormat("{0}", 1);
  Debug::LogAssertionFormat(context, "{0}", 1);
  // Both break calls have to return normally, or the checks after them would never be reached.
  Debug::Break();
  Debug::DebugBreak();
  Debug::ClearDeveloperConsole();
  Debug::DrawLine(eng::Vector3(0, 0, 0), eng::Vector3(1, 1, 1));
  Debug::DrawRay(eng::Vector3(0, 0, 0), eng::Vector3(0, 1, 0), eng::Color(1, 0, 0, 1), 2.0f, false);
  // One check at the end is enough, as the capture has been open since before the first call.
  EXPECT_TRUE(log.lines().empty());
}

TEST(DebugTest, MalformedFormatIsLoggedAndTheFormatKept) {
  eng::testing::LogCapture log;
  // The placeholder is never closed. The call must not throw; it writes two entries, an Exception
  // that names the problem and an Error that carries the raw format, so the caller's message is
  // not lost.
  Debug::LogErrorFormat("broken {0", 1);
  EXPECT_EQ(log.Count("FormatException", LogType::Exception), 1u);
  EXPECT_EQ(log.Count("broken {0", LogType::Error), 1u);
}

}  // namespace
