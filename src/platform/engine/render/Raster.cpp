#include "platform/engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::render {

ClipRect ClipRect::Intersect(const ClipRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

namespace {
constexpr double kLimit = 1 << 20;  // pixels; beyond this coordinates are clamped

int ClampToInt(double v) {
  if (!(v > -kLimit)) return static_cast<int>(-kLimit);
  if (v > kLimit) return static_cast<int>(kLimit);
  return static_cast<int>(v);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

std::int64_t Snap(float v) {
  double d = static_cast<double>(v);
  if (d < -kLimit) d = -kLimit;
  if (d > kLimit) d = kLimit;
  return std::llrint(d * 256.0);
}

bool Finite(const RasterVertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

enum TexMode { kNone, kRgba, kAlpha };
constexpr std::int64_t kChunk = 64;  // pixels whose sources are gathered before they are blended together

// Room for a chunk's sources, left unset (a Color32 array would be zeroed first, each time a row is drawn).
struct ChunkSources {
  alignas(Color32) unsigned char bytes[kChunk * sizeof(Color32)];
  Color32* data() { return reinterpret_cast<Color32*>(bytes); }
};

struct Setup {
  std::int64_t X[3], Y[3];
  std::int64_t area;
  const RasterVertex* v[3];
};

inline int TexelIndex(double f, int size) {
  if (!(f > 0)) return 0;
  if (f >= size) return size - 1;
  return static_cast<int>(f);
}

// TexelIndex((u + (k + i) * du) * size, size) for i in [0, n), two at a time where the processor has vector
// registers (the same double operations in the same order, so the same indices).
void TexelColumns(double u, double du, std::int64_t k, std::int64_t n, double size, int count, int* out) {
  std::int64_t i = 0;
#if defined(__SSE2__)
  const __m128d uv = _mm_set1_pd(u), duv = _mm_set1_pd(du), sizev = _mm_set1_pd(size);
  const __m128d last = _mm_set1_pd(static_cast<double>(count - 1)), zero = _mm_setzero_pd(), two = _mm_set1_pd(2.0);
  __m128d kd = _mm_setr_pd(static_cast<double>(k), static_cast<double>(k + 1));
  for (; i + 2 <= n; i += 2, kd = _mm_add_pd(kd, two)) {
    const __m128d f = _mm_mul_pd(_mm_add_pd(uv, _mm_mul_pd(kd, duv)), sizev);
    // Not above 0 (NaN included): 0; from the last index up: the last (the minimum takes `last` for NaN too).
    const __m128i inside = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpgt_pd(f, zero)), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128i index = _mm_and_si128(_mm_cvttpd_epi32(_mm_min_pd(f, last)), inside);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), index);
  }
#endif
  for (; i < n; ++i) out[i] = TexelIndex((u + static_cast<double>(k + i) * du) * size, count);
}

// Row pixels [k0, k1) of an upright texture row: each pixel's texel column found, its source made by
// `source(column)` and blended, a chunk at a time.
template <class Source>
void BlendTexelRow(Color32* row, std::int64_t k0, std::int64_t k1, double u, double du, double size, int count,
                   Source source) {
  ChunkSources room;
  Color32* const src = room.data();
  int column[kChunk];
  for (std::int64_t k = k0; k < k1; k += kChunk) {
    const std::int64_t n = std::min<std::int64_t>(kChunk, k1 - k);
    TexelColumns(u, du, k, n, size, count, column);
    for (std::int64_t i = 0; i < n; ++i) src[i] = source(column[i]);
    BlendRow(row + k, src, n);
  }
}

// The rows of an upright texture in one triangle: a row whose texel columns and texel row are those of the row
// before (inside the pixels it gathered) takes its gathered texels again.
struct UprightRows {
  std::vector<int> columns, fresh;  // by pixel index in the triangle's box: those gathered, this row's
  std::vector<Color32> texels;      // gathered, by pixel index
  bool haveTexels = false;
  std::int64_t texelsFrom = 0, texelsTo = 0;
  int texelsRow = -1;

  void Begin(int width) {
    if (columns.size() < static_cast<size_t>(width)) {
      columns.resize(static_cast<size_t>(width));
      fresh.resize(static_cast<size_t>(width));
      texels.resize(static_cast<size_t>(width));
    }
    haveTexels = false;
  }
  // The texels of row pixels [k0, k1), texture coordinate u at pixel 0 of the box, from texel row `ty`.
  const Color32* Texels(std::int64_t k0, std::int64_t k1, double u, double du, const TextureView& tex, int ty) {
    TexelColumns(u, du, k0, k1 - k0, tex.width, tex.width, fresh.data() + k0);
    if (haveTexels && ty == texelsRow && k0 >= texelsFrom && k1 <= texelsTo &&
        std::equal(fresh.begin() + k0, fresh.begin() + k1, columns.begin() + k0))
      return texels.data();
    std::swap(columns, fresh);
    const Color32* texRow = tex.rgba + static_cast<size_t>(ty) * static_cast<size_t>(tex.width);
    for (std::int64_t k = k0; k < k1; ++k) texels[static_cast<size_t>(k)] = texRow[columns[static_cast<size_t>(k)]];
    haveTexels = true;
    texelsRow = ty;
    texelsFrom = k0;
    texelsTo = k1;
    return texels.data();
  }
};

// Row pixels [k0, k1) of a texture mapped at a slant: texel columns and rows found a chunk at a time with the
// per-pixel arithmetic's own operations, the texels gathered, tinted and blended together.
void BlendSlantedRow(Color32* row, std::int64_t k0, std::int64_t k1, double u, double du, double v, double dv,
                     const TextureView& tex, Color32 tint) {
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  ChunkSources room;
  Color32* const src = room.data();
  int column[kChunk], line[kChunk];
  for (std::int64_t k = k0; k < k1; k += kChunk) {
    const std::int64_t n = std::min<std::int64_t>(kChunk, k1 - k);
    TexelColumns(u, du, k, n, tex.width, tex.width, column);
    TexelColumns(v, dv, k, n, tex.height, tex.height, line);
    for (std::int64_t i = 0; i < n; ++i)
      src[i] = tex.rgba[static_cast<size_t>(line[i]) * static_cast<size_t>(tex.width) + static_cast<size_t>(column[i])];
    if (white)
      BlendRow(row + k, src, n);
    else
      BlendTintedRow(row + k, src, n, tint);
  }
}

// Pixels [px0, px1) x [py0, py1) are the triangle's box in its clip: they fix where the interpolation starts, so a
// pixel gets the same value whatever part of the box is written. Only the scissor's columns [sx0, sx1) and rows
// [sy0, sy1) are written (and counted).
template <int Mode, bool Gouraud>
std::int64_t Fill(Framebuffer& fb, const Setup& s, const TextureView& tex, int px0, int py0, int px1, int py1, int sx0,
                  int sy0, int sx1, int sy1) {
  const RasterVertex& v0 = *s.v[0];
  const RasterVertex& v1 = *s.v[1];
  const RasterVertex& v2 = *s.v[2];
  // Edge i is opposite vertex i: E_i(p) = (X_b - X_a)(py - Y_a) - (Y_b - Y_a)(px - X_a) for the edge a -> b.
  const int ea[3] = {1, 2, 0}, eb[3] = {2, 0, 1};
  std::int64_t A[3], B[3], Erow[3], bias[3];
  std::int64_t cx = static_cast<std::int64_t>(px0) * 256 + 128, cy = static_cast<std::int64_t>(py0) * 256 + 128;
  for (int i = 0; i < 3; ++i) {
    std::int64_t dx = s.X[eb[i]] - s.X[ea[i]], dy = s.Y[eb[i]] - s.Y[ea[i]];
    A[i] = -dy * 256;
    B[i] = dx * 256;
    Erow[i] = dx * (cy - s.Y[ea[i]]) - dy * (cx - s.X[ea[i]]);
    // A centre on an edge belongs to the triangle for which the edge runs downwards (or rightwards when flat).
    bias[i] = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1;
  }
  const double inv = 1.0 / static_cast<double>(s.area);
  const double du[3] = {v0.u, v1.u, v2.u}, dv[3] = {v0.v, v1.v, v2.v};
  const double dudx = (A[0] * du[0] + A[1] * du[1] + A[2] * du[2]) * inv;
  const double dvdx = (A[0] * dv[0] + A[1] * dv[1] + A[2] * dv[2]) * inv;
  const Color32 flat = v0.color;
  const bool white = flat.r == 255 && flat.g == 255 && flat.b == 255 && flat.a == 255;
  const double tw = tex.width, th = tex.height;
  std::int64_t covered = 0;

  thread_local UprightRows upright;
  if constexpr (Mode == kRgba && !Gouraud) upright.Begin(px1 - px0);
  const int yFirst = std::max(py0, sy0), yEnd = std::min(py1, sy1);
  for (int i = 0; i < 3; ++i) Erow[i] += static_cast<std::int64_t>(yFirst - py0) * B[i];
  for (int y = yFirst; y < yEnd; ++y, Erow[0] += B[0], Erow[1] += B[1], Erow[2] += B[2]) {
    // The span of this row where every edge holds: E + k * A >= bias.
    std::int64_t k0 = std::max(0, sx0 - px0), k1 = std::min(px1, sx1) - px0;  // [k0, k1)
    for (int i = 0; i < 3 && k0 < k1; ++i) {
      std::int64_t need = bias[i] - Erow[i];  // k * A >= need
      if (A[i] == 0) {
        if (need > 0) k1 = k0;
      } else if (A[i] > 0) {
        k0 = std::max(k0, CeilDiv(need, A[i]));
      } else {
        k1 = std::min(k1, FloorDiv(-need, -A[i]) + 1);
      }
    }
    if (k0 >= k1) continue;
    covered += k1 - k0;
    Color32* row = fb.Row(y) + px0;
    double uRow = 0, vRow = 0;
    if constexpr (Mode != kNone) {
      double e0 = static_cast<double>(Erow[0]), e1 = static_cast<double>(Erow[1]), e2 = static_cast<double>(Erow[2]);
      uRow = (e0 * du[0] + e1 * du[1] + e2 * du[2]) * inv;
      vRow = (e0 * dv[0] + e1 * dv[1] + e2 * dv[2]) * inv;
    }
    if constexpr (Mode == kNone && !Gouraud) {
      // One colour: an opaque span is a fill, a clear one leaves the row as it is.
      BlendSpan(row + k0, k1 - k0, flat);
      continue;
    }
    if constexpr (Mode == kRgba && !Gouraud) {
      if (dvdx == 0.0) {
        // A row of an upright texture reads one texel row; opaque texels are copied, clear ones skipped.
        // The row's texels gathered (or those of the row before taken again), then tinted and blended together.
        const int ty = TexelIndex((vRow + 0.0) * th, tex.height);
        const Color32* texels = upright.Texels(k0, k1, uRow, dudx, tex, ty);
        if (white)
          BlendRow(row + k0, texels + k0, k1 - k0);
        else
          BlendTintedRow(row + k0, texels + k0, k1 - k0, flat);
        continue;
      }
      BlendSlantedRow(row, k0, k1, uRow, dudx, vRow, dvdx, tex, flat);
      continue;
    }
    if constexpr (Mode == kAlpha && !Gouraud) {
      if (dvdx == 0.0) {
        // Glyphs: one coverage row, the colour's own term blended by each texel's coverage.
        const int ty = TexelIndex((vRow + 0.0) * th, tex.height);
        const std::uint8_t* texRow = tex.alpha + static_cast<size_t>(ty) * static_cast<size_t>(tex.width);
        BlendTexelRow(row, k0, k1, uRow, dudx, tw, tex.width, [&](int column) {
          Color32 c = flat;
          c.a = Mul8(flat.a, texRow[column]);
          return c;
        });
        continue;
      }
    }
    for (std::int64_t k = k0; k < k1; ++k) {
      Color32 c = flat;
      if constexpr (Gouraud) {
        double l1 = static_cast<double>(Erow[1] + k * A[1]) * inv, l2 = static_cast<double>(Erow[2] + k * A[2]) * inv;
        double l0 = 1.0 - l1 - l2;
        auto ch = [&](std::uint8_t a, std::uint8_t b, std::uint8_t cc) {
          double val = a * l0 + b * l1 + cc * l2;
          long r = std::lrint(val);
          return static_cast<std::uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
        };
        c = Color32(ch(v0.color.r, v1.color.r, v2.color.r), ch(v0.color.g, v1.color.g, v2.color.g),
                    ch(v0.color.b, v1.color.b, v2.color.b), ch(v0.color.a, v1.color.a, v2.color.a));
      }
      Color32 src = c;
      if constexpr (Mode != kNone) {
        double kd = static_cast<double>(k);
        int tx = TexelIndex((uRow + kd * dudx) * tw, tex.width);
        int ty = TexelIndex((vRow + kd * dvdx) * th, tex.height);
        size_t ti = static_cast<size_t>(ty) * static_cast<size_t>(tex.width) + static_cast<size_t>(tx);
        if constexpr (Mode == kRgba) {
          Color32 t = tex.rgba[ti];
          if (Gouraud || !white) t = Color32(Mul8(t.r, c.r), Mul8(t.g, c.g), Mul8(t.b, c.b), Mul8(t.a, c.a));
          src = t;
        } else {
          src.a = Mul8(c.a, tex.alpha[ti]);
        }
      }
      BlendOver(row[k], src);
    }
  }
  return covered;
}

}  // namespace

