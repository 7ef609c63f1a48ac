/*
 * Turns characters into coverage bitmaps with stb_truetype and caches them by preferred font,
 * character and cell size. SharedCell does the work: it clamps the size, tries the cache, takes
 * the first face that has the glyph and rasterises it, or draws a box when none has. SetFiles
 * replaces the fallback faces, empties the cell cache and raises the generation, by which a holder
 * can tell that its cells are out of date. Preferred fonts are read on first use and kept apart
 * from the fallback list.
 */
#include "platform/engine/render/Fonts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <tuple>

#include <stb_truetype.h>

#include "platform/engine/ui/FontMetrics.h"

namespace eng::render {

namespace {

// A font file and its parsed header. stb_truetype keeps a pointer into data instead of copying it,
// so the bytes must stay in place as long as info is used.
struct Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

std::unique_ptr<Face> LoadFace(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // Font files above 64 MiB are not fonts we ship or install.
  if (ec || size < 12 || size > (64u << 20)) return nullptr;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  auto face = std::make_unique<Face>();
  face->data.resize(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(face->data.data()), static_cast<std::streamsize>(size))) return nullptr;
  // In a collection (.ttc) this picks the first font; a plain font file starts at 0, and data that
  // is no font gives a negative offset.
  int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || static_cast<size_t>(offset) >= face->data.size()) return nullptr;
  if (!stbtt_InitFont(&face->info, face->data.data(), offset)) return nullptr;
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
  // The pixel scale is a division by ascent minus descent, so that height must be positive.
  if (face->ascent - face->descent <= 0) return nullptr;
  return face;
}

// A one-pixel frame inside the cell, for characters no font has.
void DrawBox(GlyphCell& cell) {
  // An 8 x 16 cell gets a frame over x 1 to 6 and y 2 to 13. Sides of 4 pixels or less have no
  // room for a margin and use the full extent.
  int w = cell.width, h = cell.height;
  int x0 = w > 4 ? 1 : 0, x1 = w > 4 ? w - 2 : w - 1;
  int y0 = h > 4 ? h / 8 : 0, y1 = h > 4 ? h - 1 - h / 8 : h - 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (x == x0 || x == x1 || y == y0 || y == y1) cell.alpha[static_cast<size_t>(y) * w + x] = 255;
}

}  // namespace

struct FontLibrary::Impl {
  std::vector<std::unique_ptr<Face>> faces;
  std::map<std::string, std::unique_ptr<Face>> preferred;  // null entries: unreadable files
  std::map<std::tuple<std::string, char32_t, int, int>, std::shared_ptr<const GlyphCell>> cells;
  int generation = 0;

  // Reads a file at most once: a failed load is stored as null, so an unreadable font does not go
  // back to the disk for each character.
  Face* Preferred(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = preferred.find(path);
    if (it == preferred.end()) it = preferred.emplace(path, LoadFace(path)).first;
    return it->second.get();
  }
  // Glyph index 0 is the font's missing glyph and counts as not having the character.
  Face* FaceFor(char32_t c, const std::string& pref) {
    if (Face* p = Preferred(pref); p && stbtt_FindGlyphIndex(&p->info, static_cast<int>(c)) != 0) return p;
    for (auto& f : faces)
      if (stbtt_FindGlyphIndex(&f->info, static_cast<int>(c)) != 0) return f.get();
    return nullptr;
  }
};

std::vector<std::filesystem::path> FontLibrary::DefaultFiles() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
          "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
          "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc"};
}

FontLibrary::FontLibrary() : FontLibrary(DefaultFiles()) {}
FontLibrary::FontLibrary(std::vector<std::filesystem::path> files) : impl_(std::make_unique<Impl>()) {
  SetFiles(std::move(files));
}
FontLibrary::~FontLibrary() = default;

void FontLibrary::SetFiles(std::vector<std::filesystem::path> files) {
  impl_->faces.clear();
  // The cached cells may have been drawn with the faces just dropped.
  impl_->cells.clear();
  ++impl_->generation;
  for (auto& f : files)
    if (auto face = LoadFace(f)) impl_->faces.push_back(std::move(face));
}

int FontLibrary::loadedFaces() const { return static_cast<int>(impl_->faces.size()); }

bool FontLibrary::HasGlyph(char32_t c, const std::string& preferred) { return impl_->FaceFor(c, preferred) != nullptr; }

