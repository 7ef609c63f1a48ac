#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "platform/engine/render/Raster.h"

namespace {

using namespace eng;
using namespace eng::render;

TEST(Raster, ByteArithmeticRoundsExactly) {
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned b = 0; b < 256; ++b) {
      ASSERT_EQ(Mul8(a, b), static_cast<unsigned>(std::lround(a * b / 255.0))) << a << "*" << b;
    }
  Color32 d(255, 255, 255, 255);
  BlendOver(d, Color32(255, 0, 0, 128));
  EXPECT_EQ(d, Color32(255, 127, 127, 255));
  Color32 clear(0, 0, 0, 0);
  BlendOver(clear, Color32(10, 20, 30, 100));
  EXPECT_EQ(clear, Color32(4, 8, 12, 100));  // over nothing: colour scaled, alpha kept
}

// The span and row blends (four pixels at a time) give BlendOver's bytes for every source alpha and colour
// over destinations of every alpha, whatever the run's length and where it starts.
TEST(Raster, SpanAndRowBlendsGiveBlendOversBytes) {
  std::vector<Color32> base(37);
  for (size_t i = 0; i < base.size(); ++i)
    base[i] = Color32(static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i * 5),
                      static_cast<std::uint8_t>(i * 61), static_cast<std::uint8_t>(i * 29));
  size_t wrong = 0;
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned c = 0; c < 256; c += 3) {
      const Color32 s(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(255 - c),
                      static_cast<std::uint8_t>(c * 11), static_cast<std::uint8_t>(a));
      std::vector<Color32> sources(base.size());
      for (size_t i = 0; i < sources.size(); ++i)
        sources[i] = Color32(s.r, static_cast<std::uint8_t>(s.g + i), s.b, static_cast<std::uint8_t>(a + i * (i % 3)));
      std::vector<Color32> want = base, span = base, row = base, wantRow = base;
      for (size_t i = 1; i < want.size(); ++i) BlendOver(want[i], s);
      for (size_t i = 1; i < wantRow.size(); ++i) BlendOver(wantRow[i], sources[i]);
      BlendSpan(span.data() + 1, static_cast<std::int64_t>(span.size() - 1), s);
      BlendRow(row.data() + 1, sources.data() + 1, static_cast<std::int64_t>(row.size() - 1));
      for (size_t i = 0; i < base.size(); ++i) wrong += (span[i] != want[i]) + (row[i] != wantRow[i]);
    }
  EXPECT_EQ(wrong, 0u);
}

// The tinted row blend gives BlendOver's bytes of each source tinted channel by channel, for tints of every alpha
// and runs of every length mod 4.
TEST(Raster, TintedRowBlendGivesTintedBlendOversBytes) {
  std::vector<Color32> base(23), sources(base.size());
  for (size_t i = 0; i < base.size(); ++i) {
    base[i] = Color32(static_cast<std::uint8_t>(i * 13), static_cast<std::uint8_t>(200 - i * 3),
                      static_cast<std::uint8_t>(i * 47), static_cast<std::uint8_t>(i * 31));
    sources[i] = Color32(static_cast<std::uint8_t>(255 - i * 9), static_cast<std::uint8_t>(i * 17),
                         static_cast<std::uint8_t>(i * 83), static_cast<std::uint8_t>(i * 53 + 7));
  }
  size_t wrong = 0;
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned c = 0; c < 256; c += 17) {
      const Color32 tint(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(255 - c),
                         static_cast<std::uint8_t>(c * 7), static_cast<std::uint8_t>(a));
      for (size_t n : {base.size() - 1, base.size() - 2, size_t{3}}) {
        std::vector<Color32> want = base, row = base;
        for (size_t i = 1; i <= n; ++i) {
          const Color32 t = sources[i];
          BlendOver(want[i], Color32(Mul8(t.r, tint.r), Mul8(t.g, tint.g), Mul8(t.b, tint.b), Mul8(t.a, tint.a)));
        }
        BlendTintedRow(row.data() + 1, sources.data() + 1, static_cast<std::int64_t>(n), tint);
        for (size_t i = 0; i < base.size(); ++i) wrong += row[i] != want[i];
      }
    }
  EXPECT_EQ(wrong, 0u);
}