ClipRect ClipRect::FromRect(Rect r) {
  return {ClampToInt(std::ceil(static_cast<double>(r.xMin()) - 0.5)), ClampToInt(std::ceil(static_cast<double>(r.yMin()) - 0.5)),
          ClampToInt(std::ceil(static_cast<double>(r.xMax()) - 0.5)), ClampToInt(std::ceil(static_cast<double>(r.yMax()) - 0.5))};
}

std::int64_t DrawTriangle(Framebuffer& fb, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                          const TextureView& texture, ClipRect clip) {
  return DrawTriangle(fb, a, b, c, texture, clip, ClipRect::Of(fb));
}

std::int64_t DrawTriangle(Framebuffer& fb, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                          const TextureView& texture, ClipRect clip, ClipRect scissor) {
  if (!Finite(a) || !Finite(b) || !Finite(c)) return 0;
  clip = clip.Intersect(ClipRect::Of(fb));
  if (clip.empty()) return 0;
  Setup s;
  s.v[0] = &a;
  s.v[1] = &b;
  s.v[2] = &c;
  for (int i = 0; i < 3; ++i) {
    s.X[i] = Snap(s.v[i]->x);
    s.Y[i] = Snap(s.v[i]->y);
  }
  s.area = (s.X[1] - s.X[0]) * (s.Y[2] - s.Y[0]) - (s.Y[1] - s.Y[0]) * (s.X[2] - s.X[0]);
  if (s.area == 0) return 0;
  if (s.area < 0) {
    std::swap(s.X[1], s.X[2]);
    std::swap(s.Y[1], s.Y[2]);
    std::swap(s.v[1], s.v[2]);
    s.area = -s.area;
  }
  std::int64_t minX = std::min({s.X[0], s.X[1], s.X[2]}), maxX = std::max({s.X[0], s.X[1], s.X[2]});
  std::int64_t minY = std::min({s.Y[0], s.Y[1], s.Y[2]}), maxY = std::max({s.Y[0], s.Y[1], s.Y[2]});
  // Pixels whose centres (i * 256 + 128) can lie inside.
  std::int64_t px0 = std::max<std::int64_t>(clip.x0, CeilDiv(minX - 128, 256));
  std::int64_t px1 = std::min<std::int64_t>(clip.x1, FloorDiv(maxX - 128, 256) + 1);
  std::int64_t py0 = std::max<std::int64_t>(clip.y0, CeilDiv(minY - 128, 256));
  std::int64_t py1 = std::min<std::int64_t>(clip.y1, FloorDiv(maxY - 128, 256) + 1);
  if (px0 >= px1 || py0 >= py1) return 0;
  bool gouraud = !(a.color == b.color && b.color == c.color);
  int x0 = static_cast<int>(px0), x1 = static_cast<int>(px1), y0 = static_cast<int>(py0), y1 = static_cast<int>(py1);
  const ClipRect sc = scissor.Intersect(clip);
  if (sc.empty()) return 0;
  auto fill = [&](auto mode, auto gouraudTag) {
    return Fill<decltype(mode)::value, decltype(gouraudTag)::value>(fb, s, texture, x0, y0, x1, y1, sc.x0, sc.y0, sc.x1,
                                                                    sc.y1);
  };
  using Yes = std::true_type;
  using No = std::false_type;
  if (!texture.valid())
    return gouraud ? fill(std::integral_constant<int, kNone>{}, Yes{}) : fill(std::integral_constant<int, kNone>{}, No{});
  if (texture.rgba)
    return gouraud ? fill(std::integral_constant<int, kRgba>{}, Yes{}) : fill(std::integral_constant<int, kRgba>{}, No{});
  return gouraud ? fill(std::integral_constant<int, kAlpha>{}, Yes{}) : fill(std::integral_constant<int, kAlpha>{}, No{});
}

