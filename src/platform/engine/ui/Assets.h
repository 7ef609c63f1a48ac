#pragma once
// Plain asset objects of the UI and renderer, made in code (resources load them later). Header-only so that
// loaders below the UI layer can make them. Held by std::shared_ptr; components keep Refs, which read absent
// once the last owner lets go.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/FontMetrics.h"

namespace eng {

class Texture2D : public Object {
 public:
  Texture2D(int width, int height, std::string name = {})
      : Object(std::move(name)), width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
        pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(255, 255, 255, 255)) {}
  static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = {}) {
    return std::make_shared<Texture2D>(width, height, std::move(name));
  }
  int width() const { return width_; }
  int height() const { return height_; }
  // Out-of-range reads give clear black, writes are ignored.
  Color32 GetPixel(int x, int y) const {
    return Inside(x, y) ? pixels_[Index(x, y)] : Color32(0, 0, 0, 0);
  }
  void SetPixel(int x, int y, Color32 c) {
    if (Inside(x, y)) pixels_[Index(x, y)] = c;
  }
  // Row-major from the bottom row up.
  const std::vector<Color32>& pixels() const { return pixels_; }
  void SetPixels(std::vector<Color32> p) {
    if (p.size() == pixels_.size()) pixels_ = std::move(p);
  }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }
  int width_, height_;
  std::vector<Color32> pixels_;
};

class Sprite : public Object {
 public:
  // rect in texture pixels; pivot normalised; border (left, bottom, right, top) in pixels for sliced images.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, Vector4 border = {}) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->border_ = border;
    if (s->texture_) s->SetName(s->texture_->name());
    return s;
  }
  // A sprite over a whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture) {
    Rect r(0, 0, texture ? static_cast<float>(texture->width()) : 0.0f, texture ? static_cast<float>(texture->height()) : 0.0f);
    return Create(std::move(texture), r);
  }
  Texture2D* texture() const { return texture_.get(); }
  const std::shared_ptr<Texture2D>& sharedTexture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  // Texture coordinates of the sprite's rect (0..1); the unit square without a texture.
  Rect uvRect() const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
  }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

// A shader name with named float, colour and float-array parameters; copies are independent.
class Material : public Object {
 public:
  explicit Material(std::string shaderName = "UI/Default", std::string name = {})
      : Object(std::move(name)), shader_(std::move(shaderName)) {}
  static std::shared_ptr<Material> Create(std::string shaderName = "UI/Default", std::string name = {}) {
    return std::make_shared<Material>(std::move(shaderName), std::move(name));
  }
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
  const std::string& shaderName() const { return shader_; }
  void SetShaderName(std::string s) { shader_ = std::move(s); }
  bool HasProperty(const std::string& n) const { return floats_.count(n) || colors_.count(n) || arrays_.count(n); }
  float GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
  }
  void SetFloat(const std::string& n, float v) { floats_[n] = v; }
  Color GetColor(const std::string& n) const {
    auto it = colors_.find(n);
    return it == colors_.end() ? Color::white : it->second;
  }
  void SetColor(const std::string& n, Color c) { colors_[n] = c; }
  const std::vector<float>& GetFloatArray(const std::string& n) const {
    static const std::vector<float> none;
    auto it = arrays_.find(n);
    return it == arrays_.end() ? none : it->second;
  }
  void SetFloatArray(const std::string& n, std::vector<float> v) { arrays_[n] = std::move(v); }

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::vector<float>> arrays_;
};

// A font: its metrics for layout (the test font unless given) and, for pictures, the TrueType file.
class Font : public Object {
 public:
  explicit Font(std::string name = "TestFont", std::shared_ptr<const FontMetrics> metrics = nullptr, std::string path = {})
      : Object(std::move(name)), metrics_(std::move(metrics)), path_(std::move(path)) {}
  static std::shared_ptr<Font> Create(std::string name = "TestFont", std::shared_ptr<const FontMetrics> metrics = nullptr,
                                      std::string path = {}) {
    return std::make_shared<Font>(std::move(name), std::move(metrics), std::move(path));
  }
  const FontMetrics& metrics() const { return metrics_ ? *metrics_ : DefaultFontMetrics(); }
  bool HasCharacter(char32_t c) const { return metrics().HasCharacter(c); }
  const std::string& path() const { return path_; }

 private:
  std::shared_ptr<const FontMetrics> metrics_;
  std::string path_;
};

}  // namespace eng
