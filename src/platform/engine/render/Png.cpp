#include "platform/engine/render/Png.h"

#include <cstring>
#include <fstream>

#include <stb_image_write.h>

#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Canvas.h"

namespace eng::render {

std::vector<unsigned char> EncodePng(const Framebuffer& fb) {
  std::vector<unsigned char> out;
  if (fb.width <= 0 || fb.height <= 0) return out;
  std::vector<unsigned char> rows(static_cast<size_t>(fb.width) * static_cast<size_t>(fb.height) * 4);
  const size_t stride = static_cast<size_t>(fb.width) * 4;
  for (int y = 0; y < fb.height; ++y)
    std::memcpy(rows.data() + static_cast<size_t>(fb.height - 1 - y) * stride,
                fb.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(fb.width), stride);
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<unsigned char>*>(ctx);
        auto* p = static_cast<unsigned char*>(data);
        v->insert(v->end(), p, p + size);
      },
      &out, fb.width, fb.height, 4, rows.data(), static_cast<int>(stride));
  return out;
}

bool WritePng(const Framebuffer& fb, const std::filesystem::path& file, std::string* error) {
  std::vector<unsigned char> png = EncodePng(fb);
  if (png.empty()) {
    if (error) *error = "empty picture";
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

bool WriteScreenshotPng(const std::filesystem::path& file, std::string* error) {
  if (!Engine::HasCurrent()) {
    if (error) *error = "no engine";
    return false;
  }
  ui::Canvas::ForceUpdateCanvases();
  return WritePng(Install().RenderScreen(), file, error);
}

}  // namespace eng::render
