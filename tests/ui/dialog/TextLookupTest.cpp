/*
 * Checks how T turns a key and arguments into text, including texts whose placeholders cannot be
 * filled. T::_ is given no table, so a DialogWorld must exist first and supply the texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/T.h"
#include "platform/testing/LogCapture.h"
#include "ui/dialog/DialogWorld.h"

namespace {

using dialog_test::DialogWorld;
using Korvet::FormatArg;
using Vantor::UI::T;

TEST(TextLookup, KeyWithAndWithoutArguments) {
  DialogWorld w;
  w.texts->texts["Greeting"] = "{0}さん、{1}勝";
  w.texts->texts["Plain"] = "{{0}} はそのまま";
  struct Case {
    const char* key;
    std::vector<FormatArg> args;
    std::string text;
  };
  // Doubled braces stand for single ones, so {{0}} comes out as {0} and the argument x goes
  // unused.
  const std::vector<Case> cases = {
      {"Common_Yes", {}, "はい"},
      {"Greeting", {"ハル", 3}, "ハルさん、3勝"},
      {"Plain", {"x"}, "{0} はそのまま"},
      // No text for the key: no text, nothing formatted.
      {"Missing", {}, ""},
      {"Missing_{0}", {"x"}, ""},
  };
  for (const Case& c : cases) {
    eng::testing::LogCapture log;
    const std::string got = c.args.empty() ? T::_(c.key) : T::_(c.key, c.args);
    EXPECT_EQ(got, c.text) << c.key;
    EXPECT_TRUE(log.lines().empty()) << c.key;
  }
}

TEST(TextLookup, UnfillablePlaceholdersStayAsWrittenWithOneWarning) {
  DialogWorld w;
  struct Case {
    const char* text;
    std::string expected;
  };
  // The arguments are A and 7. What can be filled is filled and the rest stays: {x} {0} {5} gives
  // {x} A {5}, with one warning although two items are bad.
  const std::vector<Case> cases = {
      {"{0} と {2}", "A と {2}"},            // beyond the arguments
      {"残り {0", "残り {0"},                 // never closed
      {"{0}} 個", "A} 個"},                    // stray closing brace
      {"{x} {0} {5}", "{x} A {5}"},           // not an index; beyond again
      {"{ {0}", "{ A"},                        // a brace opened again before it closes
  };
  for (const Case& c : cases) {
    w.texts->texts["Broken"] = c.text;
    eng::testing::LogCapture log;
    std::string got;
    EXPECT_NO_THROW(got = T::_("Broken", {"A", 7}));
    EXPECT_EQ(got, c.expected) << c.text;
    const auto lines = log.Take();
    ASSERT_EQ(lines.size(), 1u) << c.text;
    EXPECT_EQ(lines[0].type, eng::LogType::Warning);
    EXPECT_NE(lines[0].message.find("Broken"), std::string::npos);
    // The arguments may be player data: never written.
    EXPECT_EQ(lines[0].message.find('7'), std::string::npos);
  }
}

TEST(TextLookup, WellFormedTextsFormatAsTheCompositeFormatter) {
  const std::vector<FormatArg> args = {12, 3.5, "名前", true};
  for (const char* format : {"{0:D4}", "{1,-6:F1}|", "{2}{{}}{3}", "{0:00000} {1}", "なし"}) {
    // Starts at -1, so the 0 expected below must have been written by the call. For example,
    // {0:D4} with 12 gives 0012.
    int bad = -1;
    EXPECT_EQ(T::FormatKeepingBadItems(format, args, &bad), Korvet::FormatArgs(format, args)) << format;
    EXPECT_EQ(bad, 0) << format;
  }
}

}  // namespace
