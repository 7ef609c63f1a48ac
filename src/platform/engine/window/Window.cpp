#include "platform/engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The usual 32-bit X visual's word of a pixel: B, G, R, X in memory.
inline Uint32 NativeWord(Color32 c) {
  return 0xff000000u | static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
}

// Window pixels [x0, x1) of a row in the native visual, the framebuffer pixel of window column x being
// from[column(x)]: red and blue swapped four pixels at a time.
template <class Column>
void NativeRow(const Color32* from, Uint32* out, int x0, int x1, Column column) {
  int x = x0;
#if defined(__SSE2__)
  const __m128i redBlue = _mm_set1_epi32(0x00ff00ff), green = _mm_set1_epi32(0x0000ff00);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  auto word = [&](int at) {
    Uint32 w;
    std::memcpy(&w, from + column(at), sizeof w);
    return static_cast<int>(w);
  };
  for (; x + 4 <= x1; x += 4) {
    const __m128i p = _mm_setr_epi32(word(x), word(x + 1), word(x + 2), word(x + 3));
    const __m128i rb = _mm_and_si128(p, redBlue);
    const __m128i swapped = _mm_and_si128(_mm_or_si128(_mm_slli_epi32(rb, 16), _mm_srli_epi32(rb, 16)), redBlue);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_or_si128(_mm_or_si128(swapped, _mm_and_si128(p, green)), opaque));
  }
#endif
  for (; x < x1; ++x) out[x] = NativeWord(from[column(x)]);
}

// A rectangle of window pixels from the framebuffer (rows bottom up) through the column and row maps into the
// window's surface: the usual 32-bit X visual by hand, anything else through SDL. A window row showing the same
// framebuffer row as the one above it is a copy of that one.
void CopyRect(const Framebuffer& fb, const std::vector<int>& columns, const std::vector<int>& rows, const SDL_Rect& r,
              SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  const bool native = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  std::vector<Color32> line(native ? 0 : static_cast<size_t>(r.w));
  const bool sameWidth = columns.size() == static_cast<size_t>(fb.width);  // then column x shows column x
  const size_t bytes = static_cast<size_t>(r.w) * surface.format->BytesPerPixel;
  const size_t left = static_cast<size_t>(r.x) * surface.format->BytesPerPixel;
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint8* to = static_cast<Uint8*>(surface.pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch);
    if (y > r.y && rows[static_cast<size_t>(y)] == rows[static_cast<size_t>(y - 1)]) {
      std::memcpy(to + left, to - surface.pitch + left, bytes);
      continue;
    }
    const Color32* from = fb.pixels.data() + static_cast<size_t>(fb.height - 1 - rows[static_cast<size_t>(y)]) *
                                                 static_cast<size_t>(fb.width);
    if (native && sameWidth) {
      NativeRow(from, reinterpret_cast<Uint32*>(to), r.x, r.x + r.w, [](int x) { return x; });
    } else if (native) {
      NativeRow(from, reinterpret_cast<Uint32*>(to), r.x, r.x + r.w,
                [&](int x) { return columns[static_cast<size_t>(x)]; });
    } else {
      for (int x = 0; x < r.w; ++x) line[static_cast<size_t>(x)] = from[columns[static_cast<size_t>(r.x + x)]];
      SDL_ConvertPixels(r.w, 1, SDL_PIXELFORMAT_RGBA32, line.data(), r.w * static_cast<int>(sizeof(Color32)), format,
                        to + left, surface.pitch);
    }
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
  int shownW = 0, shownH = 0;  // the framebuffer size the maps were made for
  int mapW = 0, mapH = 0;      // the window surface size they were made for
  std::vector<int> columns, rows;
  bool mouseDown = false;
  bool deviceInstalled = false;
  // The window lost its picture (shown again, resized): the next frame is shown whole.
  bool exposed = true;
};

