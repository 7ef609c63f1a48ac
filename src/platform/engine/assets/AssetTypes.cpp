#include "platform/engine/assets/AssetTypes.h"

#include "platform/engine/assets/ErrorOut.h"

#include <cstring>

#include <nlohmann/json.hpp>

// Static so that another layer may carry its own copy of stb_image without clashing symbols.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace eng {

namespace {
constexpr const char* kPlaceholderPrefix = "Missing: ";

bool IsPng(const uint8_t* d, size_t n) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return n >= 8 && std::memcmp(d, sig, 8) == 0;
}
bool IsJpeg(const uint8_t* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

template <class T>
bool ReadNumbers(const nlohmann::json& j, T* out, size_t count) {
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<T>();
  }
  return true;
}
}  // namespace

std::shared_ptr<Texture2D> DecodeImage(const uint8_t* data, size_t size, std::string name, std::string* error) {
  if (!data || size == 0) return FailWith(error, "empty image"), nullptr;
  if (size > kMaxImageBytes) return FailWith(error, "image file over 64 MiB"), nullptr;
  if (!IsPng(data, size) && !IsJpeg(data, size)) return FailWith(error, "not a PNG or JPEG image"), nullptr;
  int w = 0, h = 0, comp = 0;
  if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &comp))
    return FailWith(error, std::string("unreadable image header: ") + stbi_failure_reason()), nullptr;
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide)
    return FailWith(error, "image of " + std::to_string(w) + "x" + std::to_string(h) + " px is over 8192 px a side"),
           nullptr;
  if (static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > kMaxImageBytes)
    return FailWith(error, "image of " + std::to_string(w) + "x" + std::to_string(h) + " px is over 64 MiB decoded"),
           nullptr;
  int dw = 0, dh = 0, dc = 0;
  stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &dw, &dh, &dc, 4);
  if (!px) return FailWith(error, std::string("cannot decode image: ") + stbi_failure_reason()), nullptr;
  if (dw != w || dh != h) {
    stbi_image_free(px);
    return FailWith(error, "image size changed while decoding"), nullptr;
  }
  auto tex = std::make_shared<Texture2D>(w, h, std::move(name));
  std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  // stb gives the top row first; textures keep the bottom row first.
  for (int y = 0; y < h; ++y) {
    const stbi_uc* row = px + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
    Color32* dst = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int x = 0; x < w; ++x) dst[x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
  }
  stbi_image_free(px);
  tex->SetPixels(std::move(pixels));
  return tex;
}

std::shared_ptr<Texture2D> PlaceholderTexture(std::string_view label) {
  auto tex = std::make_shared<Texture2D>(8, 8, kPlaceholderPrefix + std::string(label));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      tex->SetPixel(x, y, ((x / 4 + y / 4) % 2) ? Color32(0, 0, 0, 255) : Color32(255, 0, 255, 255));
  return tex;
}

bool IsPlaceholder(const Texture2D& texture) { return texture.name().rfind(kPlaceholderPrefix, 0) == 0; }

bool ParseAtlasDescription(std::string_view text, AtlasDescription& out, std::string* error) {
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return FailWith(error, "atlas description is not a JSON object");
  auto tex = j.find("texture");
  if (tex == j.end() || !tex->is_string()) return FailWith(error, "atlas description has no \"texture\" string");
  out.texture = tex->get<std::string>();
  out.sprites.clear();
  auto sprites = j.find("sprites");
  if (sprites == j.end()) return true;
  if (!sprites->is_array()) return FailWith(error, "atlas \"sprites\" is not an array");
  for (size_t i = 0; i < sprites->size(); ++i) {
    const auto& s = (*sprites)[i];
    std::string at = "atlas sprite " + std::to_string(i) + ": ";
    if (!s.is_object()) return FailWith(error, at + "not an object");
    AtlasDescription::Entry e;
    auto name = s.find("name");
    if (name == s.end() || !name->is_string()) return FailWith(error, at + "no \"name\" string");
    e.name = name->get<std::string>();
    float r[4];
    auto rect = s.find("rect");
    if (rect == s.end() || !ReadNumbers(*rect, r, 4)) return FailWith(error, at + "\"rect\" must be [x, y, w, h]");
    e.rect = Rect(r[0], r[1], r[2], r[3]);
    if (auto p = s.find("pivot"); p != s.end()) {
      float v[2];
      if (!ReadNumbers(*p, v, 2)) return FailWith(error, at + "\"pivot\" must be [x, y]");
      e.pivot = Vector2(v[0], v[1]);
    }
    if (auto b = s.find("border"); b != s.end()) {
      float v[4];
      if (!ReadNumbers(*b, v, 4)) return FailWith(error, at + "\"border\" must be [left, bottom, right, top]");
      e.border = Vector4(v[0], v[1], v[2], v[3]);
    }
    if (auto p = s.find("pixelsPerUnit"); p != s.end()) {
      if (!p->is_number()) return FailWith(error, at + "\"pixelsPerUnit\" must be a number");
      e.pixelsPerUnit = p->get<float>();
    }
    out.sprites.push_back(std::move(e));
  }
  return true;
}

std::shared_ptr<SpriteAtlas> MakeAtlas(std::string name, const AtlasDescription& d, std::shared_ptr<Texture2D> texture) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(d.sprites.size());
  for (const auto& e : d.sprites) {
    auto s = Sprite::Create(texture, e.rect, e.pivot, e.pixelsPerUnit, e.border);
    s->SetName(e.name);
    sprites.push_back(std::move(s));
  }
  return std::make_shared<SpriteAtlas>(std::move(name), std::move(texture), std::move(sprites));
}

}  // namespace eng