// A tinted texture, upright or at a slant, gives the bytes of the same texture tinted beforehand drawn white: the
// tint is applied to each sampled texel once, wherever the row's chunks begin.
TEST(Raster, ATintEqualsATextureTintedBeforehand) {
  const int tw = 37, th = 29;
  std::vector<Color32> texels(static_cast<size_t>(tw * th)), tinted(texels.size());
  const Color32 tint(230, 120, 40, 150);
  for (size_t i = 0; i < texels.size(); ++i) {
    const Color32 t(static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13),
                    static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i * 11));
    texels[i] = t;
    tinted[i] = Color32(Mul8(t.r, tint.r), Mul8(t.g, tint.g), Mul8(t.b, tint.b), Mul8(t.a, tint.a));
  }
  auto draw = [&](const std::vector<Color32>& tex, Color32 colour, float turn) {
    Framebuffer fb(150, 120, Color32(20, 40, 60, 255));
    TextureView view;
    view.rgba = tex.data();
    view.width = tw;
    view.height = th;
    const float cx = 75.3f, cy = 60.6f, c = std::cos(turn), sn = std::sin(turn);
    auto at = [&](float x, float y, float u, float v) {
      return RasterVertex{cx + x * c - y * sn, cy + x * sn + y * c, colour, u, v};
    };
    const RasterVertex bl = at(-70, -45, 0, 0), tl = at(-70, 45, 0, 1), tr = at(70, 45, 1, 1), br = at(70, -45, 1, 0);
    DrawTriangle(fb, bl, tl, tr, view, ClipRect::Of(fb));
    DrawTriangle(fb, tr, br, bl, view, ClipRect::Of(fb));
    return fb.pixels;
  };
  for (float turn : {0.0f, 0.3f, -1.1f}) {
    SCOPED_TRACE(turn);
    const std::vector<Color32> a = draw(texels, tint, turn), b = draw(tinted, Color32(255, 255, 255, 255), turn);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, draw(texels, Color32(255, 255, 255, 255), turn));  // the tint shows
  }
}

// An upright texture drawn whole gives the bytes of the same triangles drawn one row at a time (each row then
// sampled afresh), magnified or shrunk, so rows that take the row before's texels again take the right ones.
TEST(Raster, UprightTextureRowsEqualRowsDrawnAlone) {
  for (int size : {5, 9, 300}) {
    SCOPED_TRACE(size);
    std::vector<Color32> texels(static_cast<size_t>(size * size));
    for (size_t i = 0; i < texels.size(); ++i)
      texels[i] = Color32(static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13),
                          static_cast<std::uint8_t>(i / 3), static_cast<std::uint8_t>(i % 4 == 0 ? 255 : i * 11));
    TextureView view;
    view.rgba = texels.data();
    view.width = view.height = size;
    const Color32 tint(200, 255, 90, 220);
    const RasterVertex bl{3.3f, 2.6f, tint, 0.1f, 0.05f}, tl{3.3f, 57.2f, tint, 0.1f, 0.9f},
        tr{61.7f, 57.2f, tint, 0.95f, 0.9f};
    Framebuffer whole(64, 60, Color32(30, 60, 90, 255)), rows = whole;
    DrawTriangle(whole, bl, tl, tr, view, ClipRect::Of(whole));
    for (int y = 0; y < rows.height; ++y)
      DrawTriangle(rows, bl, tl, tr, view, ClipRect::Of(rows), ClipRect{0, y, rows.width, y + 1});
    EXPECT_EQ(whole.pixels, rows.pixels);
  }
}

