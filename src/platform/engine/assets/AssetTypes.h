#pragma once
// Asset objects that resources and bundles load. Texture2D, Sprite, Material and Font are the plain asset
// classes of ui/Assets.h (header-only, so this layer uses them without linking the UI layer); text assets,
// sprite atlases and the image decoder live here.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/ui/Assets.h"

namespace eng {

// The bytes of a .txt, .bytes, .lua or .json file (or a text / bytes bundle entry).
class TextAsset : public Object {
 public:
  TextAsset(std::string name, std::string bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}
  const std::string& bytes() const { return bytes_; }
  const std::string& text() const { return bytes_; }

 private:
  std::string bytes_;
};

// A texture and the named sprites cut from it.
class SpriteAtlas : public Object {
 public:
  SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<Sprite>> sprites)
      : Object(std::move(name)), texture_(std::move(texture)), sprites_(std::move(sprites)) {}
  // Null when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const {
    for (const auto& s : sprites_)
      if (s->name() == name) return s;
    return nullptr;
  }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

// Image limits, checked from the header before any pixel is decoded.
inline constexpr int kMaxImageSide = 8192;
inline constexpr size_t kMaxImageBytes = size_t{64} << 20;  // encoded file and decoded RGBA8 alike

// Decodes a PNG or JPEG file (other formats, images over kMaxImageSide a side or over kMaxImageBytes are
// refused before decoding). Null with `error` set on failure.
std::shared_ptr<Texture2D> DecodeImage(const uint8_t* data, size_t size, std::string name, std::string* error);

// A small magenta and black checker named "Missing: <label>", for a texture whose file is absent.
std::shared_ptr<Texture2D> PlaceholderTexture(std::string_view label);
bool IsPlaceholder(const Texture2D& texture);

// Atlas description (JSON):
//   {"texture": "<file or entry name>", "sprites": [{"name": "Button", "rect": [x, y, w, h],
//    "pivot": [0.5, 0.5], "border": [left, bottom, right, top], "pixelsPerUnit": 100}]}
// rect in texture pixels from the lower-left corner. Parses the sprite list against a given texture.
struct AtlasDescription {
  std::string texture;
  struct Entry {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;
  };
  std::vector<Entry> sprites;
};
bool ParseAtlasDescription(std::string_view json, AtlasDescription& out, std::string* error);
std::shared_ptr<SpriteAtlas> MakeAtlas(std::string name, const AtlasDescription& description,
                                       std::shared_ptr<Texture2D> texture);

}  // namespace eng