void BlendSpan(Color32* d, std::int64_t n, Color32 s) {
  const unsigned a = s.a;
  if (a == 0 || n <= 0) return;
  if (a == 255) {
    std::fill(d, d + n, s);
    return;
  }
  std::int64_t k = 0;
#if defined(__SSE2__)
  // Each byte in a 16-bit lane: t = term + d * (255 - a) with term = s * a + 128 for colours and 128 for alpha (whose
  // a is added after the rounding), then (t + (t >> 8)) >> 8: BlendOver's arithmetic, lane by lane.
  const auto c = [](unsigned v) { return static_cast<short>(v); };
  const __m128i term = _mm_setr_epi16(c(s.r * a + 128), c(s.g * a + 128), c(s.b * a + 128), c(128), c(s.r * a + 128),
                                      c(s.g * a + 128), c(s.b * a + 128), c(128));
  const __m128i ia = _mm_set1_epi16(c(255 - a));
  const __m128i alpha = _mm_setr_epi16(0, 0, 0, c(a), 0, 0, 0, c(a));
  const __m128i zero = _mm_setzero_si128();
  const auto half = [&](__m128i bytes) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(bytes, ia), term);
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    return _mm_add_epi16(t, alpha);
  };
  for (; k + 4 <= n; k += 4) {
    __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
    const __m128i lo = half(_mm_unpacklo_epi8(px, zero)), hi = half(_mm_unpackhi_epi8(px, zero));
    px = _mm_packus_epi16(lo, hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), px);
  }
