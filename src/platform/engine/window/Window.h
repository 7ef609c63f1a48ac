#pragma once
// A window for people (target pf_window, built when SDL2 is found): an SDL2 window of the engine's screen
// size that presents the renderer's framebuffer after every frame, turns the left mouse button into the
// primary touch, Escape into the back key and typed text into the focused input field, and backs
// plat::device::Clipboard with the system clipboard while it is open.
//
//   auto window = eng::render::Window::Open(engine);
//   while (window && window->PumpEvents()) engine.Frame(dt);

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Math.h"

namespace eng {
class Engine;
}

namespace eng::render {

struct WindowOptions {
  std::string title = "Vantor";
  // Window pixels per screen pixel (a 720 x 1280 screen at 0.5 fits a laptop display).
  float scale = 1.0f;
  bool hidden = false;
  // Keeps the last presented picture as the window showed it (for tests; costs a read-back per frame).
  bool keepPresented = false;
};

class Window {
 public:
  // Null (and the reason in *error) when there is no display or SDL cannot make the window.
  static std::unique_ptr<Window> Open(Engine& engine, WindowOptions options = {}, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands the waiting window events to the engine's input queue; call before each frame. False once the
  // window has been closed.
  bool PumpEvents();
  bool closed() const { return closed_; }
  // Window pixels (top row first), RGBA, of the last presented frame when keepPresented is on.
  const std::vector<Color32>& presented() const { return presented_; }
  Vector2Int size() const { return {width_, height_}; }
  int presentedFrames() const { return presentedFrames_; }

 private:
  struct Impl;
  Window() = default;
  std::unique_ptr<Impl> impl_;
  Engine* engine_ = nullptr;
  WindowOptions options_;
  int width_ = 0, height_ = 0;
  int listener_ = 0;
  bool closed_ = false;
  int presentedFrames_ = 0;
  std::vector<Color32> presented_;
};

}  // namespace eng::render
