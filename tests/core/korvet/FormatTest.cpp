/*
 * Tests a formatter with numbered placeholders, alignment and numeric specifiers. Arguments of
 * different types become FormatArg values; TryFormat returns the text or an error, while
 * FormatArgs and FormatValue log a failure and fall back to a usable string. Separate tables cover
 * good formats, the plain text of real numbers and formats that must be refused. The sample enums
 * and the Named class show how a caller's own types take part.
 */
#include "core/korvet/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"

namespace formattest {

// Pear has the value 3 but stands second, so a mix-up between position and value would show in the
// output.
enum class Fruit { Apple = 0, Pear = 3 };
KORVET_ENUM_NAMES(Fruit, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"})

struct Holder {
  enum class Mode : uint8_t { Off = 0, On = 1 };
  // Inside a class the name function has to be a friend. It is then a free function that a lookup
  // through the nested enum can find.
  friend KORVET_ENUM_NAMES(Mode, {Mode::Off, "Off"}, {Mode::On, "On"})
};

// Offers nothing but ToString, and is passed below both by value and by pointer with the same
// result.
struct Named {
  std::string ToString() const { return "named!"; }
};

}  // namespace formattest

namespace {

using Korvet::Format;
using Korvet::FormatArg;
using formattest::Fruit;

struct Case {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

TEST(FormatTest, WritesPlaceholdersAndValues) {
  const formattest::Named named;
  // Zero padding counts digits and not the sign, so -42 with D4 is -0042. A value that rounds to
  // zero loses its minus: -0.04 with F1 is 0.0. Hex output follows the width of the type, so -1 is
  // FF as int8_t but FFFFFFFF as int32_t. Positive alignment pads on the left and negative on the
  // right: ab in a width of 5 gets three spaces.
  const std::vector<Case> cases = {
      {"{0}", {5}, "5"},
      {"a{0}b{1}c{0}", {1, "x"}, "a1bxc1"},
      {"{0:D4}", {42}, "0042"},
      {"{0:D4}", {-42}, "-0042"},
      {"{0:D2}", {12345}, "12345"},
      {"{0:00000}", {123}, "00123"},
      {"{0:00000}", {-123}, "-00123"},
      {"{0:00}", {7}, "07"},
      {"{1:F1}", {0, 2.25f}, "2.3"},  // an exact half goes away from zero
      {"{0:F2}", {0.125}, "0.13"},
      {"{0:F0}", {2.5}, "3"},
      {"{0:F1}", {-0.04}, "0.0"},
      {"{0:F2}", {2.675}, "2.67"},  // the double just below 2.675
      {"{0:F1}", {3}, "3.0"},
      {"{0:F}", {1.5f}, "1.50"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N1}", {-1234.56}, "-1,234.6"},
      {"{0:X}", {255}, "FF"},
      {"{0:x4}", {255}, "00ff"},
      {"{0:X}", {int32_t{-1}}, "FFFFFFFF"},
      {"{0:X}", {int8_t{-1}}, "FF"},
      {"{0:G3}", {12345}, "1.23E+04"},
      {"{0:0.00}", {3.14159}, "3.14"},
      {"{0:0.##}", {2.5}, "2.5"},
      {"{0:#.##}", {0.0}, ""},
      {"{0:#,0}", {1234567}, "1,234,567"},
      {"{0:00.0}", {5.25f}, "05.3"},
      {"{0:0%}", {0.25}, "25%"},
      {"{0:0'm'}", {12}, "12m"},
      {"{{{0}}}", {7}, "{7}"},
      {"{{0}}", {}, "{0}"},
      {"[{0,5}|{0,-5}|{1,3}]", {"ab", 7}, "[   ab|ab   |  7]"},
      {"[{0,4}]", {"あい"}, "[  あい]"},
      {"[{0,3}]", {"\xF0\x9F\x98\x80"}, "[ \xF0\x9F\x98\x80]"},  // one surrogate pair counts two
      {"{0:D3}", {uint64_t{18446744073709551615ull}}, "18446744073709551615"},
      {"{0}", {true}, "True"},
      {"{0}", {false}, "False"},
      {"{0:D4}", {true}, "True"},  // texts, truth values and nulls ignore the specifier
      {"[{0}]", {nullptr}, "[]"},
      {"[{0}]", {static_cast<const char*>(nullptr)}, "[]"},
      {"{0}", {'x'}, "x"},
      {"{0}", {Fruit::Pear}, "Pear"},
      {"{0}", {static_cast<Fruit>(7)}, "7"},
      {"{0:D}", {Fruit::Pear}, "3"},
      {"{0}", {formattest::Holder::Mode::On}, "On"},
      {"{0}", {named}, "named!"},
      {"{0}", {&named}, "named!"},
      {"{0}", {std::string("text")}, "text"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto text = Korvet::TryFormat(c.format, c.args, &error);
    // The error text goes into the failure message, and the test must stop here because the next
    // line reads the optional.
    ASSERT_TRUE(text.has_value()) << c.format << ": " << error;
    EXPECT_EQ(*text, c.expected) << c.format;
  }
}

TEST(FormatTest, FloatsTakeTheShortestFormOfAtMostSevenDigits) {
  struct Real {
    FormatArg value;
    const char* expected;
  };
  // A float keeps at most seven significant digits and a double fifteen, which is why 1/3 has two
  // expected texts. 1234567 still fits in seven digits, but 1e7 would need eight and switches to
  // an exponent. At the small end 0.0001 is written out while 0.00001 becomes 1E-05. Negative zero
  // prints without a sign.
  const std::vector<Real> cases = {
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {100.0f, "100"},
      {-2.5f, "-2.5"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {16777216.0f, "1.677722E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.5e-10f, "1.5E-10"},
      {0.016666668f, "0.01666667"},
      {0.02f, "0.02"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {123456789012.0, "123456789012"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Real& c : cases) EXPECT_EQ(Korvet::ToText(c.value), c.expected) << c.expected;
}

TEST(FormatTest, MalformedFormatsAreLoggedFormatErrorsNotCrashes) {
  struct Bad {
    const char* format;
    std::vector<FormatArg> args;
  };
  // The rows fall into a few groups: braces that do not match, indexes that are not plain numbers,
  // indexes beyond the arguments given, and specifiers that the value's type does not accept, such
  // as D2 for 1.5. An unclosed quote is refused too.
  const std::vector<Bad> cases = {
      {"{", {1}},        {"}", {1}},          {"x}y", {1}},       {"{0", {1}},        {"{a}", {1}},
      {"{-1}", {1}},     {"{ 0}", {1}},       {"{0,}", {1}},      {"{0:D4", {1}},     {"{0:{1}}", {1, 2}},
      {"{1}", {1}},      {"{0}{1}", {1}},     {"{0}", {}},        {"{0:D2}", {1.5f}}, {"{0:X}", {2.5}},
      {"{0:Q}", {1}},    {"{0:Z}", {Fruit::Apple}}, {"{0:0'x}", {1}}, {"{99999999}", {1}},
  };
  for (const Bad& c : cases) {
    std::string error;
    EXPECT_FALSE(Korvet::TryFormat(c.format, c.args, &error).has_value()) << c.format;
    EXPECT_FALSE(error.empty()) << c.format;

    // The capture opens only after TryFormat has run, so the single exception counted below comes
    // from FormatArgs.
    eng::testing::LogCapture log;
    // The fallback is the format string itself, unchanged, so a caller still has something to
    // show.
    EXPECT_EQ(Korvet::FormatArgs(c.format, c.args), c.format);
    EXPECT_EQ(log.Count("FormatException", eng::LogType::Exception), 1u) << c.format;
  }
}

TEST(FormatTest, FormatValueIsTheValuesTextWithOneSpecifier) {
  EXPECT_EQ(Korvet::FormatValue(7, "D2"), "07");
  // 1.25 is exact in binary, so this is a true half and is rounded away from zero to 1.3.
  EXPECT_EQ(Korvet::FormatValue(1.25f, "F1"), "1.3");
  eng::testing::LogCapture log;
  // D is for whole numbers. The failure is logged, and the value's plain text is returned rather
  // than an empty string.
  EXPECT_EQ(Korvet::FormatValue(1.25f, "D2"), "1.25");
  EXPECT_EQ(log.Count("FormatException", eng::LogType::Exception), 1u);
}

TEST(FormatTest, VariadicFormatConvertsEachArgument) {
  EXPECT_EQ(Format("無限ループ!! {0} : {1}", "Node", "Node"), "無限ループ!! Node : Node");
  EXPECT_EQ(Format("{0} {1} {2} {3}", 1, 2.5f, true, Fruit::Apple), "1 2.5 True Apple");
  EXPECT_EQ(Format("plain"), "plain");
}

}  // namespace
