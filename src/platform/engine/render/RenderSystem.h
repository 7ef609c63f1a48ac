#pragma once
// The renderer of one engine (Engine::Service<RenderSystem>(), made by Install): draws the world into the
// screen framebuffer in the frame's Render slot when something wants a picture (a window, a request, or
// renderEveryFrame), runs the immediate-mode GUI pass in the Gui slot and draws its widgets on top.
// Drawing order (see README.md): screen cleared to opaque black; cameras with a target texture, then screen
// cameras, each in depth order (clear flags, then its world drawables and the canvases seen through it,
// sorted by sorting layer, order, then distance); overlay canvases by sorting layer and order; the debug
// outlines; the GUI widgets.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Fonts.h"
#include "platform/engine/render/ImGui.h"
#include "platform/engine/render/Raster.h"
#include "platform/engine/ui/Camera.h"

namespace eng::render {

struct RenderOptions {
  bool renderEveryFrame = false;
  // Every rect transform's outline with its object's name, over the picture.
  bool debugOutlines = false;
  // Collider outlines through each camera, over its world (solid green, triggers yellow).
  bool colliderOutlines = false;
  // Only the parts of the screen whose drawing changed since the last picture are drawn again, and a graphic
  // drawn from the same as last time keeps its recorded drawing (off: every picture is recorded and drawn whole;
  // the pixels are the same either way).
  bool redrawChangedOnly = true;
};

struct RenderStats {
  std::int64_t pixels = 0;  // pixels covered by triangles
  int triangles = 0;
  int glyphs = 0;
  int textGlyphs = 0;  // of those, the characters of text components (not the labels the renderer adds)
  int graphicsKept = 0;  // graphics whose drawing was not recorded again (made from the same as last time)
  int tilesFromUnder = 0;  // tiles redrawn from the kept picture of the unchanged commands below the changed ones
  int tilesCovered = 0;    // tiles redrawn from the last command that covers them opaquely (nothing under it drawn)
};

class RenderSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  static RenderSystem& current();

  RenderOptions options;
  FontLibrary& fonts() { return *fonts_; }
  imgui::GuiState& gui() { return gui_; }

  // Draws the world and the last GUI record into the screen framebuffer now.
  const Framebuffer& RenderScreen();
  // The screen as last drawn.
  const Framebuffer& screen() const { return screen_; }
  // The screen of the current frame: drawn now when the frame's render step did not draw it.
  const Framebuffer& ScreenForRead();
  // The next render step draws (once).
  void RequestFrame() { requested_ = true; }
  // Draws one camera now into its target texture (the screen framebuffer when it has none).
  void RenderCamera(Camera& camera);
  // Called with the screen after every frame whose render step drew it (the window presents here).
  int AddFrameListener(std::function<void(const Framebuffer&)> listener);
  void RemoveFrameListener(int id);
  // The screen's pixel rectangles drawn again since the listeners were last called (what they need to show
  // anew); the whole screen after anything else drew into it.
  const std::vector<ClipRect>& changedSinceListeners() const { return changed_; }
  std::int64_t renderedFrame() const { return renderedFrame_; }
  const RenderStats& stats() const { return stats_; }

  // RenderTexture.active
  Ref<Texture2D> activeTexture;

 private:
  struct Impl;
  void OnRender();
  void OnGui();
  void DrawWorld(Framebuffer& fb);
  void DrawGui(Framebuffer& fb);
  void DrawWidgets(Framebuffer& fb);
  void DrawWebViews(Framebuffer& fb);

  Engine& engine_;
  std::unique_ptr<FontLibrary> fonts_;
  imgui::GuiState& gui_;
  Framebuffer screen_;
  std::unique_ptr<Impl> impl_;
  std::vector<std::pair<int, std::function<void(const Framebuffer&)>>> listeners_;
  int nextListener_ = 1;
  int renderSlot_ = 0, guiSlot_ = 0;
  bool requested_ = false;
  std::int64_t worldFrame_ = -1;
  std::int64_t renderedFrame_ = -1;
  RenderStats stats_;
  std::vector<ClipRect> changed_;
};

// Makes the renderer of the engine (its Render and Gui slots); the same one on later calls.
RenderSystem& Install(Engine& engine);
RenderSystem& Install();

}  // namespace eng::render
