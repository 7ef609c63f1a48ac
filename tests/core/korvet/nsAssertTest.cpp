/*
 * Follows a log message from the engine's log to the assert window and its buttons. Register
 * connects nsAssert to the log; from there errors go into a ten-entry buffer, while exceptions and
 * asserts open a window that the GUI pass draws. Some tests write to the log and so must register
 * first, others call LogMessageCallBack directly. The buffers, the window reference and the report
 * event are static, so state would carry over between tests without the fixture's cleanup. With
 * the debug tools off, registration is refused and no window opens.
 */
#include "core/korvet/nsAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/korvet/DebugTools.h"
#include "core/korvet/nsAssertWindow.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/ImGui.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/Host.h"

namespace assert_test {

using Korvet::DebugTools;
using Korvet::nsAssert;
using Korvet::nsAssertWindow;
using Korvet::nsErrorReport;

// Clears the static state before each test and disconnects from the log after it. The host is a
// member, so it exists before the constructor body runs and is still alive while the destructor
// calls Unregister.
class AssertTest : public ::testing::Test {
 public:
  explicit AssertTest(bool debugTools = true) {
    DebugTools::SetEnabled(debugTools);
    nsAssert::errors.Clear();
    nsAssert::user_logs.Clear();
    nsAssert::s_assertWindow_.Reset();
  }
  ~AssertTest() override {
    nsAssert::Unregister();
    DebugTools::SetEnabled(false);
  }

  std::vector<nsAssertWindow*> Windows() { return eng::FindObjectsOfType<nsAssertWindow>(true); }
  // Install is used here to reach the render system already in place: the widgets read are those
  // recorded in the last frame.
  const std::vector<eng::imgui::Widget>& Widgets() { return eng::render::Install(host.engine()).gui().widgets(); }

  eng::testing::Host host;
};

TEST_F(AssertTest, BuffersKeepTheLastTen) {
  ASSERT_TRUE(nsAssert::Register());
  // Eleven messages go into ten places, so "e0" drops out. Head is then the newest, "e10", and
  // Tail the oldest one left, "e1".
  for (int i = 0; i <= 10; ++i) eng::Log::Error("e" + std::to_string(i));
  EXPECT_EQ(nsAssert::errors.GetEnableCount(), 10);
  EXPECT_EQ(nsAssert::errors.Head(), "e10");
  EXPECT_EQ(nsAssert::errors.Tail(), "e1") << "the oldest was evicted";
  EXPECT_TRUE(Windows().empty()) << "errors open no window";

  // Neither warnings nor plain information enter the error buffer, so its head must stay "e10".
  for (const char* quiet : {"warn", "note"}) {
    eng::Log::Warning(quiet);
    eng::Log::Info(quiet);
  }
  EXPECT_EQ(nsAssert::errors.Head(), "e10");

  for (int i = 0; i <= 10; ++i) nsAssert::AddUserLog("u" + std::to_string(i));
  EXPECT_EQ(nsAssert::user_logs.GetEnableCount(), 10);
  EXPECT_EQ(nsAssert::user_logs.Tail(), "u1");
}

TEST_F(AssertTest, OneWindowAtATime) {
  ASSERT_TRUE(nsAssert::Register());
  eng::Log::Exception("first");
  // Arrives while the first window is open and is dropped, not queued: the window count and the
  // message both stay as they were.
  eng::Log::Write(eng::LogType::Assert, "second", "trace");
  ASSERT_EQ(Windows().size(), 1u);
  nsAssertWindow* first = Windows()[0];
  EXPECT_EQ(first->sceneObject().name(), "AssertWindow");
  // The message is the text, a line break and the stack trace; with an empty trace the break
  // remains at the end.
  EXPECT_EQ(first->message, "first\n");
  EXPECT_EQ(nsAssert::s_assertWindow_.get(), first);

  ASSERT_TRUE(host.ClickGuiButton("Continue"));
  // The window is gone only after a frame has run; then the next exception may open a new one.
  host.Frame();
  EXPECT_TRUE(Windows().empty());
  EXPECT_FALSE(nsAssert::IsWindowShown());

  eng::Log::Write(eng::LogType::Exception, "third", "at Bar()");
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Windows()[0]->message, "third\nat Bar()");
}