int FontLibrary::Advance(char32_t c, int h) {
  Face* f = impl_->FaceFor(c, {});
  // With no font the width is guessed: a full em for wide characters, half an em for others, and
  // at least one pixel.
  if (!f) return std::max(1, IsWideCharacter(c) ? h : h / 2);
  // The scale maps ascent minus descent to h pixels: with 2400 units at h = 24 it is 0.01, and an
  // advance of 1200 units becomes 12 pixels.
  float scale = stbtt_ScaleForPixelHeight(&f->info, static_cast<float>(h));
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&f->info, static_cast<int>(c), &adv, &lsb);
  return std::max(1, static_cast<int>(std::lround(adv * scale)));
}

int FontLibrary::generation() const { return impl_->generation; }

const GlyphCell& FontLibrary::Cell(char32_t c, int w, int h, const std::string& preferred) {
  // The reference points into the cache entry, and a later lookup or SetFiles may drop that entry.
  // Code that keeps a cell should hold the pointer from SharedCell.
  return *SharedCell(c, w, h, preferred);
}

std::shared_ptr<const GlyphCell> FontLibrary::SharedCell(char32_t c, int w, int h, const std::string& preferred) {
  // Clamped before the key is made, so out-of-range sizes share the entry of the nearest allowed
  // size and a cell takes at most 1024 x 1024 bytes.
  w = std::clamp(w, 1, 1024);
  h = std::clamp(h, 1, 1024);
  auto key = std::make_tuple(preferred, c, w, h);
  auto it = impl_->cells.find(key);
  if (it != impl_->cells.end()) return it->second;
  // Sizes that change every frame (a scaling tween) must not grow the cache without end.
  if (impl_->cells.size() > 20000) impl_->cells.clear();
  GlyphCell cell;
  cell.width = w;
  cell.height = h;
  cell.alpha.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  Face* f = impl_->FaceFor(c, preferred);
  if (!f) {
    DrawBox(cell);
  } else {
    float scale = stbtt_ScaleForPixelHeight(&f->info, static_cast<float>(h));
    int glyph = stbtt_FindGlyphIndex(&f->info, static_cast<int>(c));
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&f->info, glyph, &adv, &lsb);
    // The layout gives narrow glyphs half an em; a wider one (O, M, W) is narrowed to its cell rather than
    // cut at the cell's right edge.
    float scaleX = scale;
    // An advance of 2000 units at scale 0.01 is 20 pixels; in a cell 16 wide scaleX becomes 0.008
    // and the pen starts at 0. The height keeps its own scale.
    if (adv > 0 && adv * scale > static_cast<float>(w)) scaleX = static_cast<float>(w) / static_cast<float>(adv);
    float penX = (static_cast<float>(w) - adv * scaleX) * 0.5f;
    if (penX < 0) penX = 0;
    int penInt = static_cast<int>(std::floor(penX));
    // The pen is split into whole pixels and a fraction that the rasteriser applies: a 6 pixel
    // advance in a 9 pixel cell starts at 1.5, so penInt is 1 and shift 0.5.
    float shift = penX - static_cast<float>(penInt);
    int baseline = static_cast<int>(std::lround(f->ascent * scale));
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBoxSubpixel(&f->info, glyph, scaleX, scale, shift, 0, &x0, &y0, &x1, &y1);
    int gw = x1 - x0, gh = y1 - y0;
    // Blank glyphs such as the space have an empty box, and their cell stays all zero.
    if (gw > 0 && gh > 0 && gw <= 4096 && gh <= 4096) {
      std::vector<unsigned char> bmp(static_cast<size_t>(gw) * static_cast<size_t>(gh));
      stbtt_MakeGlyphBitmapSubpixel(&f->info, bmp.data(), gw, gh, gw, scaleX, scale, shift, 0, glyph);
      for (int gy = 0; gy < gh; ++gy) {
        // The box is measured downwards from the baseline, so y0 is negative for parts above it.
        int top = baseline + y0 + gy;  // rows from the top of the cell
        if (top < 0 || top >= h) continue;
        // The bitmap runs from the top down and the cell from the bottom up: with h = 16, top 0
        // lands in row 15.
        int row = h - 1 - top;
        for (int gx = 0; gx < gw; ++gx) {
          int x = penInt + x0 + gx;
          if (x < 0 || x >= w) continue;
          cell.alpha[static_cast<size_t>(row) * w + x] = bmp[static_cast<size_t>(gy) * gw + gx];
        }
      }
    }
  }
  return impl_->cells.emplace(key, std::make_shared<const GlyphCell>(std::move(cell))).first->second;
}

}  // namespace eng::render