// Triangles sharing edges and vertices (a fan around an off-grid centre, and a grid of quads) cover every
// pixel inside exactly once: a translucent fill over black shows one blend everywhere, never two.
TEST(Raster, SharedEdgesAreCoveredExactlyOnce) {
  const Color32 once = [] {
    Color32 d(0, 0, 0, 255);
    BlendOver(d, Color32(255, 255, 255, 100));
    return d;
  }();
  Framebuffer fb(64, 64, Color32(0, 0, 0, 255));
  TextureView none;
  RasterVertex centre{31.3f, 32.7f, Color32(255, 255, 255, 100)};
  const int n = 37;
  for (int i = 0; i < n; ++i) {
    float a0 = 6.2831853f * static_cast<float>(i) / n, a1 = 6.2831853f * static_cast<float>(i + 1) / n;
    RasterVertex p{31.3f + 25 * std::cos(a0), 32.7f + 25 * std::sin(a0), centre.color};
    RasterVertex q{31.3f + 25 * std::cos(a1), 32.7f + 25 * std::sin(a1), centre.color};
    DrawTriangle(fb, centre, i % 2 ? p : q, i % 2 ? q : p, none, ClipRect::Of(fb));  // both windings
  }
  int doubled = 0, covered = 0;
  for (const Color32& c : fb.pixels) {
    covered += c == once;
    doubled += c != once && c != Color32(0, 0, 0, 255);
  }
  EXPECT_EQ(doubled, 0);
  EXPECT_GT(covered, 1800);  // about pi * 25^2

  Framebuffer grid(40, 40, Color32(0, 0, 0, 255));
  for (int gy = 0; gy < 4; ++gy)
    for (int gx = 0; gx < 4; ++gx) {
      float x0 = 0.37f + 9.71f * gx, y0 = 0.61f + 9.29f * gy, x1 = x0 + 9.71f, y1 = y0 + 9.29f;
      RasterVertex bl{x0, y0, centre.color}, tl{x0, y1, centre.color}, tr{x1, y1, centre.color}, br{x1, y0, centre.color};
      DrawTriangle(grid, bl, tl, tr, none, ClipRect::Of(grid));
      DrawTriangle(grid, tr, br, bl, none, ClipRect::Of(grid));
    }
  for (int y = 1; y < 37; ++y)
    for (int x = 1; x < 38; ++x) ASSERT_EQ(grid.At(x, y), once) << x << "," << y;
}

TEST(Raster, ClipAndDegenerateInputAreSafe) {
  Framebuffer fb(16, 16, Color32(0, 0, 0, 255));
  TextureView none;
  RasterVertex a{-1e30f, -1e30f}, b{1e30f, -1e30f}, c{0, 1e30f};
  DrawTriangle(fb, a, b, c, none, ClipRect{4, 4, 8, 8});
  int white = 0;
  for (const Color32& p : fb.pixels) white += p == Color32(255, 255, 255, 255);
  EXPECT_EQ(white, 16);  // only the clip rectangle
  RasterVertex nan{NAN, 0};
  EXPECT_EQ(DrawTriangle(fb, nan, b, c, none, ClipRect::Of(fb)), 0);
  EXPECT_EQ(DrawTriangle(fb, RasterVertex{1, 1}, RasterVertex{5, 5}, RasterVertex{9, 9}, none, ClipRect::Of(fb)), 0);
  // A texture of one texel tints by the vertex colour.
  Color32 texel(200, 100, 50, 255);
  TextureView one;
  one.rgba = &texel;
  one.width = one.height = 1;
  Framebuffer t(4, 4, Color32(0, 0, 0, 255));
  RasterVertex p{0, 0, Color32(255, 128, 255, 255)}, q{4, 0, p.color}, r{0, 4, p.color}, s{4, 4, p.color};
  DrawTriangle(t, p, q, s, one, ClipRect::Of(t));
  DrawTriangle(t, s, r, p, one, ClipRect::Of(t));
  EXPECT_EQ(t.At(2, 2), Color32(200, 50, 50, 255));
}

}  // namespace