#endif
  for (; k < n; ++k) BlendOver(d[k], s);
}

namespace {
// Each source (tinted channel by channel with Mul8's rounding first when Tinted) over its pixel.
template <bool Tinted>
void BlendSources(Color32* d, const Color32* s, std::int64_t n, Color32 tint) {
  std::int64_t k = 0;
#if defined(__SSE2__)
  // BlendOver's arithmetic without its two shortcuts, which it gives the same bytes as: alpha 0 leaves
  // round(d * 255 / 255) = d, alpha 255 gives s. A tint's products a * b + 128 and their high bytes added stay
  // below 2^16.
  const __m128i zero = _mm_setzero_si128();
  const __m128i colours = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphas = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  const __m128i tints = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
  const auto half = [&](__m128i src, __m128i dst) {
    if constexpr (Tinted) {
      src = _mm_add_epi16(_mm_mullo_epi16(src, tints), c128);
      src = _mm_srli_epi16(_mm_add_epi16(src, _mm_srli_epi16(src, 8)), 8);
    }
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    __m128i t = _mm_add_epi16(_mm_and_si128(_mm_mullo_epi16(src, a), colours), c128);
    t = _mm_add_epi16(t, _mm_mullo_epi16(dst, _mm_sub_epi16(c255, a)));
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    return _mm_add_epi16(t, _mm_and_si128(a, alphas));
  };
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (; k + 4 <= n; k += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k));
    // Four clear sources leave their pixels (a tint keeps alpha 0); four opaque untinted ones replace them.
    const __m128i alpha = _mm_and_si128(src, alphaBytes);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    if (!Tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), src);
      continue;
    }
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
    const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    dst = _mm_packus_epi16(lo, hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), dst);
  }
