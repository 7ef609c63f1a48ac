// demoart <art list> <out folder>: draws the demo's asset pictures, each a panel in its colour with a frame
// and its own asset path written across it, so a screenshot tells which asset came from where. The art list
// (tools/demo/assets/art.json) gives per picture its bundle folder, entry file, size and colour. The list's
// folder is copied into <out folder> and each picture drawn to <out folder>/<bundle folder>/<entry file>, ready
// for packbundle --lists over the manifest.json that came with it.
//   {"pictures": [{"folder": "homebg", "file": "homebg.png", "path": "bg/textures/homebg",
//                  "size": [1080, 1920], "color": [40, 70, 60]}]}

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/render/Fonts.h"
#include "platform/engine/render/Png.h"
#include "platform/engine/render/Raster.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "demoart: %s\n", message.c_str());
  return 1;
}

eng::Color32 Blend(eng::Color32 under, eng::Color32 over, unsigned alpha) {
  const auto mix = [alpha](unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * (255 - alpha) + b * alpha + 127) / 255); };
  return eng::Color32(mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255);
}

// Writes `text` with its left edge at x and its baseline cell bottom at y (rows from the bottom up).
void Write(eng::render::Framebuffer& fb, eng::render::FontLibrary& fonts, const std::string& text, int x, int y,
           int size, eng::Color32 colour) {
  for (unsigned char c : text) {
    const int advance = std::max(1, fonts.Advance(c, size));
    const eng::render::GlyphCell& cell = fonts.Cell(c, advance, size);
    for (int row = 0; row < cell.height; ++row)
      for (int col = 0; col < cell.width; ++col) {
        const int px = x + col, py = y + row;
        if (px < 0 || py < 0 || px >= fb.width || py >= fb.height) continue;
        const unsigned a = cell.alpha[static_cast<size_t>(row) * cell.width + col];
        if (a) fb.Row(py)[px] = Blend(fb.Row(py)[px], colour, a);
      }
    x += advance;
  }
}

int TextWidth(eng::render::FontLibrary& fonts, const std::string& text, int size) {
  int w = 0;
  for (unsigned char c : text) w += std::max(1, fonts.Advance(c, size));
  return w;
}

// The path in as large a type as fits the width, broken at its slashes when one line would be too small.
void Label(eng::render::Framebuffer& fb, eng::render::FontLibrary& fonts, const std::string& path,
           eng::Color32 colour) {
  std::vector<std::string> lines = {path};
  const int margin = std::max(4, fb.width / 20);
  const int room = fb.width - 2 * margin;
  int size = std::min(fb.height / 4, 64);
  while (size > 8 && TextWidth(fonts, path, size) > room) --size;
  if (size < 14 && path.find('/') != std::string::npos) {
    lines.clear();
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) lines.push_back(lines.empty() ? part : "/" + part);
    size = std::min(fb.height / (static_cast<int>(lines.size()) + 1), 64);
    for (const std::string& line : lines)
      while (size > 6 && TextWidth(fonts, line, size) > room) --size;
  }
  const int lineHeight = size + size / 4;
  int y = (fb.height + lineHeight * static_cast<int>(lines.size())) / 2 - lineHeight;
  for (const std::string& line : lines) {
    Write(fb, fonts, line, (fb.width - TextWidth(fonts, line, size)) / 2, y, size, colour);
    y -= lineHeight;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: demoart <art list> <out folder>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) return Fail(std::string("cannot read ") + argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json list = nlohmann::json::parse(text.str(), nullptr, false);
  if (!list.is_object() || !list.contains("pictures") || !list["pictures"].is_array())
    return Fail(std::string(argv[1]) + " has no \"pictures\" array");
  const fs::path out = argv[2];
  // The rest of the set (the manifest, the templates) goes beside the pictures, as the manifest names it.
  std::error_code ec;
  fs::create_directories(out, ec);
  fs::copy(fs::path(argv[1]).parent_path(), out, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) return Fail("cannot copy the asset set into " + out.string() + ": " + ec.message());
  eng::render::FontLibrary fonts;
  if (fonts.loadedFaces() == 0) return Fail("no font file could be read");
  try {
    for (const auto& p : list["pictures"]) {
      const std::string folder = p.at("folder").get<std::string>(), file = p.at("file").get<std::string>();
      const std::string path = p.at("path").get<std::string>();
      const int w = p.at("size").at(0).get<int>(), h = p.at("size").at(1).get<int>();
      if (w < 8 || h < 8 || w > 4096 || h > 4096) return Fail(path + ": size out of range");
      if (fs::path(folder).is_absolute() || fs::path(file).has_parent_path() ||
          folder.find("..") != std::string::npos || file.find("..") != std::string::npos)
        return Fail(path + ": folder and file must be plain relative names");
      const auto& c = p.at("color");
      const eng::Color32 panel(c.at(0).get<std::uint8_t>(), c.at(1).get<std::uint8_t>(), c.at(2).get<std::uint8_t>(), 255);
      eng::render::Framebuffer fb(w, h, panel);
      const eng::Color32 frame(panel.r / 2, panel.g / 2, panel.b / 2, 255);
      const int border = std::max(2, std::min(w, h) / 48);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (x < border || y < border || x >= w - border || y >= h - border) fb.Row(y)[x] = frame;
      const bool light = panel.r * 299 + panel.g * 587 + panel.b * 114 > 128000;
      Label(fb, fonts, path, light ? eng::Color32(0, 0, 0, 255) : eng::Color32(255, 255, 255, 255));
      fs::create_directories(out / folder);
      std::string error;
      if (!eng::render::WritePng(fb, out / folder / file, &error)) return Fail(error);
    }
  } catch (const nlohmann::json::exception& e) {
    return Fail(std::string(argv[1]) + ": " + e.what());
  }
  return 0;
}
