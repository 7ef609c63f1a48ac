/*
 * Checks the LogFile singleton, which listens to the engine log and appends error lines to
 * error.log in the persistent data folder. Tests write through eng::Log or WriteLog and then read
 * the file back. Init empties the file and registers the listener, OnDestroy removes it, and a
 * failed write turns writing off. Since the singleton outlives a test, each one has to end with
 * OnDestroy.
 */
#include "core/korvet/LogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/testing/Host.h"

namespace log_file_test {

using Korvet::LogFile;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogFileTest : public ::testing::Test {
 public:
  LogFileTest() { LogFile::Instance().Init("error"); }
  // Runs while host is still alive, because members are destroyed after the destructor body. The
  // constructor relies on the same order: host already exists when Init is called.
  ~LogFileTest() override { LogFile::Instance().OnDestroy(); }

  fs::path File() const { return fs::path(eng::Application::persistentDataPath()) / "error.log"; }

  eng::testing::Host host;
};

TEST_F(LogFileTest, OnlyErrorsAreWrittenOneLineEach) {
  EXPECT_EQ(LogFile::Instance().file_path(), eng::Application::persistentDataPath() + "/error.log");
  ASSERT_TRUE(fs::exists(File()));
  for (eng::LogType type : {eng::LogType::Warning, eng::LogType::Log, eng::LogType::Assert, eng::LogType::Exception}) {
    eng::Log::Write(type, "not this", "trace");
    // The file is read after each type, so a failure names the one that slipped through.
    EXPECT_EQ(ReadAll(File()), "") << eng::ToString(type);
  }
  eng::Log::Write(eng::LogType::Error, "boom", "at Foo()");
  const std::string text = ReadAll(File());
  // The hour may have one digit and the milliseconds carry no leading zeros: a stamp ending in
  // 9:05:07_42 matches, one ending in _042 does not.
  static const std::regex line(R"(\[\d{4}/\d{2}/\d{2} \d{1,2}:\d{2}:\d{2}_(0|[1-9]\d{0,2})\] message:boom stack:at Foo\(\)\n)");
  EXPECT_TRUE(std::regex_match(text, line)) << text;

  LogFile::Instance().WriteLog("second", "", eng::LogType::Error);
  LogFile::Instance().WriteLog("ignored", "", eng::LogType::Warning);
  const std::string both = ReadAll(File());
  EXPECT_EQ(both.substr(0, text.size()), text);
  // An empty stack still leaves the "stack:" label, directly followed by the line end.
  EXPECT_NE(both.find("] message:second stack:\n", text.size()), std::string::npos) << both;
  EXPECT_EQ(both.find("ignored"), std::string::npos);
}

TEST_F(LogFileTest, InitTruncatesAndRegistersOnce) {
  eng::Log::Error("old");
  ASSERT_NE(ReadAll(File()), "");
  LogFile::Instance().Init("error");
  EXPECT_EQ(ReadAll(File()), "");
  eng::Log::Error("new");
  const std::string text = ReadAll(File());
  // A second registration would write the message twice and give two line ends.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one listener after two Inits: " << text;
  EXPECT_NE(text.find("message:new"), std::string::npos);
}

TEST_F(LogFileTest, FileIsOwnerOnly) {
  struct stat st {};
  ASSERT_EQ(::stat(File().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A file left with wider rights is tightened when it is opened again.
  ::chmod(File().c_str(), 0644);
  LogFile::Instance().Init("error");
  ASSERT_EQ(::stat(File().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(LogFileTest, ReleaseUnregisters) {
  // The fixture destructor calls OnDestroy once more, so a repeated call has to be harmless.
  LogFile::Instance().OnDestroy();
  eng::Log::Error("after release");
  EXPECT_EQ(ReadAll(File()), "");
}

TEST_F(LogFileTest, AFailedWriteStaysInsideTheListener) {
  // The file turns into a folder: every later append fails.
  fs::remove(File());
  fs::create_directory(File());
  EXPECT_NO_THROW(eng::Log::Error("first"));
  EXPECT_FALSE(LogFile::Instance().writable());
  EXPECT_NO_THROW(eng::Log::Error("second"));
  // Nothing but the two lines themselves: the listener wrote nothing to the log.
  const auto lines = host.log().Take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].message, "first");
  EXPECT_EQ(lines[1].message, "second");

  // Writing stays off even once the path could be written again.
  fs::remove(File());
  eng::Log::Error("third");
  EXPECT_FALSE(fs::exists(File()));
}

TEST(LogFileFolderTest, AnUnwritableFolderGivesAWarningAndNoWrites) {
  eng::testing::Host host;
  const fs::path notAFolder = fs::path(eng::Application::persistentDataPath()) / "plain";
  std::ofstream(notAFolder) << "x";
  // The path runs through a regular file, so the folder cannot be created.
  host.engine().application().persistentDataPath = (notAFolder / "data").string();
  EXPECT_NO_THROW(LogFile::Instance().Init("error"));
  EXPECT_TRUE(host.log().Contains("[LogFile::Init]", eng::LogType::Warning));
  EXPECT_FALSE(LogFile::Instance().writable());
  // Drops the warning from Init, so that the one line counted below is the "lost" message.
  host.log().Clear();
  EXPECT_NO_THROW(eng::Log::Error("lost"));
  EXPECT_EQ(host.log().lines().size(), 1u);
  // This test has no fixture to unregister the listener, and it must happen before host goes out
  // of scope.
  LogFile::Instance().OnDestroy();
}

}  // namespace log_file_test
