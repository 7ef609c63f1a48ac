/*
 * Checks the widgets' text helpers: role colours, the last-login phrase, period text, and
 * surrogate removal both as a plain function and as a component on an input field. Tables of cases
 * sit on the boundaries and print the role, span or input on failure, so the failing row can be
 * found. The login and input tests build an ItemWorld, because the phrases come from its text
 * table and the component lives on a scene object; the others run without one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "ui/items/ItemWorld.h"
#include "ui/widgets/ColorDefine.h"
#include "ui/widgets/TextColor.h"
#include "ui/widgets/TextMisc.h"
#include "ui/widgets/TextUtil.h"

namespace items_test {
namespace {

using namespace std::chrono_literals;
using Vantor::TextColor;
using Vantor::TextUtil;

TEST(TextColorTest, RolesMapToTheirEightBitColours) {
  struct Case {
    TextColor::Type role;
    int r, g, b;
  };
  const std::vector<Case> cases = {
      {TextColor::Type::Primary, 255, 255, 255}, {TextColor::Type::Default, 221, 225, 193},
      {TextColor::Type::Warning, 202, 148, 139}, {TextColor::Type::Attention, 255, 222, 88},
      {TextColor::Type::Support, 132, 134, 135}, {TextColor::Type::Label, 33, 37, 36},
      {TextColor::Type::Tips, 104, 76, 60},
  };
  for (const Case& c : cases) {
    const eng::Color got = TextColor::Get(c.role);
    // Channels are stored from 0 to 1, so 221 is held as about 0.867 and scaled back here. The
    // float comparison absorbs the rounding of that trip.
    EXPECT_FLOAT_EQ(got.r * 255, c.r) << static_cast<int>(c.role);
    EXPECT_FLOAT_EQ(got.g * 255, c.g) << static_cast<int>(c.role);
    EXPECT_FLOAT_EQ(got.b * 255, c.b) << static_cast<int>(c.role);
    EXPECT_FLOAT_EQ(got.a, 1.0f);
  }
  // Matches the seven cases above, so a role added to the dictionary fails here until it gets a
  // case.
  EXPECT_EQ(TextColor::m_Dict().size(), 7u);
  EXPECT_FLOAT_EQ(Vantor::ColorDefine::Clear.a, 0.0f);
  EXPECT_FLOAT_EQ(Vantor::ColorDefine::Sepia.g, 0.82f);
}

TEST(TextUtilTest, LoginPhraseByItsFiveBounds) {
  ItemWorld w;
  w.texts->texts = {{"Friend_LoginOnline", "online"},    {"Friend_LoginMinutes", "{0}m"},
                    {"Friend_LoginHours", "{0}h"},       {"Friend_LoginDays", "{0}d"},
                    {"Friend_LoginLimit", "over {0} month"}};
  struct Case {
    Korvet::TimeSpan span;
    std::string text;
  };
  // Units are cut, not rounded: 59 min 59 s is still "59m". The phrase changes at 1 minute, 1
  // hour, 24 hours and 30 days, and from there the count stays at 1, even for 400 days.
  const std::vector<Case> cases = {
      {59s, "online"},
      {1min, "1m"},
      {59min + 59s, "59m"},
      {1h, "1h"},
      {23h + 59min, "23h"},
      {24h, "1d"},
      {29 * 24h + 23h, "29d"},
      {30 * 24h, "over 1 month"},
      {400 * 24h, "over 1 month"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextUtil::GetLoginTimeStr(c.span), c.text) << std::chrono::duration_cast<std::chrono::seconds>(c.span).count();
}

TEST(TextMiscTest, PeriodTextUsesTheServerCalendarWithTwoDigitFields) {
  // 2026-03-01 00:00 and 2026-03-07 23:59 in UTC+8.
  const int64_t start = Vantor::TimeData::CreateTimeData(2026, 3, 1, 0, 0, 0).Timestamp;
  const int64_t end = Vantor::TimeData::CreateTimeData(2026, 3, 7, 23, 59, 0).Timestamp;
  EXPECT_EQ(Vantor::TextMisc::OpenCloseLimit(start, end), "03/01(日) 00:00〜03/07(土) 23:59");
  // 2026-12-18 16:00 UTC is already Saturday the 19th at midnight in UTC+8.
  const int64_t lateUtc = 1797609600;
  // Local midnight plus 14 h 5 min stays on the same day, so both ends show 12/19.
  EXPECT_EQ(Vantor::TextMisc::OpenCloseLimit(lateUtc, lateUtc + 14 * 3600 + 5 * 60),
            "12/19(土) 00:00〜12/19(土) 14:05");
}

TEST(TextUtilTest, SurrogatesAreRemovedInOnePass) {
  struct Case {
    std::string in, out;
  };
  const std::string emoji = "\xF0\x9F\x98\x80";   // U+1F600
  const std::string lone = "\xED\xA0\xBD";        // a high surrogate written on its own
  // Byte length does not decide what goes: あ and the lone surrogate both take three bytes, yet
  // just the surrogate is dropped. The emoji lies above U+FFFF, would need a surrogate pair in
  // UTF-16, and goes whole.
  const std::vector<Case> cases = {
      {"abc", "abc"},
      {"ab" + emoji, "ab"},
      {emoji + "あ" + emoji + emoji + "b", "あb"},
      {"x" + lone + "y", "xy"},
      {"\xF0\x9F", ""},  // a cut-off sequence
  };
  for (const Case& c : cases) EXPECT_EQ(TextUtil::RemoveSurrogates(c.in), c.out) << c.in;
}

// The world must stay the first member: the object and field references below are initialised from
// the scene it sets up.
struct InputCheckTest : ::testing::Test {
  ItemWorld w;
  eng::SceneObject& object = eng::CreateObject("Input", nullptr, true);
  eng::ui::InputField& field = object.AddComponent<eng::ui::InputField>();
  std::vector<std::string> changes;
  void SetUp() override {
    // Registered before the component is added, so the raw paste is recorded ahead of the
    // corrected text.
    field.onValueChanged.AddListener([this](std::string t) { changes.push_back(t); });
    object.AddComponent<TextUtil::InputCheck>();
    // Set without notifying, so changes is still empty when a test begins.
    field.SetTextWithoutNotify("ab");
  }
};

TEST_F(InputCheckTest, AnEmojiLeavesTheFieldAsItWas) {
  field.SetText("ab\xF0\x9F\x98\x80");
  EXPECT_EQ(field.text(), "ab");
}

TEST_F(InputCheckTest, ALongPasteIsCleanedWithOneWrite) {
  std::string pasted = "ab";
  // Adds 200 emoji, each followed by a z. Removing them one write at a time would give some 200
  // further notifications instead of one.
  for (int i = 0; i < 200; ++i) pasted += "\xF0\x9F\x98\x80z";
  field.SetText(pasted);
  EXPECT_EQ(field.text(), "ab" + std::string(200, 'z'));
  // The paste itself, then the single corrected text.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes.back(), field.text());
}

TEST_F(InputCheckTest, ALoneSurrogateIsRemoved) {
  // These bytes decode to U+DC00, a low surrogate; the table test above covers a high one.
  field.SetText("ab\xED\xB0\x80");
  EXPECT_EQ(field.text(), "ab");
}

TEST(InputCheckAloneTest, RemovesItselfWithoutAnInputField) {
  ItemWorld w;
  eng::SceneObject& object = eng::CreateObject("Plain", nullptr, true);
  // The reference turns false once the component is destroyed, which a plain C++ reference could
  // not show.
  eng::Ref<TextUtil::InputCheck> check(&object.AddComponent<TextUtil::InputCheck>());
  w.host.Frames(1);
  EXPECT_FALSE(check);
}

}  // namespace
}  // namespace items_test