std::unique_ptr<Window> Window::Open(Engine& engine, WindowOptions options, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
  // With no display SDL falls back to a video that shows nothing, unless that one was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (!asked || !*asked) &&
      (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = std::string("no display: only SDL's ") + driver + " video, which shows nothing";
    return nullptr;
  }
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
  // The picture is made in software already: it goes straight into the window's own surface (no GPU driver),
  // which reads back exactly what it showed.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(w->impl_->window)) return fail("cannot draw in the window");  // the destructor closes it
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
    SDL_Surface* surface = SDL_GetWindowSurface(im.window);
    if (!surface) return;
    // Only what the renderer drew again since the last present is turned top down, scaled to the window when
    // their sizes differ (nearest pixels), converted and shown; a frame that changed nothing is not presented
    // again (the window keeps showing it).
    if (im.shownW != fb.width || im.shownH != fb.height || im.mapW != surface->w || im.mapH != surface->h) {
      im.exposed = true;
      im.shownW = fb.width;
      im.shownH = fb.height;
      im.mapW = surface->w;
      im.mapH = surface->h;
      // Window column -> framebuffer column; window row -> framebuffer row counted from the top.
      im.columns.resize(static_cast<size_t>(surface->w));
      im.rows.resize(static_cast<size_t>(surface->h));
      for (int x = 0; x < surface->w; ++x)
        im.columns[static_cast<size_t>(x)] = static_cast<int>((static_cast<std::int64_t>(x) * 2 + 1) * fb.width / (2 * surface->w));
      for (int y = 0; y < surface->h; ++y)
        im.rows[static_cast<size_t>(y)] = static_cast<int>((static_cast<std::int64_t>(y) * 2 + 1) * fb.height / (2 * surface->h));
    }
    std::vector<SDL_Rect> rects;  // window pixels
    auto add = [&](ClipRect r) {  // framebuffer pixels, rows bottom up
      r = r.Intersect(ClipRect::Of(fb));
      if (r.empty()) return;
      // The window's columns and rows that show those pixels (the maps only grow).
      const int top = fb.height - r.y1, bottom = fb.height - r.y0;  // framebuffer rows from the top, [top, bottom)
      auto first = [](const std::vector<int>& map, int v) {
        return static_cast<int>(std::lower_bound(map.begin(), map.end(), v) - map.begin());
      };
      SDL_Rect out{first(im.columns, r.x0), first(im.rows, top), 0, 0};
      out.w = first(im.columns, r.x1) - out.x;
      out.h = first(im.rows, bottom) - out.y;
      if (out.w > 0 && out.h > 0) rects.push_back(out);
    };
    if (im.exposed) add(ClipRect::Of(fb));
    else
      for (const ClipRect& c : self->engine_->Service<RenderSystem>().changedSinceListeners()) add(c);
    im.exposed = false;
    if (!rects.empty()) {
      if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
      for (const SDL_Rect& r : rects) CopyRect(fb, im.columns, im.rows, r, *surface);
      if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
      SDL_UpdateWindowSurfaceRects(im.window, rects.data(), static_cast<int>(rects.size()));
      if (self->options_.keepPresented) {
        self->presented_.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, self->presented_.data(), surface->w * static_cast<int>(sizeof(Color32)));
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
      }
    }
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
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents() {
  Engine& engine = *engine_;
  InputState& input = engine.Service<InputState>();
  // Window pixels per screen point, as the picture is shown now (the screen may change size after the window
  // opened; the picture is scaled to the window).
  int windowW = width_, windowH = height_;
  SDL_GetWindowSize(impl_->window, &windowW, &windowH);
  const float scaleX = engine.screen().width > 0 && windowW > 0 ? static_cast<float>(windowW) / static_cast<float>(engine.screen().width) : options_.scale;
  const float scaleY = engine.screen().height > 0 && windowH > 0 ? static_cast<float>(windowH) / static_cast<float>(engine.screen().height) : options_.scale;
  const float screenH = static_cast<float>(engine.screen().height);
  // Window pixels (top down) to screen points (bottom up).
  auto toScreen = [&](int x, int y) {
    return Vector2(static_cast<float>(x) / scaleX, screenH - static_cast<float>(y + 1) / scaleY);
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
          Install(engine).gui().ClickAt(Vector2(static_cast<float>(e.button.x) / scaleX, static_cast<float>(e.button.y) / scaleY));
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
