/*
 * Renders short labels on a small screen with a black clear colour and judges the result by
 * counting or comparing pixels. The picture tests set up host, camera, canvas and text, then draw
 * one frame; glyph statistics are read afterwards because they describe that draw. The other tests
 * ask a font library directly for the coverage cell of a character. Replacing the font files with
 * an empty list gives the box drawing that real glyphs are compared with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "RenderFixture.h"
#include "platform/engine/ui/Controls.h"

namespace rendertest {
namespace {

// White text on the black clear colour makes partly covered edge pixels differ from the background
// too, so the counts below see them.
Text& MakeText(const std::string& name, Transform& parent, float x0, float y0, float x1, float y1, std::string s,
               int size = 20) {
  auto& t = MakeBox(name, parent, x0, y0, x1, y1).AddComponent<Text>();
  t.SetText(std::move(s));
  t.SetFontSize(size);
  t.SetColor(Color::white);
  return t;
}

// Ranges are half open, x0 to x1 - 1 and y0 to y1 - 1, with y up. A pixel counts as soon as it
// differs from the clear colour at all.
int CountNonClear(const Framebuffer& fb, int x0, int y0, int x1, int y1, Color32 clear) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (fb.At(x, y) != clear) ++n;
  return n;
}

TEST(TextPixels, GlyphsDrawInsideTheLayoutQuadsOnly) {
  Host host(Small(200, 60));
  MakeClearCamera(Color::black);
  SceneObject& canvas = MakeCanvas("Canvas");
  MakeText("Label", canvas.transform(), 10, 10, 190, 50, "Hello", 30);
  const Framebuffer& fb = Draw(host);
  // Five characters of 15 px (the layout's half em) from x = 10, the line's 30 px below the top (y 50).
  EXPECT_GT(CountNonClear(fb, 10, 20, 85, 50, kBlack), 100);
  // The text ends at 10 + 5 * 15 = 85; starting at 86 leaves one column of slack for edge
  // coverage.
  EXPECT_EQ(CountNonClear(fb, 86, 0, 200, 60, kBlack), 0);
  EXPECT_EQ(CountNonClear(fb, 0, 0, 200, 19, kBlack), 0);
  EXPECT_EQ(render::Install(host.engine()).stats().glyphs, 5);
}

TEST(TextPixels, WithoutAnyFontTextStillDrawsBoxes) {
  Host host(Small(200, 60));
  MakeClearCamera(Color::black);
  SceneObject& canvas = MakeCanvas("Canvas");
  MakeText("Label", canvas.transform(), 10, 10, 190, 50, "Hi 日本", 30);
  auto& rs = render::Install(host.engine());
  // The fonts must go before the draw, since Draw renders with this same render system.
  rs.fonts().SetFiles({});
  ASSERT_EQ(rs.fonts().loadedFaces(), 0);
  const Framebuffer& fb = Draw(host);
  // The space has no glyph but still takes its cell: H is at x 10, i at 25, the space at 40, 日 at
  // 55 and 本 at 85.
  EXPECT_EQ(rs.stats().glyphs, 4);
  // A box per character: its frame is drawn, its middle is empty.
  EXPECT_GT(CountNonClear(fb, 10, 20, 25, 50, kBlack), 20);
  EXPECT_EQ(fb.At(17, 35), kBlack);
  EXPECT_GT(CountNonClear(fb, 55, 20, 85, 50, kBlack), 20);  // 日, one em wide
  EXPECT_EQ(host.log().Count("", LogType::Error), 0u);
}

TEST(TextPixels, PasswordFieldShowsOnlyAsterisks) {
  auto draw = [](bool password, const std::string& typed) {
    Host host(Small(200, 60));
    MakeClearCamera(Color::black);
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& fieldObject = MakeBox("Field", canvas.transform(), 0, 0, 200, 60);
    Text& text = MakeText("Text", fieldObject.transform(), 10, 10, 190, 50, "", 30);
    auto& field = fieldObject.AddComponent<InputField>();
    field.textComponent = &text;
    if (password) field.SetContentType(InputField::ContentType::Password);
    host.Type(field, typed);
    // The pixels are returned as a copy, because the host and its framebuffer end with this call.
    return Draw(host).pixels;
  };
  auto secret = draw(true, "abc");
  EXPECT_EQ(secret, draw(false, "***"));
  // Guards the equality above: two blank pictures would also have been equal.
  EXPECT_NE(secret, draw(false, "abc"));
}

TEST(TextPixels, MissingGlyphsFallBackToBoxesBesideRealOnes) {
  render::FontLibrary fonts(render::FontLibrary::DefaultFiles());
  if (fonts.loadedFaces() == 0) GTEST_SKIP() << "no system font installed";
  EXPECT_TRUE(fonts.HasGlyph(U'A'));
  // A private use code point, which ordinary fonts leave without a glyph.
  EXPECT_FALSE(fonts.HasGlyph(U'\U0010FFFD'));
  const auto& box = fonts.Cell(U'\U0010FFFD', 10, 20);
  // The frame's corners are covered, its middle is not.
  EXPECT_EQ(box.alpha[static_cast<size_t>(2) * 10 + 1], 255);
  // Coverage is stored row by row, so this is row 10, column 5 of a cell 10 wide.
  EXPECT_EQ(box.alpha[static_cast<size_t>(10) * 10 + 5], 0);
  const auto& a = fonts.Cell(U'A', 10, 20);
  int covered = 0;
  for (auto v : a.alpha) covered += v > 0;
  EXPECT_GT(covered, 10);
}

// Layout gives Latin glyphs half an em: a wider glyph is narrowed into its cell, never cut at the right.
TEST(TextPixels, WideLatinGlyphsFitTheirHalfEmCell) {
  render::FontLibrary fonts(render::FontLibrary::DefaultFiles());
  if (fonts.loadedFaces() == 0) GTEST_SKIP() << "no system font installed";
  for (char32_t c : {U'O', U'M', U'W', U'm', U'i'}) {
    SCOPED_TRACE(static_cast<uint32_t>(c));
    const int w = 48, h = 96;
    const auto& cell = fonts.Cell(c, w, h);
    // Start values outside the cell: if no pixel is covered, right stays -1 and the assertion
    // after the loop fails.
    int left = w, right = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (cell.alpha[static_cast<size_t>(y) * w + x] > 0) left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, 0);
    // Ink in the last column could mean that the glyph was cut off there.
    EXPECT_LT(right, w - 1);
    // Centred: the ink's margins differ by a couple of pixels at most.
    EXPECT_NEAR(left, w - 1 - right, 3);
  }
}

// The screens' Japanese texts need the CJK font that scripts/install-deps.sh installs (fonts-noto-cjk).
TEST(TextPixels, JapaneseTextDrawsGlyphsNotBoxes) {
  render::FontLibrary fonts(render::FontLibrary::DefaultFiles());
  // With no font files this library gives the box for any character, as the reference to differ
  // from.
  render::FontLibrary none(std::vector<std::filesystem::path>{});
  for (char32_t c : {U'未', U'実', U'装', U'の', U'ア'}) {
    SCOPED_TRACE(static_cast<uint32_t>(c));
    // A missing font fails here instead of skipping, unlike the Latin tests.
    ASSERT_TRUE(fonts.HasGlyph(c)) << "no installed font has it: is fonts-noto-cjk installed?";
    const auto& glyph = fonts.Cell(c, 24, 24);
    const auto& box = none.Cell(c, 24, 24);
    EXPECT_NE(glyph.alpha, box.alpha);
    int covered = 0;
    for (auto v : glyph.alpha) covered += v > 0;
    EXPECT_GT(covered, 24);
  }
  auto picture = [](bool withFonts) {
    Host host(Small(200, 60));
    MakeClearCamera(Color::black);
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeText("Notice", canvas.transform(), 10, 10, 190, 50, "未実装", 30);
    if (!withFonts) render::Install(host.engine()).fonts().SetFiles({});
    return Draw(host).pixels;
  };
  EXPECT_NE(picture(true), picture(false));
}

}  // namespace
}  // namespace rendertest