TEST_F(AssertTest, TheGuiPassLaysOutTheWindow) {
  nsAssert::LogMessageCallBack("bad thing", "at Foo()", eng::LogType::Exception);
  // The render system has to be installed before the frame, or no GUI pass would record widgets to
  // inspect.
  eng::render::Install(host.engine());
  host.Frame();
  using K = eng::imgui::WidgetKind;
  struct Expect {
    K kind;
    std::string text;
  };
  // Widgets are listed in the order they are drawn: the title box, the box with the four buttons,
  // then the scroll view holding the message.
  const std::vector<Expect> expected = {{K::Area, ""},           {K::Group, "box"},      {K::Label, "Assert"},
                                        {K::Group, "box"},       {K::Button, "Continue"}, {K::Button, "Restart"},
                                        {K::Button, "Report"},   {K::Button, "Copy"},     {K::ScrollView, ""},
                                        {K::Label, "bad thing\nat Foo()"}};
  const auto& widgets = Widgets();
  // Fatal on purpose, since the loop below indexes both lists by the same position.
  ASSERT_EQ(widgets.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(widgets[i].kind, expected[i].kind) << i;
    if (expected[i].kind != K::Area && expected[i].kind != K::ScrollView) {
      EXPECT_EQ(widgets[i].text, expected[i].text) << i;
    }
  }
  // The area keeps a margin of 10 on every side, which makes its width and height 20 less than the
  // screen's.
  const eng::Rect area = widgets[0].rect;
  EXPECT_FLOAT_EQ(area.x, 10);
  EXPECT_FLOAT_EQ(area.y, 10);
  EXPECT_FLOAT_EQ(area.width, static_cast<float>(host.engine().screen().width - 20));
  EXPECT_FLOAT_EQ(area.height, static_cast<float>(host.engine().screen().height - 20));
  // Left to right.
  EXPECT_LT(widgets[4].rect.x, widgets[5].rect.x);
  EXPECT_LT(widgets[6].rect.x, widgets[7].rect.x);
}

TEST_F(AssertTest, CopyPutsTheMessageOnTheClipboard) {
  nsAssert::LogMessageCallBack("copied", "stack", eng::LogType::Assert);
  ASSERT_TRUE(host.ClickGuiButton("Copy"));
  EXPECT_EQ(host.device().clipboard, "copied\nstack");
  EXPECT_EQ(Windows().size(), 1u) << "Copy keeps the window";
}

TEST_F(AssertTest, ReportIsInertWithoutAHandler) {
  // With no handler subscribed the click is still accepted, but nothing happens and the window
  // stays open.
  nsAssert::LogMessageCallBack("reported", "", eng::LogType::Exception);
  ASSERT_TRUE(host.ClickGuiButton("Report"));
  EXPECT_EQ(Windows().size(), 1u);

  std::vector<std::string> seen;
  // The handler captures a local vector by reference and the event is static, so it must be
  // removed before the test ends. The token returned here is the key for that, and zero is not a
  // valid one.
  const auto token = nsAssertWindow::createReport.Add([&](const std::string& m) {
    seen.push_back(m);
    return nsErrorReport{"tester", m};
  });
  ASSERT_NE(token, 0u);
  ASSERT_TRUE(host.ClickGuiButton("Report"));
  EXPECT_EQ(seen, std::vector<std::string>{"reported\n"});

  // A token works once: the second removal finds nothing and returns false.
  EXPECT_TRUE(nsAssertWindow::createReport.Remove(token));
  EXPECT_FALSE(nsAssertWindow::createReport.Remove(token));
  // The click after the removal must not reach the handler, so the count stays at one.
  ASSERT_TRUE(host.ClickGuiButton("Report"));
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(AssertTest, RestartLoadsTheFirstScene) {
  // Registers a scene under build index 0, the one Restart loads. The marker object it creates
  // proves that the scene's setup really ran.
  eng::SceneManager::Current().Register("Boot", 0, [](eng::Scene&) { eng::CreateObject("BootMarker"); });
  nsAssert::LogMessageCallBack("restart", "", eng::LogType::Exception);
  ASSERT_TRUE(host.ClickGuiButton("Restart"));
  // The click does not have to finish the load at once; the checks wait until two frames have
  // passed.
  host.Frames(2);
  EXPECT_EQ(eng::SceneManager::Current().GetActiveScene().buildIndex, 0);
  EXPECT_NE(eng::FindObject("BootMarker"), nullptr);
  EXPECT_TRUE(Windows().empty()) << "the old scene went with the window";
}

// Runs the same fixture with the debug tools switched off before the test body starts.
class AssertWithoutDebugToolsTest : public AssertTest {
 public:
  AssertWithoutDebugToolsTest() : AssertTest(false) {}
};

TEST_F(AssertWithoutDebugToolsTest, NoWindowOpens) {
  EXPECT_FALSE(nsAssert::Register());
  eng::Log::Exception("hidden");
  // Calling the handler directly bypasses the refused registration, so these two calls show that
  // the handler itself also declines to open a window.
  nsAssert::LogMessageCallBack("hidden", "stack", eng::LogType::Exception);
  nsAssert::LogMessageCallBack("hidden", "stack", eng::LogType::Assert);
  host.Frame();
  EXPECT_TRUE(Windows().empty());
  EXPECT_FALSE(nsAssert::IsWindowShown());
  // The error buffer still works for whoever calls the handler.
  nsAssert::LogMessageCallBack("kept", "", eng::LogType::Error);
  EXPECT_EQ(nsAssert::errors.Head(), "kept");
}

}  // namespace assert_test
