#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/sdk/FilterSensitiveWords.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/testing/Host.h"

namespace filter_test {
namespace {

using Vantor::FilterSensitiveWords;

// The filter loaded from `list` as the word list asset.
struct Filter {
  explicit Filter(const std::string& list) {
    if (!list.empty()) host.AddTestAsset("sensitivewords", std::make_shared<eng::TextAsset>("sensitivewords", list));
    FilterSensitiveWords::Initialize();
  }
  ~Filter() { FilterSensitiveWords::Unload(); }
  eng::testing::Host host;
};

struct Masked {
  bool found;
  std::string text;
  std::string word;
};

Masked Mask(std::string text) {
  std::string word = "stale";
  const bool found = FilterSensitiveWords::IsContainSensitiveWords(text, word);
  return {found, text, word};
}

TEST(FilterSensitiveWords, MasksInOneWalkWithTheFirstListedWordWinning) {
  struct Case {
    const char* list;
    const char* text;
    bool found;
    const char* masked;
    const char* word;
  };
  const std::vector<Case> cases = {
      {"ab\nabc", "abcd", true, "**cd", "ab"},
      {"abc\nab", "abcd", true, "***d", "abc"},
      // No re-scan after a match: the last "a" is not part of another "aa".
      {"aa", "aaa", true, "**a", "aa"},
      {"cd", "abcd", true, "ab**", "cd"},
      {"cde", "abcd", false, "abcd", ""},
      {"b\nd", "abcd", true, "a*c*", "d"},
      {"ab", "xyz", false, "xyz", ""},
      // One star per character, not per byte.
      {"死ね\nばか", "お前は死ねばか", true, "お前は****", "ばか"},
      {"\xe6\xad\xbb", "\xe6\xad\xbb\xe6\xad\xbb", true, "**", "\xe6\xad\xbb"},
      // A word that shares only its first byte with the text's character is no match.
      {"\xe6\xad\xbb", "\xe6\xad\xbc", false, "\xe6\xad\xbc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " / " + c.text);
    Filter f(c.list);
    const Masked m = Mask(c.text);
    EXPECT_EQ(m.found, c.found);
    EXPECT_EQ(m.text, c.masked);
    EXPECT_EQ(m.word, c.word);
    EXPECT_EQ(FilterSensitiveWords::IsContainSensitiveWords(std::string_view(c.text)), c.found);
  }
}

TEST(FilterSensitiveWords, WindowsLineEndsLoadTheSameWords) {
  std::vector<std::string> plain, crlf;
  {
    Filter f("ab\nabc\n\nx\n");
    for (const auto& [key, words] : FilterSensitiveWords::table()) plain.insert(plain.end(), words.begin(), words.end());
  }
  {
    Filter f("ab\r\nabc\r\n\r\nx\r\n");
    for (const auto& [key, words] : FilterSensitiveWords::table()) crlf.insert(crlf.end(), words.begin(), words.end());
    EXPECT_EQ(Mask("xabc").text, "***c");
  }
  EXPECT_EQ(plain, (std::vector<std::string>{"ab", "abc", "x"}));
  EXPECT_EQ(crlf, plain);
}

TEST(FilterSensitiveWords, AnUnloadedListOrAnEmptyTextFindsNothing) {
  {
    Filter f("");
    EXPECT_FALSE(FilterSensitiveWords::IsLoaded());
    const Masked m = Mask("anything");
    EXPECT_FALSE(m.found);
    EXPECT_EQ(m.text, "anything");
    EXPECT_EQ(m.word, "");
    EXPECT_FALSE(FilterSensitiveWords::IsContainSensitiveWords(std::string_view("anything")));
  }
  {
    Filter f("\r\n\n\r");
    EXPECT_FALSE(FilterSensitiveWords::IsLoaded());
  }
  {
    Filter f("a");
    const Masked m = Mask("");
    EXPECT_FALSE(m.found);
    EXPECT_EQ(m.word, "");
    EXPECT_FALSE(FilterSensitiveWords::IsContainSensitiveWords(std::string_view()));
  }
}

TEST(FilterSensitiveWords, MalformedBytesNeitherCrashNorSplitAWord) {
  Filter f("\xe6\xad\xbb\nb");
  const Masked m = Mask("\xff\xe6\xad\xbb\xe6" "b");
  EXPECT_TRUE(m.found);
  EXPECT_EQ(m.text, "\xff*\xe6*");
}

}  // namespace
}  // namespace filter_test
