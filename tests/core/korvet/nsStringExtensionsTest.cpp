/*
 * Pins down the exact text and error results of the string, path and label helpers, mostly through
 * small tables of input and expected output. Many cases use Japanese text, because lengths and
 * white space have to be judged by character and not by UTF-8 byte. The path listing works on a
 * real temporary directory that the test builds and removes itself, and only the label test needs
 * an engine host.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/DateTime.h"
#include "core/korvet/ext/nsPathExtensions.h"
#include "core/korvet/ext/nsStringExtensions.h"
#include "core/korvet/ext/nsTextExtensions.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/Host.h"

namespace string_ext_test {

using namespace Korvet;

TEST(nsStringExtensionsTest, NullEmptyAndWhiteSpaceTests) {
  const std::optional<std::string> none;
  const char* nullText = nullptr;
  EXPECT_TRUE(nsStringExtensions::IsNullOrEmpty(none));
  EXPECT_TRUE(nsStringExtensions::IsNullOrEmpty(nullText));
  EXPECT_TRUE(nsStringExtensions::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(nsStringExtensions::IsNullOrEmpty(" "));

  EXPECT_TRUE(nsStringExtensions::IsNullOrWhiteSpace(none));
  EXPECT_TRUE(nsStringExtensions::IsNullOrWhiteSpace(""));
  EXPECT_TRUE(nsStringExtensions::IsNullOrWhiteSpace("   \t"));
  // The three bytes are one UTF-8 character, U+3000. The hiragana letter tested below begins with
  // the same byte E3, so white space can't be recognised by looking at single bytes.
  EXPECT_TRUE(nsStringExtensions::IsNullOrWhiteSpace("\xE3\x80\x80"));  // ideographic space
  EXPECT_FALSE(nsStringExtensions::IsNullOrWhiteSpace(" a "));
  EXPECT_FALSE(nsStringExtensions::IsNullOrWhiteSpace("あ"));
}

TEST(nsStringExtensionsTest, CountOfCountsNonOverlappingMatchesAndAnEmptySearchAsZero) {
  struct Case {
    std::vector<std::string> search;
    int expected;
  };
  // The counts of the search strings are added up, each taken over the whole text: in "aaaa", "aa"
  // fits twice without overlap and "a" four times, which makes 6. An empty search string adds
  // nothing, and neither does an empty list.
  const Case cases[] = {
      {{"aa"}, 2},
      {{"aa", "a"}, 6},
      {{""}, 0},
      {{"", "a"}, 4},
      {{"b"}, 0},
      {{}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(nsStringExtensions::CountOf("aaaa", c.search), c.expected);
  EXPECT_EQ(nsStringExtensions::CountOf("ああいあ", {"あ"}), 3);
}

TEST(nsStringExtensionsTest, ContainsLikeAndFormats) {
  EXPECT_TRUE(nsStringExtensions::Contains("battle_result", {"x", "result"}));
  // Matching is case-sensitive.
  EXPECT_FALSE(nsStringExtensions::Contains("battle", std::vector<std::string>{"Battle"}));
  EXPECT_TRUE(StringExtension::Like("ガチャ画面", {"画面"}));
  // 2.25 is exact in binary, so F1 meets a true tie and has to round it away from zero to 2.3;
  // rounding half to even, as printf usually does, would give 2.2.
  EXPECT_EQ(nsStringExtensions::Formats("{0}/{1:F1}", {3, 2.25}), "3/2.3");
}

TEST(StringExtensionTest, AppendSharesOneBuilderThatStartsEmptyEachCall) {
  EXPECT_EQ(StringExtension::Append("Lv", 3), "Lv3");
  // Text left over from the call before would show here as "Lv3Lv4".
  EXPECT_EQ(StringExtension::Append("Lv", 4), "Lv4");
  EXPECT_EQ(StringExtension::Append("x", true), "xTrue");
  EXPECT_EQ(StringExtension::Append("x", 0.5f), "x0.5");
  EXPECT_EQ(StringExtension::Append("x", nullptr), "x");
}

TEST(StringExtensionTest, AddNumAndRight) {
  EXPECT_EQ(StringExtension::AddNum("41", 1), "42");
  EXPECT_EQ(StringExtension::AddNum("-1", 1), "0");
  // The whole string must be a 32-bit integer. Trailing characters and fractions are refused, and
  // 2147483648, one above the largest value, raises the same FormatException as text that is no
  // number.
  for (const char* bad : {"", "abc", "1.5", "12a", "2147483648", "--1"})
    EXPECT_THROW(StringExtension::AddNum(bad, 1), FormatException) << bad;

  // The first number says how far from the end to begin, the second how many characters to take: 3
  // from the end is "def", and 2 of those are "de".
  EXPECT_EQ(StringExtension::Right("abcdef", 3, 2), "de");
  // Beginning further back than the text is long returns the whole text, even though only 2
  // characters were asked for.
  EXPECT_EQ(StringExtension::Right("abcdef", 7, 2), "abcdef");
  EXPECT_EQ(StringExtension::Right("あいうえお", 2, 2), "えお");
  // Only 2 characters remain from that position, so asking for 3 throws instead of returning a
  // shorter result.
  EXPECT_THROW(StringExtension::Right("abcdef", 2, 3), std::out_of_range);
}

TEST(nsPathExtensionsTest, DirectoryParts) {
  struct Case {
    const char* path;
    const char* directoryPath;
    const char* directoryName;
  };
  // The path form keeps its trailing slash and the name form drops it. The name is the whole
  // directory part, "x/y" and not just "y", and both are empty when there is no directory.
  const Case cases[] = {
      {"a/b.txt", "a/", "a"},
      {"ab/b", "ab/", "ab"},  // a directory named like the file keeps its name
      {"dir/", "dir/", "dir"},
      {"x/y/z.png", "x/y/", "x/y"},
      {"file.txt", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nsPathExtensions::GetDirectoryPath(c.path), c.directoryPath) << c.path;
    EXPECT_EQ(nsPathExtensions::GetDirectoryName(c.path), c.directoryName) << c.path;
  }
}

TEST(nsPathExtensionsTest, GetFilesListsMatchingFilesWithForwardSlashes) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's directory;
  // the remove_all below clears what an earlier run with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("ns_path_ext_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before they are listed.
  std::ofstream(dir / "one.txt") << "1";
  std::ofstream(dir / "two.png") << "2";
  std::ofstream(dir / "sub" / "three.txt") << "3";

  const std::string root = dir.generic_string();
  EXPECT_EQ(nsPathExtensions::GetFiles(root, "*.txt", SearchOption::TopDirectoryOnly),
            (std::vector<std::string>{root + "/one.txt"}));
  EXPECT_EQ(nsPathExtensions::GetFiles(root, "*.txt", SearchOption::AllDirectories),
            (std::vector<std::string>{root + "/one.txt", root + "/sub/three.txt"}));
  // The question mark stands for exactly one character, so "t?o.*" takes two.png and leaves
  // one.txt.
  EXPECT_EQ(nsPathExtensions::GetFiles(root, "t?o.*", SearchOption::TopDirectoryOnly),
            (std::vector<std::string>{root + "/two.png"}));
  for (const auto& f : nsPathExtensions::GetFiles(root, "*", SearchOption::AllDirectories))
    EXPECT_EQ(f.find('\\'), std::string::npos);
  // A missing directory is an error, not an empty list.
  EXPECT_THROW(nsPathExtensions::GetFiles(root + "/missing", "*", SearchOption::TopDirectoryOnly),
               fs::filesystem_error);
  fs::remove_all(dir);
}

TEST(nsTextExtensionsTest, LabelSettersWriteTheGeneralTextForms) {
  eng::testing::Host host;
  auto& text = eng::CreateObject("T", nullptr, true).AddComponent<eng::ui::Text>();
  struct Case {
    std::function<void()> set;
    const char* expected;
  };
  // The cases run in order on one label, so ClearText comes last with "007" still there to clear.
  // Floats use the shortest general form: 3.0f loses its fraction and 1e-5f switches to an
  // exponent of at least two digits.
  const Case cases[] = {
      {[&] { nsTextExtensions::SetText(text, -5); }, "-5"},
      {[&] { nsTextExtensions::SetText(text, 0.1f); }, "0.1"},
      {[&] { nsTextExtensions::SetText(text, 3.0f); }, "3"},
      {[&] { nsTextExtensions::SetText(text, 1e-5f); }, "1E-05"},
      {[&] { nsTextExtensions::SetText(text, "{0:D3}", {7}); }, "007"},
      {[&] { nsTextExtensions::ClearText(text); }, ""},
  };
  for (const auto& c : cases) {
    c.set();
    EXPECT_EQ(text.text(), c.expected);
  }
  nsTextExtensions::Set(text, "赤", eng::Color::red);
  EXPECT_EQ(text.text(), "赤");
  EXPECT_EQ(text.color(), eng::Color::red);
}

}  // namespace string_ext_test