#endif
  for (; k < n; ++k) {
    const Color32 t = s[k];
    BlendOver(d[k], Tinted ? Color32(Mul8(t.r, tint.r), Mul8(t.g, tint.g), Mul8(t.b, tint.b), Mul8(t.a, tint.a)) : t);
  }
}
}  // namespace

void BlendTintedRow(Color32* d, const Color32* s, std::int64_t n, Color32 tint) { BlendSources<true>(d, s, n, tint); }

void BlendRow(Color32* d, const Color32* s, std::int64_t n) { BlendSources<false>(d, s, n, Color32()); }

std::int64_t DrawTriangles(Framebuffer& fb, const RasterVertex* vertices, size_t count, const TextureView& texture,
                           ClipRect clip) {
  std::int64_t covered = 0;
  for (size_t i = 0; i + 2 < count; i += 3) covered += DrawTriangle(fb, vertices[i], vertices[i + 1], vertices[i + 2], texture, clip);
  return covered;
}

void FillRect(Framebuffer& fb, ClipRect r, Color32 color) {
  r = r.Intersect(ClipRect::Of(fb));
  for (int y = r.y0; y < r.y1; ++y) {
    Color32* row = fb.Row(y);
    for (int x = r.x0; x < r.x1; ++x) BlendOver(row[x], color);
  }
}

