/*
 * Tests text components that correct where lines start and turn single characters. TextFixture
 * provides the Host and a canvas, and its Make function adds a text of a chosen width in
 * characters. The line tests then run frames until the wrapping has settled and compare the final
 * string. The rotation tests call Rebuild themselves and compare vertices before and after. A last
 * test reads a fixed table of font templates.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/korvet/FixedText.h"
#include "core/korvet/RotateText.h"
#include "core/korvet/TextEx.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/Host.h"

namespace fixed_text_test {

// Font size 10 on the fixed-advance test font: wide characters are 10 units, so a width of 10 × n holds n.
struct TextFixture {
  // Member order matters: the Host must be built before the canvas object is created in its world,
  // and it is destroyed after the other members.
  eng::testing::Host host;
  eng::SceneObject& canvas = eng::CreateObject("Canvas", nullptr, true);
  TextFixture() { canvas.AddComponent<eng::ui::Canvas>(); }
  template <class T>
  T& Make(int wide, const std::string& text) {
    auto& o = eng::CreateObject("Text", &canvas.transform(), true);
    // The extra unit keeps rounding from pushing out the last character. For wide = 3 the width is
    // 31: three characters take 30, and a fourth would need 40.
    o.rectTransform()->SetSizeDelta({10.0f * static_cast<float>(wide) + 1.0f, 200});
    auto& t = o.AddComponent<T>();
    t.SetFontSize(10);
    t.SetText(text);
    return t;
  }
};

TEST(FixedTextTest, LineStartsAreCorrectedUntilStable) {
  struct Case {
    const char* name;
    int wide;
    const char* text;
    const char* expected;
  };
  // In the first row the text wraps as あいう / ，え. A mark may not start a line, so a break goes in
  // before う. In the fourth row a break before ） would still leave a mark in front, so it lands
  // one character earlier. A first line of one character has nothing to give and stays as it is.
  // In the row with two breaks both come from the first wrapping, あいう / ，えお / ，か.
  const Case cases[] = {
      {"full-width comma at a line start", 3, "あいう，え", "あい\nう，え"},
      {"two marks", 3, "あいう）。え", "あい\nう）。え"},
      {"author's break before a full stop", 3, "あい\n。う", "あい。う"},
      {"parenthesis case over two passes", 4, "あいう）。え", "あい\nう）。え"},
      {"one-character first line", 1, "あ，い", "あ，い"},
      {"two lines each needing a break", 3, "あいう，えお，か", "あい\nう，え\nお，か"},
      {"text that obeys the rule", 3, "あいうえお", "あいうえお"},
  };
  for (const auto& c : cases) {
    TextFixture f;
    auto& t = f.Make<FixedText>(c.wide, c.text);
    // The correction works over several frames, since each new break changes the wrapping that the
    // next pass looks at.
    f.host.Frames(12);
    EXPECT_EQ(t.text(), c.expected) << c.name;
  }
}

TEST(FixedTextTest, ALineStartAtTheEndIsLoggedAndStopsTheCorrection) {
  TextFixture f;
  // The final newline opens a last line that starts at the text's length, 6, where there is no
  // character to look at. The break before う is still made, and the bad index is logged instead of
  // read.
  auto& t = f.Make<FixedText>(3, "あいう，え\n");
  f.host.Frames(12);
  EXPECT_EQ(t.text(), "あい\nう，え\n");
  EXPECT_TRUE(f.host.log().Contains("Index out of range:"));
}

TEST(FixedTextTest, PatternListsEveryMarkEscaped) {
  TextFixture f;
  auto& t = f.Make<FixedText>(3, "");
  EXPECT_EQ(t.strRegex.front(), '(');
  EXPECT_EQ(t.strRegex.back(), ')');
  EXPECT_NE(t.strRegex.find("\\，|"), std::string::npos);
  // The dash is listed only as a pair, so one alone is not a mark, as the IsMark check below
  // confirms. Single marks are escaped and joined with a bar.
  EXPECT_NE(t.strRegex.find("\\—\\—"), std::string::npos);
  EXPECT_TRUE(FixedText::IsMark(U'/'));
  EXPECT_FALSE(FixedText::IsMark(U'\u2014'));
  EXPECT_FALSE(FixedText::IsMark(U'あ'));
}

TEST(RotateTextTest, TurnsEveryCharacterButTheListedOnes) {
  TextFixture f;
  auto& t = f.Make<eng::ui::Text>(10, "あBあ");
  t.Rebuild();
  // This has to be a copy, because the second Rebuild replaces the text's own mesh. It is taken
  // before RotateText is added, so it holds the unturned positions.
  const auto plain = t.mesh();
  // Three characters with six vertices each make 18, so character n starts at vertex n * 6.
  ASSERT_EQ(plain.size(), 18u);
  auto& r = t.sceneObject().AddComponent<RotateText>();
  r.nonrotatableCharacters = {U'B'};
  t.Rebuild();
  const auto& mesh = t.mesh();
  ASSERT_EQ(mesh.size(), 18u);
  EXPECT_EQ(r.characters, U"あBあ");
  for (int n : {0, 2}) {
    const auto* g = &plain[n * 6];
    // Vertices 0 and 3 are opposite corners, so their midpoint is the centre of the character.
    const float cx = (g[0].position.x + g[3].position.x) / 2, cy = (g[0].position.y + g[3].position.y) / 2;
    for (int k = 0; k < 6; ++k) {
      // A quarter turn counter-clockwise: (x, y) -> (-y, x) about the centre.
      EXPECT_NEAR(mesh[n * 6 + k].position.x, cx - (g[k].position.y - cy), 1e-3f);
      EXPECT_NEAR(mesh[n * 6 + k].position.y, cy + (g[k].position.x - cx), 1e-3f);
      EXPECT_EQ(mesh[n * 6 + k].color, g[k].color);
      EXPECT_EQ(mesh[n * 6 + k].uv0, g[k].uv0);
    }
  }
  // Vertices 6 to 11 belong to B, which is on the list and must not move.
  for (int k = 6; k < 12; ++k) EXPECT_EQ(mesh[k].position, plain[k].position);
}

TEST(RotateTextTest, AnEmptyTextIsLeftAlone) {
  TextFixture f;
  auto& t = f.Make<eng::ui::Text>(10, "");
  auto& r = t.sceneObject().AddComponent<RotateText>();
  t.Rebuild();
  EXPECT_TRUE(t.mesh().empty());
  std::vector<eng::ui::UIVertex> foreign(6);
  // A position away from the origin is needed here, since turning a quad of zeros would change
  // nothing and hide a mistake.
  foreign[1].position = {3, 4, 5};
  r.ModifyMesh(foreign);  // no characters: the list is not touched
  EXPECT_EQ(foreign[1].position, eng::Vector3(3, 4, 5));
}

TEST(TextExTest, TemplateTable) {
  const auto& t = TextEx::fontTemplateArrary;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].path, "Assets/Fonts/Base_Nomal.ttf");
  EXPECT_EQ(t[1].size, 20);
  EXPECT_TRUE(t[2].useOutline);
  EXPECT_FALSE(t[2].useGradient);
}

}  // namespace fixed_text_test
