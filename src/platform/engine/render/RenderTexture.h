#pragma once
// Render targets and reading pixels back: a camera whose targetTexture is set draws into it (in the frame's
// render step, or at once with Render(camera)); ReadPixels copies from the active render texture, or from
// the screen when none is active. The screen is read as drawn in the current frame: when the render step did
// not draw it (no window, no request), reading it draws it first.

#include <memory>
#include <string>

#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Camera.h"

namespace eng {

class RenderTexture : public Texture2D {
 public:
  // depth: bits of the depth buffer (kept for the record; drawing is in order, without a depth test).
  RenderTexture(int width, int height, int depth = 24, std::string name = {})
      : Texture2D(width, height, std::move(name)), depth_(depth) {
    SetPixels(std::vector<Color32>(pixels().size(), Color32(0, 0, 0, 0)));
  }
  static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 24, std::string name = {}) {
    return std::make_shared<RenderTexture>(width, height, depth, std::move(name));
  }
  int depth() const { return depth_; }

  // The current engine's active render texture (null: the screen).
  static RenderTexture* active();
  static void SetActive(RenderTexture* texture);

 private:
  int depth_;
};

}  // namespace eng

namespace eng::render {

// Camera.Render(): draws that camera now into its target texture (the screen when it has none).
void Render(Camera& camera);
// Texture2D.ReadPixels: the pixels of `source` (x, y from the bottom left of the active render texture or
// the screen, truncated to whole pixels) are copied into the texture with their lower left corner at
// (destX, destY). Pixels outside the source or the texture are left alone.
void ReadPixels(Texture2D& texture, Rect source, int destX, int destY);
// Texture2D.Apply: textures live in memory and are drawn from their pixels, so written pixels show at once;
// kept so capture code reads as it would on a device.
inline void Apply(Texture2D&) {}

}  // namespace eng::render
