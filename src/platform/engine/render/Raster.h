#pragma once
// The software rasteriser: RGBA8 framebuffers (rows from the bottom up, like textures and screen points) and
// textured, vertex-coloured triangles clipped to a pixel rectangle. Every step is integer or plain IEEE float
// arithmetic in a fixed order, so the same input gives the same bytes on every machine:
//  - vertex positions snap to 1/256 pixel; a pixel is covered when its centre is inside the triangle, and a
//    centre on an edge belongs to exactly one of two triangles sharing it (so quads never blend twice);
//  - texels are sampled nearest at the pixel centre;
//  - colour products and source-over blending round to nearest with exact integer division by 255.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Math.h"

namespace eng::render {

struct Framebuffer {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // row-major from the bottom row up

  Framebuffer() = default;
  Framebuffer(int w, int h, Color32 fill = Color32(0, 0, 0, 255)) { Resize(w, h, fill); }
  void Resize(int w, int h, Color32 fill = Color32(0, 0, 0, 255)) {
    width = w < 0 ? 0 : w;
    height = h < 0 ? 0 : h;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
  }
  Color32 At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<size_t>(y) * width + x] : Color32();
  }
  Color32* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
};

// Pixel rectangle [x0, x1) x [y0, y1).
struct ClipRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  static ClipRect Of(const Framebuffer& fb) { return {0, 0, fb.width, fb.height}; }
  ClipRect Intersect(const ClipRect& o) const;
  // The pixels whose centres lie in the rectangle (min edges in, max edges out), the rule triangles follow.
  static ClipRect FromRect(Rect r);
};

// What a triangle samples: an RGBA texture, an alpha-only coverage map (glyphs) or nothing (flat colour).
struct TextureView {
  const Color32* rgba = nullptr;
  const std::uint8_t* alpha = nullptr;
  int width = 0, height = 0;
  bool valid() const { return (rgba || alpha) && width > 0 && height > 0; }
};

struct RasterVertex {
  float x = 0, y = 0;  // framebuffer pixels, y up
  Color32 color{255, 255, 255, 255};
  float u = 0, v = 0;
};

// Exact round(a * b / 255) for bytes.
inline std::uint8_t Mul8(unsigned a, unsigned b) {
  unsigned t = a * b + 128u;
  return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}
// Source over destination; alpha becomes a + d.a * (1 - a).
inline void BlendOver(Color32& d, Color32 s) {
  unsigned a = s.a;
  if (a == 0) return;
  if (a == 255) {
    d = s;
    return;
  }
  unsigned ia = 255u - a;
  auto mix = [&](unsigned sc, unsigned dc) {
    unsigned t = sc * a + dc * ia + 128u;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
  };
  d.r = mix(s.r, d.r);
  d.g = mix(s.g, d.g);
  d.b = mix(s.b, d.b);
  d.a = static_cast<std::uint8_t>(a + Mul8(d.a, ia));
}
// One source over a run of n pixels: the same bytes as BlendOver of each, four pixels at a time where the
// processor has vector registers.
void BlendSpan(Color32* d, std::int64_t n, Color32 s);
// Each of n sources over its pixel: the same bytes as BlendOver(d[k], s[k]) for every k.
void BlendRow(Color32* d, const Color32* s, std::int64_t n);
// Each of n sources tinted (channel by channel, Mul8) and over its pixel: the same bytes as BlendOver(d[k],
// tinted s[k]) for every k.
void BlendTintedRow(Color32* d, const Color32* s, std::int64_t n, Color32 tint);
// Draws one triangle (either winding). Returns the number of pixels covered (for statistics).
std::int64_t DrawTriangle(Framebuffer& fb, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                          const TextureView& texture, ClipRect clip);
// The same triangle written only inside `scissor`: each pixel there gets the value the whole triangle gives it
// (so a picture can be redrawn in parts). Returns the pixels covered inside the scissor.
std::int64_t DrawTriangle(Framebuffer& fb, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                          const TextureView& texture, ClipRect clip, ClipRect scissor);
// A triangle list (three vertices each).
std::int64_t DrawTriangles(Framebuffer& fb, const RasterVertex* vertices, size_t count, const TextureView& texture,
                           ClipRect clip);
// Solid fill of a pixel rectangle (blended).
void FillRect(Framebuffer& fb, ClipRect r, Color32 color);
// Overwrites a pixel rectangle (camera clears).
void ClearRect(Framebuffer& fb, ClipRect r, Color32 color);
// A one-pixel outline of a rectangle of pixels.
void OutlineRect(Framebuffer& fb, ClipRect r, Color32 color, ClipRect clip);
// A line of the given width in pixels between two points, as a quad.
void DrawLine(Framebuffer& fb, Vector2 p0, Vector2 p1, float width, Color32 c0, Color32 c1, ClipRect clip);

}  // namespace eng::render
