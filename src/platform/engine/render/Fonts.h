#pragma once
// Glyph coverage for pictures. Characters are looked up in the fonts in order (a text's own TrueType file
// first, then the library's files: DejaVu Sans, then Noto Sans CJK when installed); a character no font has,
// or any character when no font file could be read, is drawn as a box. Cells are cached per size.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng::render {

// Coverage of one character drawn into a cell (rows from the bottom up, like textures).
struct GlyphCell {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};

class FontLibrary {
 public:
  // DejaVu Sans, then the Noto Sans CJK collections where Debian installs them.
  static std::vector<std::filesystem::path> DefaultFiles();

  FontLibrary();
  explicit FontLibrary(std::vector<std::filesystem::path> files);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Replaces the fallback list (files that cannot be read are skipped); drops the caches.
  void SetFiles(std::vector<std::filesystem::path> files);
  // How many of the files were read.
  int loadedFaces() const;

  // The character drawn into a cell of w x h pixels: an em of h pixels, baseline at the font's ascent,
  // centred horizontally, narrowed to the cell when wider. `preferred`: a font file tried first (a text's own font), empty for none.
  const GlyphCell& Cell(char32_t c, int w, int h, const std::string& preferred = {});
  // The same cell, kept alive by its holder after the cache lets go of it.
  std::shared_ptr<const GlyphCell> SharedCell(char32_t c, int w, int h, const std::string& preferred = {});
  // Changes whenever the files (and so every cell) change.
  int generation() const;
  // A character at its own advance (labels): the advance in pixels at an em of h pixels.
  int Advance(char32_t c, int h);
  bool HasGlyph(char32_t c, const std::string& preferred = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::render
