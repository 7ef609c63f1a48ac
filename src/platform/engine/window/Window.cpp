#include "platform/engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Controls.h"
#include "platform/services/device/Device.h"

namespace eng::render {

namespace {

// The system clipboard through SDL; every other device fact from the ordinary system backend.
class WindowDevice final : public plat::device::DeviceBackend {
 public:
  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  std::string ClipboardText() override {
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
  }
  void OpenBrowser(const std::string& url) override { base_.OpenBrowser(url); }
  std::string deviceModel() override { return base_.deviceModel(); }
  std::string operatingSystem() override { return base_.operatingSystem(); }
  std::string deviceUniqueIdentifier() override { return base_.deviceUniqueIdentifier(); }
  float batteryLevel() override { return base_.batteryLevel(); }
  plat::device::BatteryStatus batteryStatus() override { return base_.batteryStatus(); }
  std::uint64_t FreeBytes(const std::filesystem::path& path) override { return base_.FreeBytes(path); }

 private:
  plat::device::SystemDevice base_;
};

KeyCode MapKey(SDL_Keycode k) {
  if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<KeyCode>(k);
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

ui::InputField* FocusedField(Engine& engine) {
  for (auto* f : engine.world().FindObjectsOfType<ui::InputField>())
    if (f->isFocused()) return f;
  return nullptr;
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texW = 0, texH = 0;
  std::vector<Color32> staging;
  bool mouseDown = false;
  bool deviceInstalled = false;
  // The window lost its picture (new texture, shown again, resized): the next frame is uploaded whole.
  bool exposed = true;
};

std::unique_ptr<Window> Window::Open(Engine& engine, WindowOptions options, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
  std::unique_ptr<Window> w(new Window());
  w->impl_ = std::make_unique<Impl>();
  w->engine_ = &engine;
  w->options_ = options;
  float scale = options.scale > 0 && std::isfinite(options.scale) ? options.scale : 1.0f;
  w->options_.scale = scale;
  w->width_ = std::max(1, static_cast<int>(std::lround(engine.screen().width * scale)));
  w->height_ = std::max(1, static_cast<int>(std::lround(engine.screen().height * scale)));
  Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  w->impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w->width_,
                                      w->height_, flags);
  if (!w->impl_->window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    w->impl_.reset();
    return fail("cannot open a window");
  }
  // The picture is made in software already; SDL's software renderer only copies it to the window, loads no
  // GPU driver and reads back exactly what it showed.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  w->impl_->renderer = SDL_CreateRenderer(w->impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!w->impl_->renderer) return fail("cannot draw in the window");  // the destructor closes the window
  SDL_StartTextInput();

  // The clipboard: only over the ordinary system backend, never over a fake a test installed.
  auto& device = engine.Service<plat::device::DeviceService>();
  if (!device.installed() || dynamic_cast<plat::device::SystemDevice*>(device.installed())) {
    device.SetBackend(std::make_shared<WindowDevice>());
    w->impl_->deviceInstalled = true;
  }

  Window* self = w.get();
  w->listener_ = Install(engine).AddFrameListener([self](const Framebuffer& fb) {
    Impl& im = *self->impl_;
    if (fb.width <= 0 || fb.height <= 0) return;
    if (!im.texture || im.texW != fb.width || im.texH != fb.height) {
      if (im.texture) SDL_DestroyTexture(im.texture);
      im.texture = SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, fb.width, fb.height);
      im.texW = fb.width;
      im.texH = fb.height;
      im.exposed = true;
      if (!im.texture) return;
    }
    // Only the rows that changed since the last present are turned top down and uploaded; a frame that
    // changed nothing is not presented again (the window keeps showing it).
    const size_t w = static_cast<size_t>(fb.width), h = static_cast<size_t>(fb.height);
    const bool fresh = im.staging.size() != fb.pixels.size() || im.exposed;
    im.staging.resize(fb.pixels.size());
    int top = fb.height, bottom = -1;  // window rows [top, bottom]
    for (size_t y = 0; y < h; ++y) {
      const Color32* from = fb.pixels.data() + y * w;
      Color32* to = im.staging.data() + (h - 1 - y) * w;
      if (!fresh && std::memcmp(to, from, w * sizeof(Color32)) == 0) continue;
      std::memcpy(to, from, w * sizeof(Color32));
      top = std::min(top, static_cast<int>(h - 1 - y));
      bottom = std::max(bottom, static_cast<int>(h - 1 - y));
    }
    if (fresh) {
      top = 0;
      bottom = fb.height - 1;
    }
    im.exposed = false;
    if (bottom < top) {
      ++self->presentedFrames_;  // on show already
      return;
    }
    SDL_Rect rows{0, top, fb.width, bottom - top + 1};
    SDL_UpdateTexture(im.texture, &rows, im.staging.data() + static_cast<size_t>(top) * w,
                      fb.width * static_cast<int>(sizeof(Color32)));
    SDL_SetRenderDrawColor(im.renderer, 0, 0, 0, 255);
    SDL_RenderClear(im.renderer);
    SDL_RenderCopy(im.renderer, im.texture, nullptr, nullptr);
    if (self->options_.keepPresented) {
      self->presented_.resize(static_cast<size_t>(self->width_) * static_cast<size_t>(self->height_));
      SDL_RenderReadPixels(im.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, self->presented_.data(),
                           self->width_ * static_cast<int>(sizeof(Color32)));
    }
    SDL_RenderPresent(im.renderer);
    ++self->presentedFrames_;
  });
  return w;
}

Window::~Window() {
  if (!impl_) return;
  if (engine_ && listener_) {
    if (auto* rs = engine_->FindService<RenderSystem>()) rs->RemoveFrameListener(listener_);
  }
  if (engine_ && impl_->deviceInstalled) engine_->Service<plat::device::DeviceService>().SetBackend(nullptr);
  SDL_StopTextInput();
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents() {
  Engine& engine = *engine_;
  InputState& input = engine.Service<InputState>();
  const float scale = options_.scale;
  const float screenH = static_cast<float>(engine.screen().height);
  // Window pixels (top down) to screen points (bottom up).
  auto toScreen = [&](int x, int y) {
    return Vector2(static_cast<float>(x) / scale, screenH - static_cast<float>(y + 1) / scale);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          impl_->exposed = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          impl_->mouseDown = true;
          input.Enqueue({InputEvent::Type::PointerDown, 0, toScreen(e.button.x, e.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        if (impl_->mouseDown) input.Enqueue({InputEvent::Type::PointerMove, 0, toScreen(e.motion.x, e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && impl_->mouseDown) {
          impl_->mouseDown = false;
          input.Enqueue({InputEvent::Type::PointerUp, 0, toScreen(e.button.x, e.button.y)});
          // The immediate-mode GUI is clicked where the button is let go.
          Install(engine).gui().ClickAt(Vector2(static_cast<float>(e.button.x) / scale, static_cast<float>(e.button.y) / scale));
        }
        break;
      case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        KeyCode k = MapKey(e.key.keysym.sym);
        if (k == KeyCode::Backspace) {
          if (auto* f = FocusedField(engine)) f->Backspace();
        }
        if (k != KeyCode::None) {
          InputEvent ev;
          ev.type = InputEvent::Type::KeyDown;
          ev.key = k;
          input.Enqueue(ev);
        }
        break;
      }
      case SDL_KEYUP: {
        KeyCode k = MapKey(e.key.keysym.sym);
        if (k != KeyCode::None) {
          InputEvent ev;
          ev.type = InputEvent::Type::KeyUp;
          ev.key = k;
          input.Enqueue(ev);
        }
        break;
      }
      case SDL_TEXTINPUT:
        if (auto* f = FocusedField(engine)) f->AppendText(e.text.text);
        break;
      default:
        break;
    }
  }
  return !closed_;
}

}  // namespace eng::render
