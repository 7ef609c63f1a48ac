/*
 * Checks how text becomes lines, quads and colours, first in the layout alone and then in a live
 * Text component. The TextLayout tests call LayoutText or StripRichText directly, so they need no
 * host or canvas. The TextMesh tests put a Text on a canvas and let a frame or a forced canvas
 * update rebuild it before they read mesh() or textInfo(). The expected numbers rest on two rules:
 * a narrow glyph is half the font size wide and a wide one the full size, and a character outside
 * tags takes six vertices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/ui/TextLayout.h"

namespace uitest {
namespace {

// Font size 20 gives the round numbers used below: 10 units for a narrow glyph, 20 for a wide one.
TextSettings Box(float width, float height = 1000) {
  TextSettings s;
  s.fontSize = 20;
  s.rect = Rect(0, -height, width, height);  // top edge at y = 0
  return s;
}

// The indices count characters, not UTF-8 bytes: the third hiragana of a string is at 2, not 6.
std::vector<int> LineStarts(const TextLayout& l) {
  std::vector<int> out;
  for (auto& line : l.info.lines) out.push_back(line.firstCharacterIndex);
  return out;
}

TEST(TextLayout, WidthsWrapsAndLineStarts) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<int> starts;
    float firstLineWidth;
  };
  // In the tag case the opening tag fills 0 to 14, ab 15 and 16, the closing tag 17 to 24 and the
  // space 25. The c would reach 40 in a width of 30, so its line starts at 26. The space at a wrap
  // adds nothing to the line's width.
  const Case cases[] = {
      {"narrow glyphs are half an em", "abcd", 1000, {0}, 40},
      {"wide glyphs are one em", "\xE3\x81\x82\xE3\x81\x84", 1000, {0}, 40},  // two hiragana
      {"full-width forms are wide", "\xEF\xBC\xA1", 1000, {0}, 20},           // full-width A
      {"exact fit does not wrap", "abcdefghij", 100, {0}, 100},
      {"a word wraps at the space before it", "abc defgh", 60, {0, 4}, 30},
      {"a long word breaks between characters", "abcdefghijkl", 50, {0, 5, 10}, 50},
      {"CJK breaks anywhere", "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88", 50, {0, 2}, 40},
      {"a line break ends the line after it", "ab\ncd\n", 1000, {0, 3, 6}, 20},
      {"tags are counted in indices but take no width", "<color=#FF0000>ab</color> cd", 30, {0, 26}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout l = LayoutText(c.text, Box(c.width));
    EXPECT_EQ(LineStarts(l), c.starts);
    EXPECT_FLOAT_EQ(l.info.lines[0].width, c.firstLineWidth);
  }
}

TEST(TextLayout, SixVerticesPerCharacterSpacesEmptyTagsNone) {
  const std::string text = "a <color=red>b</color>\nc";
  TextLayout l = LayoutText(text, Box(1000));
  // Characters outside tags: a, space, b, line break, c.
  ASSERT_EQ(l.vertices.size(), 5u * 6u);
  // Vertices 0 and 2 of a quad are opposite corners, so a collapsed quad has area 0 although it
  // keeps its six vertices.
  auto quadArea = [&](int q) {
    const auto& v = l.vertices;
    Vector3 a = v[q * 6].position, c = v[q * 6 + 2].position;
    return std::fabs((c.x - a.x) * (c.y - a.y));
  };
  EXPECT_GT(quadArea(0), 0);   // a
  EXPECT_EQ(quadArea(1), 0);   // space
  EXPECT_GT(quadArea(2), 0);   // b
  EXPECT_EQ(quadArea(3), 0);   // line break
  EXPECT_GT(quadArea(4), 0);   // c
  // b is red, a keeps the text colour.
  EXPECT_EQ(l.vertices[2 * 6].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(l.vertices[0].color, Color32(255, 255, 255, 255));
  // Tag characters have no vertices; the next character follows the previous quad.
  EXPECT_TRUE(l.info.characters[2].isTag);
  EXPECT_EQ(l.info.characters[2].vertexStart, -1);
  // The opening tag covers 2 to 12, so b is character 13; a and the space own vertices 0 to 11.
  EXPECT_EQ(l.info.characters[13].vertexStart, 12);
  EXPECT_EQ(l.info.characters[23].line, 1);
  // The second line starts below the first by one line height.
  EXPECT_FLOAT_EQ(l.vertices[4 * 6].position.y, -20.0f);

  TextSettings limited = Box(1000);
  // The limit hides characters without dropping their vertices: abc still has 3 * 6 = 18.
  limited.maxVisibleCharacters = 1;
  TextLayout m = LayoutText("abc", limited);
  ASSERT_EQ(m.vertices.size(), 18u);
  EXPECT_TRUE(m.info.characters[0].visible);
  EXPECT_FALSE(m.info.characters[1].visible);
  EXPECT_EQ(m.vertices[6].position, m.vertices[8].position);
}

TEST(TextLayout, MalformedTagsAreText) {
  // An unknown colour turns the whole tag into text: its 12 characters and the x give 13 quads.
  TextLayout l = LayoutText("<color=nope>x", Box(1000));
  EXPECT_EQ(l.vertices.size(), 13u * 6u);
  EXPECT_EQ(StripRichText("<b>a</b><size=30>b</size><colour>"), "ab<colour>");
}

// Four copies of the vertex list around the original, as an outline effect does.
struct FourCopies : ComponentT<FourCopies, MeshModifier> {
  int calls = 0;
  void ModifyMesh(std::vector<UIVertex>& v) override {
    ++calls;
    std::vector<UIVertex> out;
    for (int i = 0; i < 4; ++i)
      for (UIVertex c : v) {
        // c is a copy, so v stays unshifted and can be appended as the original after the loop.
        c.position.x += static_cast<float>(i);
        out.push_back(c);
      }
    out.insert(out.end(), v.begin(), v.end());
    v = std::move(out);
  }
};

struct Doubler : ComponentT<Doubler, MeshModifier> {
  void ModifyMesh(std::vector<UIVertex>& v) override {
    // A vector must not be given its own range to insert, hence the copy.
    auto copy = v;
    v.insert(v.end(), copy.begin(), copy.end());
  }
};

TEST(TextMesh, ModifiersInComponentOrderThenRebuiltEventOnlyWhenDirty) {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  SceneObject& o = MakeBox("Label", canvas.transform(), {360, 640}, {300, 100});
  auto& text = o.AddComponent<Text>();
  text.SetText("a");
  auto& outline = o.AddComponent<FourCopies>();
  int rebuilt = 0;
  size_t seen = 0;
  // Reading the size inside the listener shows that the event comes after the modifiers have run.
  text.onMeshRebuilt.AddListener([&] {
    ++rebuilt;
    seen = text.mesh().size();
  });
  host.Frame();
  EXPECT_EQ(text.mesh().size(), 30u);
  EXPECT_EQ(seen, 30u);
  EXPECT_EQ(rebuilt, 1);
  host.Frames(3);
  EXPECT_EQ(rebuilt, 1);  // nothing dirty, no rebuild

  auto& doubler = o.AddComponent<Doubler>();  // after the outline: (6 * 5) * 2
  host.Frame();
  EXPECT_EQ(text.mesh().size(), 60u);
  // These three changes share one rebuild, forced without a frame. It is the third, after the
  // first frame and the added Doubler.
  doubler.SetEnabled(false);
  outline.SetEnabled(false);
  text.SetText("ab");
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(text.mesh().size(), 12u);
  EXPECT_EQ(text.textInfo().characterCount(), 2);
  EXPECT_EQ(rebuilt, 3);
}

TEST(TextMesh, TextInfoLinesAfterTheCanvasPass) {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  auto& text = MakeBox("Label", canvas.transform(), {360, 640}, {100, 200}).AddComponent<Text>();
  text.SetFontSize(20);
  // Fourteen glyphs need 140 units; ten fit in the box's 100, while preferredWidth reports the
  // unwrapped length.
  text.SetText("abcdefghijklmn");
  host.Frame();
  ASSERT_EQ(text.textInfo().lineCount(), 2);
  EXPECT_EQ(text.textInfo().lines[1].firstCharacterIndex, 10);
  EXPECT_FLOAT_EQ(text.preferredWidth(), 140.0f);
}

TEST(TextMesh, VertexColoursRewrittenInPlaceUntilTheNextRebuild) {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  auto& text = MakeBox("Label", canvas.transform(), {360, 640}, {300, 100}).AddComponent<Text>();
  text.SetText("ab");
  text.SetColor(Color(1, 0, 0, 1));
  int rebuilt = 0;
  text.onMeshRebuilt.AddListener([&] { ++rebuilt; });
  host.Frame();
  // This must be a copy, since the rewrite below changes the mesh itself.
  const std::vector<UIVertex> before = text.mesh();
  text.RewriteVertexColors([](int i, Color32& c) {
    if (i >= 6) c.a = 100;  // the second character only
  });
  // If the rewrite marked the text dirty, the next frame would rebuild the mesh and lose the alpha
  // of 100.
  EXPECT_FALSE(text.verticesDirty());
  ASSERT_EQ(text.mesh().size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(text.mesh()[i].position, before[i].position);
    EXPECT_EQ(text.mesh()[i].color.r, 255);
    EXPECT_EQ(text.mesh()[i].color.g, 0);
    EXPECT_EQ(text.mesh()[i].color.a, i >= 6 ? 100 : 255);
  }
  host.Frame();
  EXPECT_EQ(rebuilt, 1);  // no relayout
  EXPECT_EQ(text.mesh()[6].color.a, 100);
  text.SetText("abc");
  host.Frame();
  EXPECT_EQ(text.mesh()[6].color.a, 255);  // a rebuild starts from the graphic's colour
}

}  // namespace
}  // namespace uitest