void ClearRect(Framebuffer& fb, ClipRect r, Color32 color) {
  r = r.Intersect(ClipRect::Of(fb));
  for (int y = r.y0; y < r.y1; ++y) std::fill(fb.Row(y) + r.x0, fb.Row(y) + r.x1, color);
}

void OutlineRect(Framebuffer& fb, ClipRect r, Color32 color, ClipRect clip) {
  if (r.empty()) return;
  clip = clip.Intersect(ClipRect::Of(fb));
  FillRect(fb, ClipRect{r.x0, r.y0, r.x1, r.y0 + 1}.Intersect(clip), color);
  if (r.y1 - 1 > r.y0) FillRect(fb, ClipRect{r.x0, r.y1 - 1, r.x1, r.y1}.Intersect(clip), color);
  FillRect(fb, ClipRect{r.x0, r.y0 + 1, r.x0 + 1, r.y1 - 1}.Intersect(clip), color);
  if (r.x1 - 1 > r.x0) FillRect(fb, ClipRect{r.x1 - 1, r.y0 + 1, r.x1, r.y1 - 1}.Intersect(clip), color);
}

void DrawLine(Framebuffer& fb, Vector2 p0, Vector2 p1, float width, Color32 c0, Color32 c1, ClipRect clip) {
  float dx = p1.x - p0.x, dy = p1.y - p0.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 0) || !(width > 0)) return;
  float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
  RasterVertex a{p0.x + nx, p0.y + ny, c0}, b{p1.x + nx, p1.y + ny, c1}, c{p1.x - nx, p1.y - ny, c1},
      d{p0.x - nx, p0.y - ny, c0};
  TextureView none;
  DrawTriangle(fb, a, b, c, none, clip);
  DrawTriangle(fb, c, d, a, none, clip);
}

}  // namespace eng::render
